#include "engine/render/paint/LayerPages.h"

#include <algorithm>

#include "engine/core/FrameJournal.h"
#include "engine/render/gpu/Gpu.h"

namespace Vorn {

namespace {

constexpr int PageSide = 1024;
// Fresh memory costs a frame or two, so pages are roomy and outlast a doll's moving about.
constexpr int FirstPageSide = 1536;  // It holds a doll that fills the screen, and is kept unless told otherwise.
constexpr int SizeStep = 512;
constexpr int MostWaste = 3;  // Times the area needed.
constexpr int FramesKept = 80;
constexpr int Gap = 2;  // Filtering must not reach a neighbour.
// A software driver clears and stores all of a page in each frame that draws on it, which for a large page costs more
// than the doll in the editor does. So a first page is made again to fit what the frames have needed, with room for a
// doll's idle motion, once that would save at least a quarter of it.
constexpr int FitStep = 64;
constexpr int FitSlack = 32;

Int2 RoundUp(Int2 size, int step) { return (size + step - 1) / step * step; }

int Area(Int2 size) { return size.x * size.y; }

}  // namespace

LayerPages::Slot LayerPages::Take(Int2 size) {
    if (!Fits(size, _cursor)) _cursor = {0, _nextRow};
    if (!Fits(size, _cursor)) TurnPage(size);
    const RenderTarget& page = *_pages[_used - 1];
    const Slot slot{page, {page.Whole().framebuffer, _cursor, size}};
    if (_used == 1) {
        _reach = glm::max(_reach, _cursor + size);
    } else {
        _overflowed = true;
    }
    _cursor.x += size.x + Gap;
    _nextRow = std::max(_nextRow, _cursor.y + size.y + Gap);
    return slot;
}

bool LayerPages::WouldTurn(Int2 size) const { return !Fits(size, _cursor) && !Fits(size, {0, _nextRow}); }

void LayerPages::EndFrame() {
    if (_used > 0 && ++_framesWeighed > FramesKept) Weigh();
    _framesWithSpares = _used < _pages.size() ? _framesWithSpares + 1 : 0;
    if (_framesWithSpares > FramesKept) _pages.resize(std::max<std::size_t>(_used, _keepsFirstPage ? 1 : 0));
    _used = 0;
}

void LayerPages::Shrink() {
    const bool usual = !_pages.empty() && _pages.front() && _pages.front()->Size() == Int2(FirstPageSide);
    _pages.resize(usual ? 1 : 0);
    _used = 0;
    _framesWithSpares = 0;
    _fit = {};
}

void LayerPages::Weigh() {
    const Int2 fit = RoundUp(_reach + FitSlack, FitStep);
    // Slots that overflowed a fitted page are all measured on a usual one first.
    if (_overflowed) {
        _fit = {};
    } else if (4 * Area(fit) <= 3 * Area(_pages.front()->Size())) {
        _fit = fit;
    }
    _reach = {};
    _overflowed = false;
    _framesWeighed = 0;
}

bool LayerPages::Fits(Int2 size, Int2 cursor) const {
    return _used > 0 && glm::min(cursor + size, _pages[_used - 1]->Size()) == cursor + size;
}

void LayerPages::TurnPage(Int2 leastSize) {
    if (_used == _pages.size()) _pages.emplace_back();
    std::unique_ptr<RenderTarget>& page = _pages[_used];
    const bool first = _used == 0;
    // A slot that the fitted page cannot hold brings back the usual one, which stays until it is weighed again.
    if (first && glm::any(glm::lessThan(_fit, leastSize))) _fit = {};
    const bool fitted = first && _fit != Int2();
    const Int2 size = fitted ? _fit : glm::max(RoundUp(leastSize, SizeStep), Int2(first ? FirstPageSide : PageSide));
    const Int2 held = page ? page->Size() : Int2();
    if (held.x < leastSize.x || held.y < leastSize.y || Area(held) > MostWaste * Area(size) ||
        (fitted && held != size)) {
        const FrameJournal::Note note("make a layer page");
        page = std::make_unique<RenderTarget>(_gpu, size, RenderTarget::Depth::With);
        if (first) {
            _reach = {};
            _framesWeighed = 0;
        }
    }
    ++_used;
    _cursor = {};
    _nextRow = 0;
    const Gpu::Calls calls(_gpu);
    page->Whole().ClearFramebuffer(Color::Clear());
}

}  // namespace Vorn
