/*
 * Queues a list of tiny draws as closures and plays back one for each Step. Textures and meshes
 * are made when a closure runs, not in the constructor. Quad specks land in the shared batch,
 * which Step flushes to a small target; mesh specks draw straight to a target of their own that
 * has depth. The batch must hold nothing else when Step is called, as that would be drawn out of
 * sight and forgotten.
 */
#include "engine/render/paint/ShaderWarmUp.h"

#include "engine/render/gpu/RenderTarget.h"

namespace Vorn {

namespace {

/// Whether each side is a power of two is part of the state. No size stands for no texture.
constexpr Int2 TextureSizes[] = {{0, 0}, {5, 5}, {4, 4}, {4, 5}, {5, 4}};
constexpr int Side = 4;
constexpr float HalfSide = Side / 2.0F;

}  // namespace

ShaderWarmUp::ShaderWarmUp(Gpu& gpu, QuadBatch& batch, ToonShader& toon) : _gpu(gpu), _batch(batch), _toon(toon) {
    using enum Texture::Format;
    using enum ToonShader::Outline;
    const Clip square{.max = Int2(Side)};
    const Clip round = square.Within(Vec2(HalfSide), {HalfSide, 0}, {0, HalfSide}, 1);
    const auto quad = [this](Int2 size, Texture::Format format, bool filtered, const QuadBatch::Style& style) {
        _specks.emplace_back([=, this] { DrawQuad(size, format, filtered, style); });
    };
    const auto mesh = [this](const Mesh::Section& section, Int2 size, ToonShader::Outline outline) {
        _specks.emplace_back([=, this] { DrawMesh(section, size, outline); });
    };

    for (const Int2& size : TextureSizes) {
        quad(size, Rgba, true, {.clip = square, .blended = false});
        quad(size, Rgba, true, {.clip = square});
        quad(size, Rgba, true, {.clip = round});
        // Shell draws a section plain and then as a shell, and Rim draws it once with the rim, so
        // the two reach three programs.
        mesh({}, size, Shell);
        mesh({}, size, Rim);
        // Unlit sections get no ink, so one outline is enough.
        if (size.x > 0) mesh({.blended = true, .unlit = true}, size, Shell);
    }
    for (const Clip& clip : {square, round}) quad(Int2(4), Coverage, true, {.clip = clip});
    for (const Int2& size : {Int2(4), Int2(5)}) quad(size, Rgba, false, {.clip = square});
}

void ShaderWarmUp::Step() {
    if (_next == _specks.size()) {
        // The first call after the last speck frees the target; later ones find nothing to do.
        _scratch.reset();
        return;
    }
    if (!_scratch) _scratch.emplace(_gpu, Int2(Side));
    _specks[_next++]();
    const Rect whole = Rect::Between({}, Vec2(Side));
    _batch.Flush(_scratch->Whole(), {&whole, 1});
}

void ShaderWarmUp::DrawQuad(Int2 textureSize, Texture::Format format, bool filtered, QuadBatch::Style style) {
    if (textureSize.x > 0) {
        style.texture = std::make_shared<Texture>(_gpu, textureSize, format, Bitmap(textureSize).Pixels().data());
        style.texture->SetFiltered(filtered);
    }
    _batch.Add(Quad::Of(Rect::Between({}, Vec2(Side)), Color::White()), style);
}

void ShaderWarmUp::DrawMesh(Mesh::Section section, Int2 textureSize, ToonShader::Outline outline) {
    section.indexCount = 3;
    if (textureSize.x > 0) section.picture = std::make_shared<MeshPicture>(Bitmap(textureSize));
    const auto triangle = std::make_shared<Mesh>(Mesh{.vertices = {{{0, 0, 0}}, {{1, 0, 0}}, {{0, 1, 0}}},
                                                      .indices = {0, 1, 2},
                                                      .sections = {section},
                                                      .joints = {{}}});
    MeshLayer layer;
    // With null for the bone the triangle stays at the identity, inside the view from 0 to 1.
    layer.Add(triangle, Color::White(), Mat4(1), [](int) { return nullptr; });
    const RenderTarget target(_gpu, Int2(Side), RenderTarget::Depth::With);
    _toon.Draw(layer, Rect::Between({}, Vec2(1)), target.Whole(), outline);
}

}  // namespace Vorn
