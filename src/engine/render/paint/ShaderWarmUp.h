#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/render/gpu/RenderTarget.h"
#include "engine/render/paint/QuadBatch.h"
#include "engine/render/paint/ToonShader.h"

namespace Vorn {

/// A driver compiles a shader anew for each state that it is first drawn in, which in software takes several frames'
/// time. This draws a speck in each of those states, so that it happens behind the logo and not under a finger.
class ShaderWarmUp {
public:
    ShaderWarmUp(Gpu& gpu, QuadBatch& batch, ToonShader& toon);

    /// Draws the next speck, if one is left, out of sight.
    void Step();

private:
    void DrawQuad(Int2 textureSize, Texture::Format format, bool filtered, QuadBatch::Style style);
    void DrawMesh(Mesh::Section section, Int2 textureSize, ToonShader::Outline outline);

    Gpu& _gpu;
    QuadBatch& _batch;
    ToonShader& _toon;
    std::vector<std::function<void()>> _specks;
    std::optional<RenderTarget> _scratch;  // What the specks are drawn on, which is a frame's kind of target.
    std::size_t _next = 0;
};

}  // namespace Vorn
