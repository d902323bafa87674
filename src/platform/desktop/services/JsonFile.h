#pragma once

#include <filesystem>
#include <functional>

#include "engine/core/Value.h"

/// The small files in which the desktop's services keep their state.
namespace Vorn::JsonFile {

/// Hands the file's content to `read`. A missing file is passed over. So is, with a warning, one that is damaged or in
/// which `read` meets a DataError.
void Read(const std::filesystem::path& file, const std::function<void(const Value&)>& read);
bool Write(const std::filesystem::path& file, const Value& content);

}  // namespace Vorn::JsonFile
