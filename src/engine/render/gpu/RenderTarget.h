#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/image/Bitmap.h"
#include "engine/render/gpu/Texture.h"
#include "engine/render/gpu/Viewport.h"

namespace Vorn {

/// A texture to draw into. Unlike the others, it has its bottom row first.
class RenderTarget {
public:
    enum class Depth { Without, With };

    /// Throws GpuError for a size that the Gpu cannot hold.
    RenderTarget(Gpu& gpu, Int2 size, Depth depth = Depth::Without);

    Int2 Size() const { return _texture->Size(); }
    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    Viewport Whole() const { return {_framebuffer.Name(), {}, Size()}; }
    Bitmap Read() const;
    /// Puts the whole of it into that viewport, pixel for pixel when the sizes agree.
    void CopyTo(const Viewport& viewport) const;
    /// Puts those rectangles of it, in its pixels, into the same places of a viewport of its size.
    void CopyTo(const Viewport& viewport, std::span<const Rect> only) const;

private:
    std::shared_ptr<Texture> _texture;
    std::optional<GlObject> _depth;
    GlObject _framebuffer;
};

}  // namespace Vorn
