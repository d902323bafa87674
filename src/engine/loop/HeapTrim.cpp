#include "engine/loop/HeapTrim.h"

#include <malloc.h>

namespace Vorn {

namespace {

/// A sprite's page, a decoded picture or a layer page; but not the nodes and strings of a screen, nor a mesh's rows.
constexpr int LargeBlock = 1 << 20;
/// Free memory at the top of the heap that may stay, since the next frame is likely to want some of it again.
constexpr int KeptAtTop = 8 << 20;
/// A trim walks the heap's free lists, which takes about a millisecond.
constexpr int FramesBetweenTrims = 30;

}  // namespace

HeapTrim::HeapTrim()
    : _trims(mallopt(M_MMAP_THRESHOLD, LargeBlock) == 1 && mallopt(M_TRIM_THRESHOLD, KeptAtTop) == 1) {}

void HeapTrim::BetweenFrames() {
    if (!_trims || ++_frames < FramesBetweenTrims) return;
    _frames = 0;
    malloc_trim(KeptAtTop);
}

}  // namespace Vorn
