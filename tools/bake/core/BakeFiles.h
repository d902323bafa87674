#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// File access for the bake. Every failure is a BakeError naming the file.
namespace Vorn::BakeFiles {

std::string Read(const std::filesystem::path& file);

/// Replaces the file in one step, making its folders, so that nobody ever reads half of it.
void Write(const std::filesystem::path& file, std::string_view bytes);

/// The files below a folder whose names end in `suffix`, sorted, without hidden ones. A missing folder has none.
std::vector<std::filesystem::path> List(const std::filesystem::path& folder, std::string_view suffix = "");

}  // namespace Vorn::BakeFiles
