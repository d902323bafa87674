#include "engine/render/gpu/Texture.h"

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

Texture::Texture(Gpu& gpu, const Bitmap& picture, bool repeats) : Texture(gpu, picture.Size(), Format::Rgba) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    if (repeats) SetWrap(GL_REPEAT);
    // Not glGenerateMipmap: the software driver would take the texture for a target ever after, and stall at each use.
    Bitmap straight = picture;
    for (int level = 0;; ++level) {
        Bitmap pixels = straight;
        pixels.Premultiply();
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, pixels.Width(), pixels.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels.Pixels().data());
        if (pixels.Size() == Int2(1)) break;
        straight = straight.Resized(glm::max(straight.Size() / 2, 1));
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
