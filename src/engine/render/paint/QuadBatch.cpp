#include "engine/render/paint/QuadBatch.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include "engine/core/FrameJournal.h"
#include "engine/render/gpu/Gpu.h"

namespace Vorn {

namespace {

constexpr int IndicesPerQuad = 6;

constexpr const char* VertexSource = R"(
uniform vec2 viewScale;
uniform vec2 shapeCenter;
uniform vec4 shapeAxes;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
out vec2 vUv;
out vec2 vInShape;
flat out vec4 vColor;

void main() {
    gl_Position = vec4(position * viewScale - 1.0, 0, 1);
    vUv = uv;
    vInShape = (position - shapeCenter) * mat2(shapeAxes);
    vColor = color;
})";

constexpr const char* FragmentSource = R"(
uniform sampler2D picture;
uniform vec3 shapeCorner;  // The centre and the radius of the upper right corner's circle.
in vec2 vUv;
in vec2 vInShape;
flat in vec4 vColor;
out vec4 result;

void main() {
    result = vColor;
#if TEXTURED
    result *= texture(picture, vUv);
#endif
#if SHAPED
    result *= clamp(shapeCorner.z + 0.5 - length(max(abs(vInShape) - shapeCorner.xy, 0.0)), 0.0, 1.0);
#endif
})";

enum Uniform { ViewScale, ShapeCenter, ShapeAxes, ShapeCorner };

}  // namespace

QuadBatch::QuadBatch(Gpu& gpu)
    : _gpu(gpu),
      _triangles(gpu, sizeof(Vertex),
                 {{offsetof(Vertex, position), 2}, {offsetof(Vertex, uv), 2}, {offsetof(Vertex, color), 4}}) {}

void QuadBatch::Add(const Quad& quad, const Style& style) {
    const int next = static_cast<int>(_indices.size());
    const bool continues =
        !_runs.empty() && _runs.back().style == style && _runs.back().firstIndex + _runs.back().indexCount == next;
    if (!continues) _runs.push_back({style, next});
    _runs.back().indexCount += IndicesPerQuad;
    Append(quad);
}

std::size_t QuadBatch::Reserve() {
    _runs.emplace_back();
    return _runs.size() - 1;
}

void QuadBatch::Fill(std::size_t place, const Quad& quad, Style style) {
    _runs[place] = {std::move(style), static_cast<int>(_indices.size()), IndicesPerQuad};
    Append(quad);
}

void QuadBatch::Append(const Quad& quad) {
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    const Vec4 straight = glm::clamp(Vec4(quad.color.r, quad.color.g, quad.color.b, quad.color.a), 0.0F, 1.0F);
    const Vec4 color(Vec3(straight) * straight.a, straight.a);
    for (std::size_t i = 0; i < 4; ++i) _vertices.push_back({quad.corners[i], quad.uvs[i], color});
    _indices.insert(_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void QuadBatch::Flush(const Viewport& viewport) {
    const FrameJournal::Note note("draw quads");
    if (!_indices.empty()) {
        const Gpu::Calls calls(_gpu);
        viewport.Bind();
        _triangles.Fill(std::as_bytes(std::span(_vertices)), _indices);
        glEnable(GL_SCISSOR_TEST);
        for (const Run& run : _runs) {
            if (run.indexCount > 0) Draw(run, viewport);
        }
        glDisable(GL_SCISSOR_TEST);
    }
    Forget();
}

void QuadBatch::AddTo(Fingerprint& print) const {
    print.AddAll(std::span(_vertices));
    print.AddAll(std::span(_indices));
    for (const Run& run : _runs) {
        print.Add(run.style.texture.get());
        run.style.clip.AddTo(print);
        print.Add(run.style.blended);
        print.Add(run.firstIndex);
        print.Add(run.indexCount);
    }
}

void QuadBatch::Forget() {
    _vertices.clear();
    _indices.clear();
    _runs.clear();
}

void QuadBatch::Draw(const Run& run, const Viewport& viewport) {
    const auto& [texture, clip, blended] = run.style;
    const Program& program = ProgramFor(run.style);
    program.Use();
    const Vec2 scale = 2.0F / Vec2(viewport.size);
    glUniform2f(program.Uniform(ViewScale), scale.x, scale.y);
    if (clip.shape) {
        const auto& [center, right, up, halfSize, radius] = *clip.shape;
        glUniform2f(program.Uniform(ShapeCenter), center.x, center.y);
        glUniform4f(program.Uniform(ShapeAxes), right.x, right.y, up.x, up.y);
        glUniform3f(program.Uniform(ShapeCorner), halfSize.x - radius, halfSize.y - radius, radius);
    }
    if (texture) glBindTexture(GL_TEXTURE_2D, texture->Name());
    (blended || clip.shape ? glEnable : glDisable)(GL_BLEND);
    const Int2 corner = viewport.corner + clip.min;
    glScissor(corner.x, corner.y, clip.max.x - clip.min.x, clip.max.y - clip.min.y);
    _triangles.Draw(run.firstIndex, run.indexCount);
}

const Program& QuadBatch::ProgramFor(const Style& style) {
    const int textured = style.texture ? 1 : 0;
    const int shaped = style.clip.shape ? 1 : 0;
    std::optional<Program>& program = _programs[2 * shaped + textured];
    if (!program) {
        const auto uniforms = {"viewScale", "shapeCenter", "shapeAxes", "shapeCorner"};
        program.emplace(_gpu, fmt::format("#define TEXTURED {}\n#define SHAPED {}\n", textured, shaped), VertexSource,
                        FragmentSource, uniforms);
    }
    return *program;
}

}  // namespace Vorn
