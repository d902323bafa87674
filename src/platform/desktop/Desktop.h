#pragma once

#include <filesystem>
#include <string>

/// The user's desktop: its standard folders, its language and its other programs.
namespace Vorn::Desktop {

/// $XDG_DATA_HOME, $XDG_CONFIG_HOME and the pictures folder, or their defaults. They may be missing.
std::filesystem::path DataHome();
std::filesystem::path ConfigHome();
std::filesystem::path PicturesFolder();

/// "ko_KR.UTF-8"
std::string LocaleName();

/// Some network interface other than the loopback is up and has an address.
bool HasNetwork();

/// Hands an address, or a file or folder, to the program that the user has for it, through xdg-open; no shell sees it.
/// False, with a warning, when there is no such program. It may wait up to two seconds for that answer. While a script
/// plays it is only noted in the ScriptedAnswers.
bool OpenAddress(const std::string& address);
bool OpenPath(const std::filesystem::path& path);

/// These two are also only noted while a script plays. A notification never holds the game up, and is lost when the
/// desktop has nothing to show it with.
bool CopyText(const std::string& text);
void Notify(const std::string& title, const std::string& message);

}  // namespace Vorn::Desktop
