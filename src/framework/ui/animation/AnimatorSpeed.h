#pragma once

#include "engine/scene/Component.h"

namespace Vorn {

/// Sets the speed of its object's Animation, if it has one.
class AnimatorSpeed final : public Component {
public:
    static void Describe(Type<AnimatorSpeed>& type);

private:
    void OnCreate() override;

    float _speed = 1;
};

}  // namespace Vorn
