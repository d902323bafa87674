#pragma once

#include "engine/core/Ref.h"
#include "platform/services/Gallery.h"

namespace Vorn {

/// The user's pictures folder. An album is a folder in it, and a picture whose name is taken gets a number.
class DesktopGallery final : public Gallery, public Tracked {
public:
    void Save(const std::string& bytes, const std::string& album, const std::string& fileName, Saved done) override;
    /// The file of a cut square lasts only until `done` returns.
    void Pick(bool cropSquare, Picked done) override;

private:
    int _request = 0;  // Only the newest is answered.
};

}  // namespace Vorn
