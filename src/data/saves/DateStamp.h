#pragma once

#include <cstdint>

#include "engine/core/DateTime.h"

/// A date as the save files hold it, in the fields named `...BinaryTime`: UTC ticks in the low 62 bits, with bit 63
/// set. The minimum date, which means never, is 0.
namespace Vorn::DateStamp {

std::int64_t Encode(DateTime time);
/// Any number gives some date.
DateTime Decode(std::int64_t stamp);

}  // namespace Vorn::DateStamp
