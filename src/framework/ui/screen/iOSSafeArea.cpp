/*
 * Turns the screen's safe area into anchors for every listed rectangle.
 */
#include "framework/ui/screen/iOSSafeArea.h"

#include "engine/core/Screen.h"

namespace Vorn {

void iOSSafeArea::Describe(Type<iOSSafeArea>& type) {
    type.Field("_rectTransform", &iOSSafeArea::_rectTransform).Method("SetSafeArea", &iOSSafeArea::SetSafeArea);
}

void iOSSafeArea::SetSafeArea() {
    const Rect safe = Screen::Instance().SafeArea();
    const Vec2 size(Screen::Instance().size);
    // Anchors run from 0 to 1: a safe edge at 120 of 2400 pixels becomes 0.05.
    for (const auto& rectangle : _rectTransform) rectangle->SetAnchors(safe.Min() / size, safe.Max() / size);
}

}  // namespace Vorn
