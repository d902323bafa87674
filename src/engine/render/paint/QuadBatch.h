#pragma once

#include <array>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/Quad.h"
#include "engine/render/gpu/Program.h"
#include "engine/render/gpu/Texture.h"
#include "engine/render/gpu/VertexArray.h"
#include "engine/render/gpu/Viewport.h"
#include "engine/render/paint/Clip.h"
#include "engine/render/paint/DamageGrid.h"

namespace Vorn {

/// Collects quads, in a viewport's pixels, and draws each run of like ones in a single call.
class QuadBatch {
public:
    struct Style {
        std::shared_ptr<Texture> texture;  ///< Null for plain colour.
        Clip clip;
        bool blended = true;  ///< Otherwise it replaces what is there, which is much cheaper.

        bool operator==(const Style&) const = default;
    };

    /// What a DamageGrid is to take for a place that was reserved, where the fill is not known yet.
    struct StandIn {
        std::size_t place;
        Vec2 low, high;
        std::uint64_t print;
    };

    /// Of the places in the batch, past the last.
    static constexpr std::size_t AllRuns = std::numeric_limits<std::size_t>::max();

    explicit QuadBatch(Gpu& gpu);

    void Add(const Quad& quad, const Style& style);
    /// Keeps a place in the order for a quad that is not known yet. A place that is never filled draws nothing.
    std::size_t Reserve();
    void Fill(std::size_t place, const Quad& quad, Style style);

    /// Draws what was collected from place `first` up to `end`, but only inside those rectangles of the viewport's
    /// pixels.
    void Draw(const Viewport& viewport, std::span<const Rect> only, std::size_t first = 0, std::size_t end = AllRuns);
    /// Draws as Draw does, and forgets all that was collected.
    void Flush(const Viewport& viewport, std::span<const Rect> only, std::size_t first = 0, std::size_t end = AllRuns);
    /// Takes in what was collected, which Flush would draw.
    void AddTo(Fingerprint& print) const;
    /// Each quad, in order, over the tiles that it covers, with the stand-ins in the places that they keep; those
    /// before place `underEnd` over the tiles of `under` too, when there is one.
    void AddTo(DamageGrid& grid, DamageGrid* under, std::size_t underEnd, std::span<const StandIn> standIns) const;
    /// The pixels that the quads collected cover, each within its clip's rectangle. A place not yet filled has none.
    double Pixels() const;
    void Forget();

private:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Vec4 color;
    };
    struct Run {
        Style style;
        int firstIndex = 0;
        int indexCount = 0;
        Vec2 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};  // Of its quads.
    };

    void Append(Run& run, const Quad& quad);
    /// Within the scissor, in the viewport's pixels.
    void DrawRun(const Run& run, const Viewport& viewport, Int2 low, Int2 high);
    const Program& ProgramFor(const Style& style);

    Gpu& _gpu;
    VertexArray _triangles;
    std::array<std::optional<Program>, 4> _programs;
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Run> _runs;
};

}  // namespace Vorn
