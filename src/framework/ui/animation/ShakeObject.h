#pragma once

#include <vector>

#include "engine/tween/Tween.h"
#include "framework/behaviour/CommonBehaviour.h"

namespace Vorn {

struct ShakeObjectInfo {
    static void Describe(Type<ShakeObjectInfo>& type);

    Ref<SceneObject> transform;
    bool isUI = false;  ///< It is measured in canvas units.
};

/// Shakes objects about the places that they had at its creation.
class ShakeObject final : public CommonBehaviour {
public:
    static void Describe(Type<ShakeObject>& type);

    void StartShake();

private:
    void OnCreate() override;
    void Scatter(float distance);

    std::vector<ShakeObjectInfo> _shakeObjectList;
    float _shakeDistance = 0;  // World units.
    float _shakeMoveTime = 0;
    std::vector<Vec3> _originePos;
    Tween _shake;
};

}  // namespace Vorn
