#pragma once

#include "engine/core/DateTime.h"

/// The clock that stamps records, in local time.
namespace Vorn::TimeUtility {

/// Records now as the start time.
void InitTime();
/// Before InitTime, this is when it was first asked for.
DateTime GetStartTime();
DateTime GetCurrentTime();

}  // namespace Vorn::TimeUtility
