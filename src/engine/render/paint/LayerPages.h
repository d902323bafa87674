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

    /// A set that does not keep its first page frees all of them when it has not been needed for a while.
    explicit LayerPages(Gpu& gpu, bool keepsFirstPage = true) : _gpu(gpu), _keepsFirstPage(keepsFirstPage) {}

    Slot Take(Int2 size);
    /// Whether Take would start another page for a slot of that size.
    bool WouldTurn(Int2 size) const;
    /// Takes all slots back, for a frame that has put what was drawn in them into its picture already, and keeps the
    /// pages for the slots that it takes next.
    void Reuse() { _used = 0; }
    /// Takes all slots back, and frees the pages that have not been needed for a while. Once the frames have needed
    /// less of the first page for a while, it is made again to fit what they needed.
    void EndFrame();
    /// Takes all slots back, and frees every page but a first one of the usual size, which the next frame may well
    /// need.
    void Shrink();

private:
    bool Fits(Int2 size, Int2 cursor) const;
    void TurnPage(Int2 leastSize);
    void Weigh();

    Gpu& _gpu;
    bool _keepsFirstPage;
    std::vector<std::unique_ptr<RenderTarget>> _pages;
    std::size_t _used = 0;
    int _framesWithSpares = 0;
    Int2 _cursor;  // On the last page in use, which fills row by row.
    int _nextRow = 0;
    // What the first page is to be made at, once it has been found too large; none until then.
    Int2 _fit;
    Int2 _reach;               // Of the slots on the first page, over the frames since it was last weighed.
    bool _overflowed = false;  // Whether any of those frames needed another page.
    int _framesWeighed = 0;
};

}  // namespace Vorn
