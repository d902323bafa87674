#pragma once

#include "engine/scene/Component.h"

namespace Vorn {

class ParticleSystem;

/// Has new particles start turned as another object is. Without either it hides its own object.
class ParticleFollowRotate final : public Component {
public:
    static void Describe(Type<ParticleFollowRotate>& type);

private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<ParticleSystem> _particleSystem;  // The own one unless set.
    Ref<SceneObject> _followObject;
};

}  // namespace Vorn
