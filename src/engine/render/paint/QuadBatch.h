#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/Quad.h"
#include "engine/render/gpu/Program.h"
#include "engine/render/gpu/Texture.h"
#include "engine/render/gpu/VertexArray.h"
#include "engine/render/gpu/Viewport.h"
#include "engine/render/paint/Clip.h"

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

    explicit QuadBatch(Gpu& gpu);

    void Add(const Quad& quad, const Style& style);
    /// Keeps a place in the order for a quad that is not known yet. A place that is never filled draws nothing.
    std::size_t Reserve();
    void Fill(std::size_t place, const Quad& quad, Style style);

    /// Draws what was collected and forgets it.
    void Flush(const Viewport& viewport);
    /// Takes in what was collected, which Flush would draw.
    void AddTo(Fingerprint& print) const;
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
    };

    void Append(const Quad& quad);
    void Draw(const Run& run, const Viewport& viewport);
    const Program& ProgramFor(const Style& style);

    Gpu& _gpu;
    VertexArray _triangles;
    std::array<std::optional<Program>, 4> _programs;
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Run> _runs;
};

}  // namespace Vorn
