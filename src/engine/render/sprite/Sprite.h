#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/assets/Assets.h"
#include "engine/core/Math.h"
#include "engine/image/Bitmap.h"

namespace Vorn {

/// A picture that can be drawn. It never changes, and making one from a file reads only the header: the pixels are
/// decoded when it is first drawn and kept in the SpriteCache. Always held as an Asset.
///
/// A PNG's text "Density" is its pixels to a canvas unit, and "Border" its nine-slice insets in canvas units, as
/// "left top right bottom".
class Sprite : public std::enable_shared_from_this<Sprite> {
public:
    static constexpr std::string_view Extensions[] = {".png"};
    /// One of the game's own pictures, from a file or from a bundle's bytes. Throws DataError.
    static Asset<Sprite> Decode(const AssetFile& file);
    /// One of the player's PNG files; a large one appears a moment after it is first drawn. Null when the file is
    /// missing and, with a warning, when it is no PNG. Make a new sprite after rewriting the file.
    static Asset<Sprite> FromFile(const std::filesystem::path& file);
    /// Null for an empty bitmap.
    static Asset<Sprite> FromBitmap(Bitmap bitmap, float density = 1);

    Int2 PixelSize() const { return _pixelSize; }
    /// In canvas units.
    Vec2 Size() const { return Vec2(_pixelSize) / _density; }
    Inset Border() const { return _border; }
    bool IsPlayerFile() const { return _playerFile; }

    /// Decodes it anew at full size. Throws DataError. Safe on any thread.
    Bitmap ToBitmap() const { return ToBitmap(_pixelSize); }
    Bitmap ToBitmap(Int2 size) const;

private:
    std::optional<AssetFile> _file;
    Bitmap _bitmap;  // Where there is no file.
    Int2 _pixelSize;
    float _density = 1;
    Inset _border;
    bool _playerFile = false;
};

}  // namespace Vorn
