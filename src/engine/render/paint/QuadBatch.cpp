/*
 * Gathers quads in shared vertex and index buffers, with a list of runs that sets the order and
 * style in which they are drawn. Add extends the last run or starts one, while Reserve holds a
 * place for Fill to claim later, so the buffers' order may differ from the drawing order. Draw
 * goes through the runs for each rectangle; the AddTo methods and Pixels read the same buffers and
 * leave them as they are.
 */
#include "engine/render/paint/QuadBatch.h"

#include <algorithm>
#include <cmath>

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include "engine/core/FrameJournal.h"
#include "engine/render/gpu/Gpu.h"

namespace Vorn {

namespace {

constexpr int IndicesPerQuad = 6;

// Positions are pixels from the viewport's lower left corner: at a width of 200 the scale is 0.01,
// so x = 50 lands at -0.5. The product with shapeAxes gives the distances along the clip's right
// and up axes.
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

// Coverage fades over one pixel around the shape's edge. With a half size of 10 and a radius of 2
// the corner's centre is at 8; a point at (10, 0) is 2 from it, which gives 2 + 0.5 - 2 = 0.5. It
// scales all four channels, as the colour is premultiplied.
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
    // The style must match, and the run's indices must end where the buffer does. After a run of 0
    // to 11, a Fill of an earlier place takes 12 to 17, so the next quad, at 18, starts a new run.
    const bool continues =
        !_runs.empty() && _runs.back().style == style && _runs.back().firstIndex + _runs.back().indexCount == next;
    if (!continues) _runs.push_back({style, next});
    _runs.back().indexCount += IndicesPerQuad;
    Append(_runs.back(), quad);
}

std::size_t QuadBatch::Reserve() {
    _runs.emplace_back();
    return _runs.size() - 1;
}

// The quad's vertices go to the end of the buffers, but its run stays at `place`, which sets the
// drawing order. Assigning a whole new run also resets its bounds before Append widens them.
void QuadBatch::Fill(std::size_t place, const Quad& quad, Style style) {
    _runs[place] = {std::move(style), static_cast<int>(_indices.size()), IndicesPerQuad};
    Append(_runs[place], quad);
}

void QuadBatch::Append(Run& run, const Quad& quad) {
    for (const Vec2& corner : quad.corners) {
        run.low = glm::min(run.low, corner);
        run.high = glm::max(run.high, corner);
    }
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    const Vec4 straight = glm::clamp(Vec4(quad.color.r, quad.color.g, quad.color.b, quad.color.a), 0.0F, 1.0F);
    // Premultiplied after clamping: red 1 at alpha 0.5 is stored as 0.5, 0, 0, 0.5.
    const Vec4 color(Vec3(straight) * straight.a, straight.a);
    for (std::size_t i = 0; i < 4; ++i) _vertices.push_back({quad.corners[i], quad.uvs[i], color});
    // The triangles share the diagonal from corner 0 to corner 2. AddTo and Pixels rely on the
    // first of each six indices naming corner 0, with the other corners right behind it in the
    // vertices.
    _indices.insert(_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void QuadBatch::Flush(const Viewport& viewport, std::span<const Rect> only, std::size_t first, std::size_t end) {
    Draw(viewport, only, first, end);
    Forget();
}

void QuadBatch::Draw(const Viewport& viewport, std::span<const Rect> only, std::size_t first, std::size_t end) {
    const FrameJournal::Note note("draw quads");
    end = std::min(end, _runs.size());
    if (!_indices.empty() && !only.empty() && first < end) {
        const Gpu::Calls calls(_gpu);
        viewport.Bind();
        // Everything is uploaded even for a part of the runs, since firstIndex counts from the
        // start of the batch.
        _triangles.Fill(std::as_bytes(std::span(_vertices)), _indices);
        glEnable(GL_SCISSOR_TEST);
        const std::span runs = std::span(_runs).subspan(first, end - first);
        // Blended quads would be blended twice in pixels shared by two rectangles, so the
        // rectangles should not overlap.
        for (const Rect& rect : only) {
            for (const Run& run : runs) {
                if (run.indexCount == 0) continue;
                // The scissor is the overlap of clip and rectangle. Runs whose bounds merely touch
                // its edge are left out.
                const Int2 low = glm::max(run.style.clip.min, Int2(rect.Min()));
                const Int2 high = glm::min(run.style.clip.max, Int2(rect.Max()));
                const bool inside = low.x < high.x && low.y < high.y && run.low.x < static_cast<float>(high.x) &&
                                    run.low.y < static_cast<float>(high.y) && run.high.x > static_cast<float>(low.x) &&
                                    run.high.y > static_cast<float>(low.y);
                if (inside) DrawRun(run, viewport, low, high);
            }
        }
        glDisable(GL_SCISSOR_TEST);
    }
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

void QuadBatch::AddTo(DamageGrid& grid, DamageGrid* under, std::size_t underEnd,
                      std::span<const StandIn> standIns) const {
    for (std::size_t place = 0; place < _runs.size(); ++place) {
        const auto standIn = std::ranges::find(standIns, place, &StandIn::place);
        DamageGrid* const alsoUnder = place < underEnd ? under : nullptr;
        const auto addTo = [&](Vec2 low, Vec2 high, std::uint64_t print) {
            grid.Add(low, high, print);
            if (alsoUnder) alsoUnder->Add(low, high, print);
        };
        if (standIn != standIns.end()) {
            addTo(standIn->low, standIn->high, standIn->print);  // Its clip is not known yet, but in the bounds.
            continue;
        }
        const Clip& clip = _runs[place].style.clip;
        const auto add = [&](Vec2 low, Vec2 high, std::uint64_t print) {
            addTo(glm::max(low, Vec2(clip.min)), glm::min(high, Vec2(clip.max)), print);
        };
        const Run& run = _runs[place];
        // Each quad's print starts from its run's style and takes in its own corners, not its
        // index, so a quad added elsewhere leaves the prints of the others alone.
        Fingerprint style;
        style.Add(run.style.texture ? run.style.texture->Serial() : 0);
        clip.AddTo(style);
        style.Add(run.style.blended);
        for (int index = run.firstIndex; index < run.firstIndex + run.indexCount; index += IndicesPerQuad) {
            const std::span corners(&_vertices[_indices[static_cast<std::size_t>(index)]], 4);
            Fingerprint print = style;
            print.AddAll(corners);
            Vec2 low = corners[0].position, high = corners[0].position;
            for (const Vertex& corner : corners) {
                low = glm::min(low, corner.position);
                high = glm::max(high, corner.position);
            }
            add(low, high, print.Value());
        }
    }
}

double QuadBatch::Pixels() const {
    double pixels = 0;
    for (const Run& run : _runs) {
        for (int index = run.firstIndex; index < run.firstIndex + run.indexCount; index += IndicesPerQuad) {
            const Vertex* corners = &_vertices[_indices[index]];
            Vec2 low = corners[0].position, high = low;
            for (int i = 1; i < 4; ++i) {
                low = glm::min(low, corners[i].position);
                high = glm::max(high, corners[i].position);
            }
            const Vec2 bounds = high - low;
            // A quad without width or height covers nothing, and would divide by zero below.
            if (bounds.x <= 0 || bounds.y <= 0) continue;
            const Vec2 shown =
                glm::max(glm::min(high, Vec2(run.style.clip.max)) - glm::max(low, Vec2(run.style.clip.min)), Vec2(0));
            // Half the cross product of the diagonals; the clip's share of the bounds stands for its share of a turned
            // quad, and is exact for an upright one.
            const Vec2 across = corners[2].position - corners[0].position;
            const Vec2 along = corners[3].position - corners[1].position;
            const double area = std::abs(across.x * along.y - across.y * along.x) / 2.0;
            // An upright quad of 10 by 10 has an area of 100; with a clip that shows 5 of its
            // width, 100 * 5 * 10 / 100 leaves 50.
            pixels += area * shown.x * shown.y / (bounds.x * bounds.y);
        }
    }
    return pixels;
}

void QuadBatch::Forget() {
    _vertices.clear();
    _indices.clear();
    _runs.clear();
}

void QuadBatch::DrawRun(const Run& run, const Viewport& viewport, Int2 low, Int2 high) {
    const auto& [texture, clip, blended] = run.style;
    const Program& program = ProgramFor(run.style);
    program.Use();
    const Vec2 scale = 2.0F / Vec2(viewport.size);
    glUniform2f(program.Uniform(ViewScale), scale.x, scale.y);
    // A shaped clip also turns blending on below, even for a style that asks for none, since its
    // edge covers pixels in part.
    if (clip.shape) {
        const auto& [center, right, up, halfSize, radius] = *clip.shape;
        glUniform2f(program.Uniform(ShapeCenter), center.x, center.y);
        glUniform4f(program.Uniform(ShapeAxes), right.x, right.y, up.x, up.y);
        glUniform3f(program.Uniform(ShapeCorner), halfSize.x - radius, halfSize.y - radius, radius);
    }
    if (texture) glBindTexture(GL_TEXTURE_2D, texture->Name());
    (blended || clip.shape ? glEnable : glDisable)(GL_BLEND);
    // The scissor counts from the framebuffer's corner, but low and high count from the
    // viewport's.
    const Int2 corner = viewport.corner + low;
    glScissor(corner.x, corner.y, high.x - low.x, high.y - low.y);
    _triangles.Draw(run.firstIndex, run.indexCount);
}

const Program& QuadBatch::ProgramFor(const Style& style) {
    const int textured = style.texture ? 1 : 0;
    const int shaped = style.clip.shape ? 1 : 0;
    // The index is 0 for plain, 1 for textured, 2 for shaped and 3 for both; each is compiled when
    // first needed.
    std::optional<Program>& program = _programs[2 * shaped + textured];
    if (!program) {
        const auto uniforms = {"viewScale", "shapeCenter", "shapeAxes", "shapeCorner"};
        program.emplace(_gpu, fmt::format("#define TEXTURED {}\n#define SHAPED {}\n", textured, shaped), VertexSource,
                        FragmentSource, uniforms);
    }
    return *program;
}

}  // namespace Vorn
