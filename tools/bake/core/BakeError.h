#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace Vorn {

/// A fault in a source file. It reads "file:line: what", as a compiler's does.
class BakeError : public std::runtime_error {
public:
    BakeError(const std::filesystem::path& file, const std::string& what)
        : std::runtime_error(file.string() + ": " + what) {}
    BakeError(const std::filesystem::path& file, int line, const std::string& what)
        : std::runtime_error(file.string() + ":" + std::to_string(line) + ": " + what) {}
};

}  // namespace Vorn
