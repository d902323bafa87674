#pragma once

#include <filesystem>

#include "engine/core/Runtime.h"

namespace Vorn {

/// Where the game keeps things on this device. All are absolute.
class Folders {
public:
    static const Folders& Instance() { return Runtime::Get<Folders>(); }

    Folders(std::filesystem::path data, std::filesystem::path pictures)
        : _data(std::move(data)), _pictures(std::move(pictures)) {}

    /// The game's own folder, for saves and caches. It exists.
    const std::filesystem::path& Data() const { return _data; }
    /// The user's pictures, which the gallery shows. It may be missing.
    const std::filesystem::path& Pictures() const { return _pictures; }

private:
    std::filesystem::path _data;
    std::filesystem::path _pictures;
};

}  // namespace Vorn
