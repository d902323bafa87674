#pragma once

#include <vector>

#include "engine/scene/BoundCall.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/controls/ToggleGroup.h"

namespace Vorn {

/// A switch that a tap flips. Its `mark` object is shown while it is on.
class Toggle : public Selectable {
public:
    static void Describe(Type<Toggle>& type);

    bool IsOn() const { return _isOn; }
    /// On a change it runs the `onValueChanged` calls and raises ValueChanged, after the others of its group have gone
    /// off. The last one on in a group stays on, unless the group allows otherwise.
    void SetOn(bool on);
    void SetOnWithoutNotify(bool on);

    ToggleGroup* Group() const { return _group.Get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(const PointerEvent& event) override;

    Signal<bool> ValueChanged;

protected:
    void OnEnable() override;

private:
    bool Change(bool on);

    bool _isOn = false;
    Ref<SceneObject> _mark;
    Ref<ToggleGroup> _group;
    std::vector<BoundCall> _onValueChanged;
};

}  // namespace Vorn
