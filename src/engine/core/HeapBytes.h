#pragma once

#include <cstddef>

namespace Vorn {

/// What the process, its libraries included, has allocated and not yet freed. Unlike the size of the process, it shows
/// a slow leak, and what is given back. Safe on any thread.
std::size_t HeapBytes();

}  // namespace Vorn
