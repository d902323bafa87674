#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/Runtime.h"

namespace Vorn {

struct GalleryPick {
    enum class Outcome { Picked, Cancelled, Failed };

    Outcome outcome = Outcome::Cancelled;
    std::filesystem::path file;  ///< A PNG or JPEG picture, when one was picked.
    std::string error;
};

/// The user's pictures. Each request is answered once, on the main thread, perhaps before it returns.
class Gallery {
public:
    using Saved = std::function<void(bool success, const std::string& pathOrError)>;
    using Picked = std::function<void(const GalleryPick&)>;

    static Gallery& Instance() { return Runtime::Get<Gallery>(); }
    virtual ~Gallery() = default;

    /// Adds a picture file to an album, "Pictures/Velvane/". It never replaces a picture of the same name.
    virtual void Save(const std::string& bytes, const std::string& album, const std::string& fileName, Saved done) = 0;
    /// Lets the user choose a picture, and cut a square from it if `cropSquare`. A new request replaces an open one.
    virtual void Pick(bool cropSquare, Picked done) = 0;
};

}  // namespace Vorn
