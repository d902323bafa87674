/*
 * Asks the allocator for its own count: AddressSanitizer's in a build that uses it, otherwise
 * glibc's.
 */
#include "engine/core/HeapBytes.h"

#include <malloc.h>

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace Vorn {

std::size_t HeapBytes() {
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes();
#else
    const auto heap = mallinfo2();
    // Blocks that malloc maps separately appear in hblkhd, not in uordblks.
    return heap.uordblks + heap.hblkhd;
#endif
}

}  // namespace Vorn
