/*
 * Sets the event system's drag threshold on creation, from a length in centimetres.
 */
#include "framework/ui/touch/DragThreshold.h"

#include "engine/core/Screen.h"
#include "engine/ui/input/EventSystem.h"

namespace Vorn {

void DragThreshold::Describe(Type<DragThreshold>& type) {
    type.Field("dragThresholdCM", &DragThreshold::dragThresholdCM);
}

void DragThreshold::OnCreate() {
    constexpr float CentimetresPerInch = 2.54F;
    // At 254 dots per inch, 0.5 cm gives 50 pixels; the cast below drops any fraction.
    const float pixels = dragThresholdCM * Screen::Instance().dotsPerInch / CentimetresPerInch;
    EventSystem::Instance().SetDragThreshold(static_cast<int>(pixels));
}

}  // namespace Vorn
