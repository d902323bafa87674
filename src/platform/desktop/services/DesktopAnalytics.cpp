/*
 * Appends events and user properties to a local file, one JSON entry per line. Append checks the
 * size after its write and has DropOlderHalf shorten the file once it exceeds the limit.
 */
#include "platform/desktop/services/DesktopAnalytics.h"

#include <fstream>

#include "engine/core/Files.h"
#include "engine/core/Json.h"

namespace Vorn {

void DesktopAnalytics::LogEvent(const std::string& name, const Value& parameters) {
    Value entry = Value::Map();
    entry.Set("event", name);
    if (!parameters.IsNull()) entry.Set("parameters", parameters);
    Append(entry);
}

void DesktopAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    Value entry = Value::Map();
    entry.Set("property", name);
    entry.Set("value", value);
    Append(entry);
}

void DesktopAnalytics::Append(const Value& entry) const {
    // Not through Files::Write: nearly every tap is an event, and none is worth waiting for the disk.
    std::ofstream(_file, std::ios::app | std::ios::binary) << Json::Write(entry) + '\n';

    std::error_code error;
    if (const auto size = file_size(_file, error); !error && size > _maxBytes) DropOlderHalf();
}

void DesktopAnalytics::DropOlderHalf() const {
    const std::string lines = Files::Read(_file).value_or("");
    // Searching forward for a line's end keeps the first remaining line whole. With a limit of 100
    // and 110 bytes, the search starts at 60; a newline at 72 leaves the 37 bytes from 73 on. The
    // `min` keeps the subtraction from wrapping when the text is shorter than half the limit.
    const std::size_t cut = lines.find('\n', lines.size() - std::min(lines.size(), _maxBytes / 2));
    if (!Files::Write(_file, cut == std::string::npos ? "" : lines.substr(cut + 1))) Files::Remove(_file);
}

}  // namespace Vorn
