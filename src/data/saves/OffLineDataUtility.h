#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/describe/Type.h"

/// Turns a record into a save file and back: indented JSON, encrypted. A `dataPath` is appended to the data folder.
/// These files are the only copy of what the player made, so none that might hold something is ever destroyed.
namespace Vorn::OffLineDataUtility {

/// Hands the file's content to `read`, which throws DataError for what it cannot use. False when there is no file or
/// it is of no use. A damaged file is moved aside, and every picture named like `anyPicture` is kept with it; one that
/// cannot be read or moved is not written to in this run.
bool LoadValue(std::string_view dataPath, const std::filesystem::path& anyPicture,
               const std::function<void(const Value&)>& read);
/// On failure the old file is whole and the reason is logged.
[[nodiscard]] bool SaveValue(std::string_view dataPath, const Value& value);
/// False when the file is still there.
bool DeleteData(std::string_view dataPath);

template <class Record>
std::optional<Record> LoadData(std::string_view dataPath, const std::filesystem::path& anyPicture = {}) {
    std::optional<Record> record;
    LoadValue(dataPath, anyPicture,
              [&record](const Value& value) { record = FromValue<Record>(value, {.lenient = true}); });
    return record;
}

template <class Record>
[[nodiscard]] bool SaveData(std::string_view dataPath, const Record& record) {
    return SaveValue(dataPath, ToValue(record));
}

}  // namespace Vorn::OffLineDataUtility
