/*
 * Runs the bound calls before the signal, so Clicked's listeners see what those calls changed.
 */
#include "engine/ui/controls/Button.h"

namespace Vorn {

void Button::Describe(Type<Button>& type) { type.Base<Selectable>().Field("onClick", &Button::_onClick); }

void Button::OnPointerClick(const PointerEvent&) {
    if (!IsUsable()) return;
    RunAll(_onClick);
    Clicked();
}

}  // namespace Vorn
