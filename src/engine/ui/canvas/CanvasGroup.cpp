/*
 * Registers a canvas group's opacity and touch blocking as named fields.
 */
#include "engine/ui/canvas/CanvasGroup.h"

namespace Vorn {

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::_alpha).Field("blocksTouches", &CanvasGroup::_blocksTouches);
}

}  // namespace Vorn
