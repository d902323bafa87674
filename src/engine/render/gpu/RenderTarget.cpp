/*
 * Draws into a texture through a framebuffer, and moves the result on by blitting it to a viewport
 * or reading it back as a Bitmap. Each operation leaves a framebuffer bound: the constructor and
 * Read this one, CopyTo the viewport's. Code that draws afterwards must bind what it needs.
 */
#include "engine/render/gpu/RenderTarget.h"

#include <algorithm>

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include "engine/render/gpu/Gpu.h"

namespace Vorn {

RenderTarget::RenderTarget(Gpu& gpu, Int2 size, Depth depth)
    : _texture(std::make_shared<Texture>(gpu, size, Texture::Format::Rgba)),
      _framebuffer(gpu, GlObject::Kind::Framebuffer) {
    const Gpu::Calls calls(gpu);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture->Name(), 0);
    if (depth == Depth::With) {
        // Made only on request; without it the framebuffer has no depth to test against.
        _depth.emplace(gpu, GlObject::Kind::Renderbuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, _depth->Name());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth->Name());
    }
    // Asked once everything is attached, since completeness depends on the attachments together.
    // On failure the members free what was made.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw GpuError(fmt::format("The graphics driver cannot draw a picture of {} x {} pixels", size.x, size.y));
    }
}

void RenderTarget::CopyTo(const Viewport& viewport) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer.Name());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, viewport.framebuffer);
    const Int2 far = viewport.corner + viewport.size;
    // Equal sizes need no blending between pixels, so nearest gives an exact copy; any other size
    // is stretched smoothly.
    glBlitFramebuffer(0, 0, Size().x, Size().y, viewport.corner.x, viewport.corner.y, far.x, far.y, GL_COLOR_BUFFER_BIT,
                      viewport.size == Size() ? GL_NEAREST : GL_LINEAR);
    // Binds reading as well as drawing, so that later reads do not come from this target.
    glBindFramebuffer(GL_FRAMEBUFFER, viewport.framebuffer);
}

void RenderTarget::CopyTo(const Viewport& viewport, std::span<const Rect> only) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer.Name());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, viewport.framebuffer);
    for (const Rect& rect : only) {
        // Edges are rounded, not sizes, so rectangles that share an edge still meet without a gap
        // or overlap. An extent from 10.4 to 20.6 covers pixels 10 up to, but not including, 21.
        const Int2 low = glm::round(rect.Min()), high = glm::round(rect.Max());
        const Int2 to = viewport.corner + low, toHigh = viewport.corner + high;
        glBlitFramebuffer(low.x, low.y, high.x, high.y, to.x, to.y, toHigh.x, toHigh.y, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, viewport.framebuffer);
}

Bitmap RenderTarget::Read() const {
    Bitmap bitmap(Size());
    const auto [width, height] = std::pair(bitmap.Width(), bitmap.Height());
    Whole().Bind();
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels().data());
    // GL gives the bottom row first and a Bitmap has the top one first. Of 5 rows, 0 swaps with 4
    // and 1 with 3, while row 2 stays.
    for (int y = 0; y < height / 2; ++y) {
        std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + width, &bitmap.At(0, height - 1 - y));
    }
    bitmap.Unpremultiply();
    return bitmap;
}

}  // namespace Vorn
