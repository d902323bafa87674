/*
 * Gives an asset's bytes from memory if it was built with them, else from the file, which is read
 * anew at each call.
 */
#include "engine/assets/AssetFile.h"

#include <fstream>

#include "engine/core/Files.h"
#include "engine/core/Value.h"

namespace Vorn {

AssetFile::AssetFile(std::filesystem::path file) : _name(file.string()) {}

// Copies share this one buffer.
AssetFile::AssetFile(std::string name, std::string bytes)
    : _name(std::move(name)), _bytes(std::make_shared<const std::string>(std::move(bytes))) {}

std::string AssetFile::Bytes(std::size_t limit) const {
    if (_bytes) return _bytes->substr(0, limit);
    if (limit == std::string::npos) {
        if (auto bytes = Files::Read(_name)) return std::move(*bytes);
    } else if (std::ifstream input{_name, std::ios::binary}) {
        std::string bytes(limit, '\0');
        // A shorter file is no error: with a limit of 16 and 10 bytes in the file, gcount gives 10
        // and the rest is cut off.
        bytes.resize(static_cast<std::size_t>(input.read(bytes.data(), static_cast<std::streamsize>(limit)).gcount()));
        return bytes;
    }
    throw DataError(_name + ": cannot be read");
}

}  // namespace Vorn
