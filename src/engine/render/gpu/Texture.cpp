#include "engine/render/gpu/Texture.h"

#include <algorithm>
#include <bit>
#include <utility>

#include <GLES3/gl3.h>

#include "engine/render/gpu/Gpu.h"

namespace Vorn {

namespace {

void SetWrap(GLint wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace

Texture::Texture(Gpu& gpu, Int2 size, Format format, const void* pixels)
    : _gpu(gpu), _object(gpu, GlObject::Kind::Texture), _size(size), _format(format) {
    const Gpu::Calls calls(gpu);
    const bool rgba = format == Format::Rgba;
    glBindTexture(GL_TEXTURE_2D, Name());
    glTexImage2D(GL_TEXTURE_2D, 0, rgba ? GL_RGBA8 : GL_R8, size.x, size.y, 0, rgba ? GL_RGBA : GL_RED,
                 GL_UNSIGNED_BYTE, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    SetWrap(GL_CLAMP_TO_EDGE);
    if (rgba) return;
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
}

Texture::Texture(Gpu& gpu, Bitmap pixels, bool repeats)
    : _gpu(gpu), _object(gpu, GlObject::Kind::Texture), _size(pixels.Size()), _format(Format::Rgba) {
    const auto levels = static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(_size.x, _size.y))));
    glBindTexture(GL_TEXTURE_2D, Name());
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, _size.x, _size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    SetWrap(repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    // Not glGenerateMipmap: the software driver would take the texture for a target ever after, and stall at each use.
    pixels.Premultiply();
    for (int level = 0; level < levels; ++level) {
        if (level > 0) pixels = pixels.Halved(glm::max(pixels.Size() / 2, 1));
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, pixels.Width(), pixels.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                        pixels.Pixels().data());
    }
}

void Texture::SetFiltered(bool filtered) {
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
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rowLength);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, _format == Format::Rgba ? GL_RGBA : GL_RED,
                    GL_UNSIGNED_BYTE, pixels);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

}  // namespace Vorn
