/*
 * Runs velvane-floor as a child process, with the load and the size as its flags, and reads the
 * one figure that it prints.
 */
#include "bench/Floor.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

namespace Vorn::Floor {

double Milliseconds(const FramePainter::Load& load, Int2 size) {
    const std::filesystem::path program =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "velvane-floor";
    // {:?} quotes and escapes the path, so that a space in it does not split it for the shell.
    const std::string command = fmt::format("{:?} --layers {} --triangles {} --width {} --height {}", program.string(),
                                            load.screens, load.triangles, size.x, size.y);
    const std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), pclose);
    std::array<char, 64> line{};
    // popen hands over stdout alone; a child that fails writes its message to stderr, so here its
    // failure shows as no line at all.
    if (!output || !std::fgets(line.data(), line.size(), output.get())) {
        throw std::runtime_error(command + " printed nothing");
    }
    return std::stod(line.data());
}

}  // namespace Vorn::Floor
