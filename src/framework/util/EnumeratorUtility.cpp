/*
 * Waits for the given time and then runs the action, unless it is empty.
 */
#include "framework/util/EnumeratorUtility.h"

#include "framework/util/WaitSecond.h"

namespace Vorn::EnumeratorUtility {

Task WaitForSecond(Action action, float duration) {
    co_await WaitSecond::Get(duration);
    if (action) action();
}

}  // namespace Vorn::EnumeratorUtility
