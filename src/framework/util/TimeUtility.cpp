/*
 * Reads the present from the device and keeps one start time in the runtime's state; a fresh Start
 * stamps itself with the current time.
 */
#include "framework/util/TimeUtility.h"

#include "platform/Device.h"

namespace Vorn::TimeUtility {

namespace {

struct Start {
    DateTime _startDateTime = GetCurrentTime();
};

}  // namespace

void InitTime() { Runtime::Get<Start>() = {}; }
DateTime GetStartTime() { return Runtime::Get<Start>()._startDateTime; }
DateTime GetCurrentTime() { return Device::Instance().Now(); }

}  // namespace Vorn::TimeUtility
