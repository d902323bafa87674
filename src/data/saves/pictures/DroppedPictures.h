#pragma once

#include <filesystem>
#include <vector>

namespace Vorn {

/// The picture files of entries that a record has let go. The save file still names them, so they are deleted only
/// once it has been replaced.
class DroppedPictures {
public:
    void Drop(std::filesystem::path picture) { _pictures.push_back(std::move(picture)); }
    /// A new entry has taken the picture's name.
    void Keep(const std::filesystem::path& picture) { std::erase(_pictures, picture); }
    void Delete();

private:
    std::vector<std::filesystem::path> _pictures;
};

}  // namespace Vorn
