#pragma once

#include <filesystem>
#include <string>

/// This copy of the game.
namespace Vorn::Installation {

std::string Version();

/// share/velvane, beside the program's folder or inside it: config.yaml, resources/ and content/. Throws
/// std::runtime_error when it is in neither place.
std::filesystem::path ShareFolder();

}  // namespace Vorn::Installation
