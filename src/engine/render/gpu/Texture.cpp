/*
 * Uploads pixels either as a single level that Write can update, or as a ready chain of mipmaps.
 * Each constructor sets the sampling state along with the pixels, because GL keeps both in the
 * texture object. The methods that change a texture bind it first and leave it bound.
 */
#include "engine/render/gpu/Texture.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <utility>

#include <GLES3/gl3.h>

#include "engine/render/gpu/Gpu.h"

namespace Vorn {

namespace {

std::uint64_t NextSerial() {
    // Atomic, so that textures made on different threads cannot share a number. The first gets 1,
    // which leaves 0 unused.
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

void SetWrap(GLint wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace

Texture::Texture(Gpu& gpu, Int2 size, Format format, const void* pixels)
    : _gpu(gpu), _object(gpu, GlObject::Kind::Texture), _size(size), _format(format), _serial(NextSerial()) {
    const Gpu::Calls calls(gpu);
    const bool rgba = format == Format::Rgba;
    glBindTexture(GL_TEXTURE_2D, Name());
    glTexImage2D(GL_TEXTURE_2D, 0, rgba ? GL_RGBA8 : GL_R8, size.x, size.y, 0, rgba ? GL_RGBA : GL_RED,
                 GL_UNSIGNED_BYTE, pixels);
    // GL's default filter expects mipmaps, and with this single level the texture would count as
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    SetWrap(GL_CLAMP_TO_EDGE);
    if (rgba) return;
    // All four channels read the one stored byte, which is premultiplied white: 128 gives about
    // 0.5 in each. Shaders can then treat both formats alike.
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
}

Texture::Texture(Gpu& gpu, std::span<const Bitmap> levels, bool repeats)
    : _gpu(gpu), _object(gpu, GlObject::Kind::Texture), _format(Format::Rgba), _serial(NextSerial()) {
    const auto fits = [&gpu](const Bitmap& level) {
        return std::max(level.Width(), level.Height()) <= gpu.MaxTextureSize();
    };
    // With levels of 4096, 2048 and 1024 and a limit of 2048, the chain starts at the second.
    levels = levels.subspan(std::ranges::find_if(levels, fits) - levels.begin());
    if (levels.empty()) throw std::invalid_argument("a texture needs a level that fits");
    // The size of the first level kept, which can be smaller than the picture handed in.
    _size = levels.front().Size();
    const Gpu::Calls calls(gpu);
    glBindTexture(GL_TEXTURE_2D, Name());
    // Fixes the size and number of levels for good; the loop below only fills them.
    glTexStorage2D(GL_TEXTURE_2D, static_cast<int>(levels.size()), GL_RGBA8, _size.x, _size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    SetWrap(repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    // Not glGenerateMipmap: the software driver would take the texture for a target ever after, and stall at each use.
    for (std::size_t level = 0; level < levels.size(); ++level) {
        glTexSubImage2D(GL_TEXTURE_2D, static_cast<int>(level), 0, 0, levels[level].Width(), levels[level].Height(),
                        GL_RGBA, GL_UNSIGNED_BYTE, levels[level].Pixels().data());
    }
}

void Texture::SetFiltered(bool filtered) {
    // The old value comes back from the exchange, so asking for the present state costs no GL
    // call.
    if (std::exchange(_filtered, filtered) == filtered) return;
    const Gpu::Calls calls(_gpu);
    glBindTexture(GL_TEXTURE_2D, Name());
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
        glTexParameteri(GL_TEXTURE_2D, filter, filtered ? GL_LINEAR : GL_NEAREST);
    }
}

void Texture::Write(Int2 corner, Int2 size, const void* pixels, int rowLength) {
    const Gpu::Calls calls(_gpu);
    glBindTexture(GL_TEXTURE_2D, Name());
    // For a 10 x 10 piece out of a picture 256 wide, this is 256, so each row starts 256 pixels
    // after the last.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rowLength);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, _format == Format::Rgba ? GL_RGBA : GL_RED,
                    GL_UNSIGNED_BYTE, pixels);
    // This is state of the context, not of the texture, and would skew the next upload from
    // tightly packed rows.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

}  // namespace Vorn
