/*
 * Flips a state that its mark shows, with Change deciding whether the flip may happen. Change has
 * the group turn the others off before it returns, and SetOn tells its own listeners after that.
 */
#include "engine/ui/controls/Toggle.h"

namespace Vorn {

void Toggle::Describe(Type<Toggle>& type) {
    type.Base<Selectable>()
        .Field("isOn", &Toggle::_isOn)
        .Field("mark", &Toggle::_mark)
        .Field("group", &Toggle::_group)
        .Field("onValueChanged", &Toggle::_onValueChanged)
        .Method("SetOn", &Toggle::SetOn);
}

void Toggle::SetOn(bool on) {
    if (!Change(on)) return;
    const Value offered(on);
    RunAll(_onValueChanged, {&offered, 1});
    ValueChanged(on);
}

void Toggle::SetOnWithoutNotify(bool on) { Change(on); }

void Toggle::SetGroup(ToggleGroup* group) {
    _group = group;
    if (!group) return;
    group->Join(*this);
    if (_isOn) group->NotifyToggleOn(*this);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsUsable()) SetOn(!_isOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (_group) _group->Join(*this);
    if (_mark) _mark->SetActive(_isOn);
}

bool Toggle::Change(bool on) {
    if (on == _isOn) return false;
    if (_group) {
        // A group from the scene data may not have this toggle yet if it is changed before
        // OnEnable.
        _group->Join(*this);
        if (!on && !_group->AllowsSwitchOff() && !_group->HasOtherOn(*this)) return false;
    }
    // Set before the group is told, since the others may go off only once HasOtherOn finds this
    // one on.
    _isOn = on;
    if (_mark) _mark->SetActive(on);
    if (on && _group) _group->NotifyToggleOn(*this);
    return true;
}

}  // namespace Vorn
