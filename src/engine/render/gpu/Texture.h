#pragma once

#include <cstdint>
#include <span>

#include "engine/image/Bitmap.h"
#include "engine/render/gpu/GlObject.h"

namespace Vorn {

/// Pixels on the Gpu, filtered bilinearly, top row first. Make one only while drawing, since it needs the context.
class Texture {
public:
    enum class Format {
        Rgba,      ///< Four bytes to a pixel, premultiplied.
        Coverage,  ///< One byte to a pixel: the alpha of white.
    };

    /// Without `pixels` the content is undefined.
    Texture(Gpu& gpu, Int2 size, Format format, const void* pixels = nullptr);
    /// With mipmaps, for a picture on a mesh, which is seen at any size. `levels` are premultiplied, largest first,
    /// each half the one before, down to a single pixel; those larger than the Gpu takes are passed over.
    Texture(Gpu& gpu, std::span<const Bitmap> levels, bool repeats);

    Int2 Size() const { return _size; }
    /// Replaces a rectangle. `rowLength` is the pixels from one row of `pixels` to the next; 0 for the width.
    void Write(Int2 corner, Int2 size, const void* pixels, int rowLength = 0);

    unsigned Name() const { return _object.Name(); }
    /// Unlike the name, never given to another texture of the process, so that a picture kept from an earlier frame
    /// can tell whether it showed this one.
    std::uint64_t Serial() const { return _serial; }
    /// One that is drawn pixel for pixel needs no filtering, and is much cheaper without. Not for one with mipmaps.
    void SetFiltered(bool filtered);

private:
    Gpu& _gpu;
    GlObject _object;
    Int2 _size;
    Format _format;
    std::uint64_t _serial;
    bool _filtered = true;
};

}  // namespace Vorn
