#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace Vorn {

/// Which parts of a kept picture of the screen a frame changes. The viewport is cut into square tiles, and each tile
/// takes a fingerprint of all that is painted over it, in order. A tile whose fingerprint differs from the one kept
/// must be painted again; the others still show what they would.
class DamageGrid {
public:
    /// In pixels. Smaller tiles waste fewer pixels around what moves, but take more fingerprints.
    static constexpr int Tile = 32;
    /// More rectangles than this are painted as the one that holds them all.
    static constexpr std::size_t MostRects = 24;

    /// Starts the fingerprints of a frame for a viewport of that size.
    void Begin(Int2 viewportSize);
    /// Something is painted into that part of the viewport, in its pixels from the lower left, and looks as `print`
    /// says, which must change whenever a pixel of it would.
    void Add(Vec2 low, Vec2 high, std::uint64_t print);
    /// The parts of the viewport, in whole pixels, whose tiles differ from those kept: the whole of it when nothing is
    /// kept or the size has changed.
    std::vector<Rect> Changes() const;
    /// Takes this frame's fingerprints for what the picture shows from now on.
    void Keep();
    /// The picture has lost what it showed, so the next frame paints all of it.
    void Forget();

private:
    Int2 _size;
    Int2 _tiles;
    std::vector<std::uint64_t> _prints;
    std::vector<std::uint64_t> _kept;
    Int2 _keptSize{-1, -1};
};

}  // namespace Vorn
