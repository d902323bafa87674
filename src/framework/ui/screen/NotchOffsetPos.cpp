/*
 * Sets the rectangle's top to TopInset once, at creation, and does not follow changes made to it
 * later.
 */
#include "framework/ui/screen/NotchOffsetPos.h"

#include "framework/extensions/RectTransformExtensions.h"

namespace Vorn {

void NotchOffsetPos::Describe(Type<NotchOffsetPos>& type) {
    type.Field("_rectTransform", &NotchOffsetPos::_rectTransform);
}

void NotchOffsetPos::OnCreate() { RectTransformExtensions::SetTop(*_rectTransform, TopInset); }

}  // namespace Vorn
