#include "engine/render/paint/LayerPages.h"

#include <algorithm>

#include "engine/core/FrameJournal.h"
#include "engine/render/gpu/Gpu.h"

namespace Vorn {

namespace {

constexpr int PageSide = 1024;
// Fresh memory costs a frame or two, so pages are roomy and outlast a doll's moving about.
constexpr int FirstPageSide = 1536;  // It holds a doll that fills the screen, and is kept unless told otherwise.
// For a frame of a few dolls. A software driver clears and stores all of a page in each frame that draws on it, which
// for the large page costs more than a doll in the editor does.
constexpr int SmallPageSide = 1024;
constexpr float SmallPageUse = 0.5F;  // Of its area, at most, for a frame to make do with it.
constexpr int SizeStep = 512;
constexpr int MostWaste = 3;  // Times the area needed.
constexpr int FramesKept = 80;
constexpr int Gap = 2;  // Filtering must not reach a neighbour.

}  // namespace

LayerPages::Slot LayerPages::Take(Int2 size) {
    if (!Fits(size, _cursor)) _cursor = {0, _nextRow};
    if (!Fits(size, _cursor)) TurnPage(size);
    const RenderTarget& page = *_pages[_used - 1];
    const Slot slot{page, {page.Whole().framebuffer, _cursor, size}};
    _cursor.x += size.x + Gap;
    _nextRow = std::max(_nextRow, _cursor.y + size.y + Gap);
    return slot;
}

bool LayerPages::WouldTurn(Int2 size) const { return !Fits(size, _cursor) && !Fits(size, {0, _nextRow}); }

void LayerPages::Expect(float area) {
    // Larger at once, but smaller only once the need has stayed small for a while, not to make pages in turn. A frame
    // tells its need once for each view with models in it, and again when it is painted after being looked at.
    if (area > SmallPageUse * SmallPageSide * SmallPageSide) {
        _smallNeeds = 0;
    } else if (_smallNeeds <= FramesKept) {
        ++_smallNeeds;
    }
    _firstSide = _smallNeeds > FramesKept ? SmallPageSide : FirstPageSide;
}

void LayerPages::EndFrame() {
    _framesWithSpares = _used < _pages.size() ? _framesWithSpares + 1 : 0;
    if (_framesWithSpares > FramesKept) _pages.resize(std::max<std::size_t>(_used, _keepsFirstPage ? 1 : 0));
    _used = 0;
}

void LayerPages::Shrink() {
    const bool usual = !_pages.empty() && _pages.front() && _pages.front()->Size() == Int2(FirstPageSide);
    _pages.resize(usual ? 1 : 0);
    _used = 0;
    _framesWithSpares = 0;
}

bool LayerPages::Fits(Int2 size, Int2 cursor) const {
    return _used > 0 && glm::min(cursor + size, _pages[_used - 1]->Size()) == cursor + size;
}

void LayerPages::TurnPage(Int2 leastSize) {
    if (_used == _pages.size()) _pages.emplace_back();
    std::unique_ptr<RenderTarget>& page = _pages[_used];
    const Int2 size = glm::max((leastSize + SizeStep - 1) / SizeStep * SizeStep, _used == 0 ? _firstSide : PageSide);
    const Int2 held = page ? page->Size() : Int2();
    // Once the frames have stayed small, a large first page costs them more than making a small one.
    const bool oversized = _used == 0 && _firstSide == SmallPageSide && held.x * held.y > size.x * size.y;
    if (held.x < leastSize.x || held.y < leastSize.y || held.x * held.y > MostWaste * size.x * size.y || oversized) {
        const FrameJournal::Note note("make a layer page");
        page = std::make_unique<RenderTarget>(_gpu, size, RenderTarget::Depth::With);
    }
    ++_used;
    _cursor = {};
    _nextRow = 0;
    const Gpu::Calls calls(_gpu);
    page->Whole().ClearFramebuffer(Color::Clear());
}

}  // namespace Vorn
