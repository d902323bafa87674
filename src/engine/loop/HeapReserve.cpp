#include "engine/loop/HeapReserve.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>

#include <malloc.h>
#include <sys/mman.h>

namespace Vorn {

namespace {

constexpr int LargestOnHeap = 32 << 20;  // The most that the allocator allows.
constexpr std::uintptr_t ReserveBytes = 28 << 20;
/// Whole pages, and few, because the heap cannot grow while they are being populated.
constexpr std::uintptr_t StepBytes = 64 << 10;

}  // namespace

HeapReserve::HeapReserve() {
    // Another allocator, such as a sanitizer's, refuses these, and then there is no reserve.
    if (mallopt(M_MMAP_THRESHOLD, LargestOnHeap) == 1 &&
        mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max()) == 1) {
        _thread = std::jthread([this](const std::stop_token& stop) { Populate(stop); });
    }
}

void HeapReserve::TopUp() {
    if (!_thread.joinable()) return;
    void* const block = std::malloc(ReserveBytes);
    const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(block) / StepBytes * StepBytes;
    std::free(block);

    const std::scoped_lock lock(_mutex);
    if (start == 0 || start + ReserveBytes <= _end) return;
    _next = std::max(_next, start);
    _end = start + ReserveBytes;
    _grown.notify_one();
}

void HeapReserve::Populate(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    while (_grown.wait(lock, stop, [this] { return _next < _end; }) && !stop.stop_requested()) {
        const std::uintptr_t address = std::exchange(_next, _next + StepBytes);
        lock.unlock();
        // This changes no byte, so it does not matter who is using them by now. Failing only loses the head start.
        madvise(reinterpret_cast<void*>(address), StepBytes, MADV_POPULATE_WRITE);
        lock.lock();
    }
}

}  // namespace Vorn
