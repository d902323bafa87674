/*
 * Finds the game's files from the path of the running program, so the working directory does not
 * matter.
 */
#include "app/Installation.h"

#include <stdexcept>

namespace Vorn::Installation {

std::string Version() { return VELVANE_VERSION; }

std::filesystem::path ShareFolder() {
    const auto bin = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // For /opt/v/bin/velvane it tries /opt/v/share/velvane, then /opt/v/bin/share/velvane. Only a
    // folder with config.yaml counts.
    for (const auto& prefix : {bin.parent_path(), bin}) {
        if (exists(prefix / "share/velvane/config.yaml")) return prefix / "share/velvane";
    }
    throw std::runtime_error("the game's files are missing from " + (bin.parent_path() / "share/velvane").string());
}

}  // namespace Vorn::Installation
