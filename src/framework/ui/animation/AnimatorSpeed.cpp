/*
 * Hands the speed from the scene data to the Animation once, when the component is created.
 */
#include "framework/ui/animation/AnimatorSpeed.h"

#include "engine/render/model/Animation.h"

namespace Vorn {

void AnimatorSpeed::Describe(Type<AnimatorSpeed>& type) { type.Field("_speed", &AnimatorSpeed::_speed); }

void AnimatorSpeed::OnCreate() {
    if (auto* animation = GetComponent<Animation>()) animation->SetSpeed(_speed);
}

}  // namespace Vorn
