#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace Vorn {

/// Where an asset's bytes are: in a file, read only when asked for, or already in memory. Cheap to copy.
class AssetFile {
public:
    explicit AssetFile(std::filesystem::path file);
    AssetFile(std::string name, std::string bytes);

    /// What errors call it.
    const std::string& Name() const { return _name; }
    /// Reads at most `limit` bytes from the start. Throws DataError when the file cannot be read. Safe on any thread.
    std::string Bytes(std::size_t limit = std::string::npos) const;

private:
    std::string _name;
    std::shared_ptr<const std::string> _bytes;
};

}  // namespace Vorn
