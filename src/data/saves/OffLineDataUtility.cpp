#include "data/saves/OffLineDataUtility.h"

#include <filesystem>
#include <set>

#include "data/saves/EncryptionUtility.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "platform/Folders.h"

namespace Vorn::OffLineDataUtility {
namespace {

namespace fs = std::filesystem;

/// The files whose content is in no record. Saving the fresh record over one would destroy it.
struct GuardedFiles {
    std::set<fs::path> files;
};

std::set<fs::path>& Guarded() { return Runtime::Get<GuardedFiles>().files; }

fs::path FileOf(std::string_view dataPath) { return Folders::Instance().Data() / fs::path(dataPath).relative_path(); }

/// Certainly not there, as opposed to out of reach.
bool IsAbsent(const fs::path& file) {
    std::error_code ignored;
    return fs::symlink_status(file, ignored).type() == fs::file_type::not_found;
}

void Guard(const fs::path& file, std::string_view problem) {
    Guarded().insert(file);
    Log::Warning("{}; it is left alone, and its record starts fresh and cannot be saved", problem);
}

void MoveAside(const fs::path& file, std::string_view problem) {
    fs::path aside;
    std::error_code error;
    for (int number = 1; aside.empty() || fs::exists(fs::symlink_status(aside, error)); ++number) {
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    }
    fs::rename(file, aside, error);
    if (error) return Guard(file, problem);
    Log::Warning("{}; it is kept as {}, and its record starts fresh", problem, aside.filename().string());
}

}  // namespace

bool LoadValue(std::string_view dataPath, const std::function<void(const Value&)>& read) {
    const fs::path file = FileOf(dataPath);
    Guarded().erase(file);
    const auto bytes = Files::Read(file);
    if (!bytes) {
        if (!IsAbsent(file)) Guard(file, file.string() + ": cannot be read");
        return false;
    }
    try {
        const auto text = EncryptionUtility::DecryptData(*bytes, EncryptType::File);
        if (!text) throw DataError(file.string() + ": cannot be decrypted");
        const Value value = Json::Parse(*text, file.string());
        if (!value.IsMap()) value.Fail("holds no record");
        read(value);
        return true;
    } catch (const DataError& error) {
        MoveAside(file, error.what());
        return false;
    }
}

bool SaveValue(std::string_view dataPath, const Value& value) {
    const fs::path file = FileOf(dataPath);
    if (Guarded().contains(file)) {
        Log::Warning("cannot write {}: it holds data that could not be loaded", file.string());
        return false;
    }
    const auto bytes = EncryptionUtility::EncryptData(Json::Write(value, Json::Layout::Indented), EncryptType::File);
    if (!bytes) {
        Log::Warning("cannot write {}: the setting saves.key must be 32 characters long", file.string());
        return false;
    }
    return Files::Write(file, *bytes);
}

bool DeleteData(std::string_view dataPath) {
    const fs::path file = FileOf(dataPath);
    if (!Files::Remove(file)) return false;
    Guarded().erase(file);
    return true;
}

}  // namespace Vorn::OffLineDataUtility
