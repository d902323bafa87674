#pragma once

#include <filesystem>
#include <future>
#include <map>
#include <optional>
#include <vector>

#include "engine/render/sprite/Sprite.h"

namespace Vorn {

/// The pictures in a folder and below it, with previews that are made on other threads.
class PictureFolder {
public:
    /// Hidden files and folders are left out. A missing folder is an empty one.
    explicit PictureFolder(const std::filesystem::path& folder);

    /// The PNG and JPEG files, newest first.
    const std::vector<std::filesystem::path>& Pictures() const { return _pictures; }

    /// Nothing while it is being made: ask again next frame. Null for a file that is no picture. While a script plays
    /// it is made at once, so that the run replays exactly.
    std::optional<Asset<Sprite>> Preview(const std::filesystem::path& file);

private:
    std::vector<std::filesystem::path> _pictures;
    std::map<std::filesystem::path, std::future<Bitmap>> _pending;
    std::map<std::filesystem::path, Asset<Sprite>> _previews;
};

}  // namespace Vorn
