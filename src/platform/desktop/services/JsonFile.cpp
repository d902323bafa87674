/*
 * Reads and writes a Value as JSON text, with damage in a file reported to the log instead of the
 * caller.
 */
#include "platform/desktop/services/JsonFile.h"

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace Vorn::JsonFile {

void Read(const std::filesystem::path& file, const std::function<void(const Value&)>& read) {
    const auto text = Files::Read(file);
    if (!text) return;
    try {
        // What `read` did before it threw stays done, so a list may be taken over in part.
        read(Json::Parse(*text, file.string()));
    } catch (const DataError& error) {
        Log::Warning("{}", error.what());
    }
}

bool Write(const std::filesystem::path& file, const Value& content) {
    return Files::Write(file, Json::Write(content, Json::Layout::Indented));
}

}  // namespace Vorn::JsonFile
