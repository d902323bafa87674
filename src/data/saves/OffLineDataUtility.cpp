#include "data/saves/OffLineDataUtility.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "data/saves/EncryptionUtility.h"
#include "data/saves/pictures/PictureFiles.h"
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

fs::path Aside(const fs::path& file, int number) { return fmt::format("{}.damaged-{}", file.string(), number); }

/// The first number that none of the files has been set aside under.
int UnusedNumber(const fs::path& record, const std::vector<fs::path>& pictures) {
    for (int number = 1;; ++number) {
        const auto isTaken = [number](const fs::path& file) {
            std::error_code ignored;
            return exists(fs::symlink_status(Aside(file, number), ignored));
        };
        if (!isTaken(record) && std::ranges::none_of(pictures, isTaken)) return number;
    }
}

/// The fresh record gives its entries the same numbers again, so their pictures would replace those of the old ones.
/// These are kept first: for as long as the record has its name, the next start still finds it damaged.
void MoveAside(const fs::path& file, const std::vector<fs::path>& pictures, std::string_view problem) {
    const int number = UnusedNumber(file, pictures);
    for (const fs::path& picture : pictures) {
        if (!PictureFiles::KeepAs(picture, Aside(picture, number))) return Guard(file, problem);
    }
    std::error_code error;
    fs::rename(file, Aside(file, number), error);
    if (error) return Guard(file, problem);
    Log::Warning("{}; it is kept as {}, and its record starts fresh", problem, Aside(file, number).filename().string());
}

}  // namespace

bool LoadValue(std::string_view dataPath, const fs::path& anyPicture, const std::function<void(const Value&)>& read) {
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
        MoveAside(file, PictureFiles::AllLike(anyPicture), error.what());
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
