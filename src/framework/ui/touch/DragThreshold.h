#pragma once

#include "engine/scene/Component.h"

namespace Vorn {

/// Has a drag start after the same real distance on any screen.
class DragThreshold final : public Component {
public:
    static void Describe(Type<DragThreshold>& type);

private:
    void OnCreate() override;

    float dragThresholdCM = 0.5F;
};

}  // namespace Vorn
