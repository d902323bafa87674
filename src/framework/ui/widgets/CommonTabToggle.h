#pragma once

#include <vector>

#include "framework/ui/widgets/SoundToggle.h"

namespace Vorn::UI {

/// A tab: its `_frames` are shown while it is on.
class CommonTabToggle : public SoundToggle {
public:
    static void Describe(Type<CommonTabToggle>& type);

    /// Makes the frames follow the toggle, whatever it is told.
    void Refresh(bool isOn);

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    Task Settle();

    std::vector<Ref<SceneObject>> _frames;
};

}  // namespace Vorn::UI
