#pragma once

#include <memory>
#include <vector>

#include "engine/render/gpu/RenderTarget.h"

namespace Vorn {

/// Hands out cleared rectangles of render targets with depth, for one frame. Several share a page, because a software
/// driver spreads a large target over its threads far better than many small ones.
class LayerPages {
public:
    struct Slot {
        const RenderTarget& page;
        Viewport viewport;
    };

    static constexpr int PageSide = 1024;
    /// Fresh memory costs a frame or two, so pages are roomy and outlast a doll's moving about. The first is never
    /// freed, and as it is it holds a doll that fills the screen.
    static constexpr int FirstPageSide = 1536;

    explicit LayerPages(Gpu& gpu, int firstSide = FirstPageSide) : _gpu(gpu), _firstSide(firstSide) {}

    Slot Take(Int2 size);
    /// Takes all slots back, and frees the pages that have not been needed for a while.
    void EndFrame();

private:
    bool Fits(Int2 size) const;
    void TurnPage(Int2 leastSize);

    Gpu& _gpu;
    int _firstSide;
    std::vector<std::unique_ptr<RenderTarget>> _pages;
    std::size_t _used = 0;
    int _framesWithSpares = 0;
    Int2 _cursor;  // On the last page in use, which fills row by row.
    int _nextRow = 0;
};

}  // namespace Vorn
