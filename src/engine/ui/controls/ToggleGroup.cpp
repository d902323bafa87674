/*
 * Lists the toggles that have joined and turns the others off when one goes on. Only Join prunes
 * the list, so the other methods skip null members themselves.
 */
#include "engine/ui/controls/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/controls/Toggle.h"

namespace Vorn {

void ToggleGroup::Describe(Type<ToggleGroup>& type) { type.Field("allowSwitchOff", &ToggleGroup::_allowSwitchOff); }

void ToggleGroup::NotifyToggleOn(const Toggle& toggle) {
    // A copy, since listeners may add toggles.
    for (const Ref<Toggle>& other : std::vector(_toggles)) {
        // The others tell their listeners, even when the toggle that went on was set without
        // notice.
        if (other && other.Get() != &toggle && other->Group() == this) other->SetOn(false);
    }
}

void ToggleGroup::Join(Toggle& toggle) {
    std::erase_if(_toggles, [this](const Ref<Toggle>& member) { return !member || member->Group() != this; });
    // Joining again adds no second entry.
    if (std::ranges::find(_toggles, &toggle, &Ref<Toggle>::Get) == _toggles.end()) _toggles.emplace_back(&toggle);
}

bool ToggleGroup::HasOtherOn(const Toggle& toggle) const {
    return std::ranges::any_of(
        _toggles, [&toggle](const Ref<Toggle>& other) { return other && other.Get() != &toggle && other->IsOn(); });
}

}  // namespace Vorn
