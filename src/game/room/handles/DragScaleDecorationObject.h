#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/input/PointerHandlers.h"
#include "framework/behaviour/CommonBehaviour.h"

namespace Vorn {

/// Holds the size of a placed thing. No gesture changes it; the selected thing's panel does.
class DragScaleDecorationObject final : public CommonBehaviour, public DragHandler {
public:
    static void Describe(Type<DragScaleDecorationObject>& type);

    /// Local.
    Vec3 CurrentScale() const { return _scaleObject->LocalScale(); }
    void SetScale(Vec3 scale);
    float MaxScale() const { return _scaleMax; }
    void Initialized();

    Signal<float> ChangeScaleCallback;

private:
    void OnCreate() override { SetEnabled(false); }

    Ref<SceneObject> _scaleObject;
    float _scaleMin = 1;
    float _scaleMax = 1;
    float _scaleRate = 0;
};

}  // namespace Vorn
