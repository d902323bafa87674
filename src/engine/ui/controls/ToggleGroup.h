#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Vorn {

class Toggle;

/// Keeps at most one of the toggles that name it on.
class ToggleGroup final : public Component {
public:
    static void Describe(Type<ToggleGroup>& type);

    bool AllowsSwitchOff() const { return _allowSwitchOff; }
    /// Turns the others off.
    void NotifyToggleOn(const Toggle& toggle);

private:
    friend class Toggle;

    void Join(Toggle& toggle);
    bool HasOtherOn(const Toggle& toggle) const;

    bool _allowSwitchOff = false;
    std::vector<Ref<Toggle>> _toggles;
};

}  // namespace Vorn
