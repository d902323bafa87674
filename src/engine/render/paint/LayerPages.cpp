#include "engine/render/paint/LayerPages.h"

#include <algorithm>
#include <utility>

#include "engine/render/gpu/Gpu.h"

namespace Vorn {

namespace {

constexpr int PageSide = 1024;
constexpr int SizeStep = 256;  // A larger page is rounded up, so that a moving doll keeps it.
constexpr int Gap = 2;         // Filtering must not reach a neighbour.

}  // namespace

LayerPages::Slot LayerPages::Take(Int2 size) {
    if (!Fits(size)) _cursor = {0, _nextRow};
    if (!Fits(size)) TurnPage(size);
    const RenderTarget& page = *_pages[_used - 1];
    const Slot slot{page, {page.Whole().framebuffer, _cursor, size}};
    _cursor.x += size.x + Gap;
    _nextRow = std::max(_nextRow, _cursor.y + size.y + Gap);
    return slot;
}

void LayerPages::EndFrame() { _pages.resize(std::exchange(_used, 0)); }

bool LayerPages::Fits(Int2 size) const {
    return _used > 0 && glm::min(_cursor + size, _pages[_used - 1]->Size()) == _cursor + size;
}

void LayerPages::TurnPage(Int2 leastSize) {
    if (_used == _pages.size()) _pages.emplace_back();
    std::unique_ptr<RenderTarget>& page = _pages[_used];
    const Int2 size = glm::max((leastSize + SizeStep - 1) / SizeStep * SizeStep, PageSide);
    if (!page || glm::clamp(page->Size(), size, size + SizeStep) != page->Size()) {
        page = std::make_unique<RenderTarget>(_gpu, size, RenderTarget::Depth::With);
    }
    ++_used;
    _cursor = {};
    _nextRow = 0;
    const Gpu::Calls calls(_gpu);
    page->Whole().ClearFramebuffer(Color::Clear());
}

}  // namespace Vorn
