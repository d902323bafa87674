#include "data/saves/DateStamp.h"

#include <limits>

namespace Vorn::DateStamp {
namespace {

constexpr std::int64_t LocalFlag = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t TicksCeiling = std::int64_t{1} << 62;

}  // namespace

std::int64_t Encode(DateTime time) {
    if (time == DateTime::Min()) return 0;
    return (time.ToUtcTicks() & (TicksCeiling - 1)) | LocalFlag;
}

DateTime Decode(std::int64_t stamp) {
    const std::int64_t ticks = stamp & (TicksCeiling - 1);
    if (!(stamp & LocalFlag)) return DateTime(ticks);
    // East of Greenwich the first hours of the calendar are negative in UTC, and were stored wrapped round.
    const bool wrapped = ticks > TicksCeiling - TimeSpan::TicksPerDay;
    return DateTime::FromUtcTicks(wrapped ? ticks - TicksCeiling : ticks);
}

}  // namespace Vorn::DateStamp
