#pragma once

#include <cstddef>

namespace Vorn {

/// How often this thread has called `new` so far.
std::size_t AllocationCount();

}  // namespace Vorn
