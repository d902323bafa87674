#pragma once

#include "engine/scene/Component.h"

namespace Vorn {

/// Keeps its object at an offset from another, in world units. A frozen axis takes the offset from where it is itself.
class ObjectPositionTracker final : public Component {
public:
    static void Describe(Type<ObjectPositionTracker>& type);

    Ref<SceneObject> target;
    bool freezeX = false;
    bool freezeY = false;
    bool freezeZ = false;
    Vec3 offSet;

private:
    void OnUpdate() override;
};

}  // namespace Vorn
