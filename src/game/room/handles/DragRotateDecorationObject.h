#pragma once

#include "engine/ui/input/PointerHandlers.h"
#include "framework/behaviour/CommonBehaviour.h"

namespace Vorn {

/// Holds the turn of a placed thing. While it is enabled, a drag with two fingers turns it about the upright axis.
class DragRotateDecorationObject final : public CommonBehaviour, public DragHandler {
public:
    static void Describe(Type<DragRotateDecorationObject>& type);

    /// Local.
    Quat CurrentRotation() const { return _rotateObject->LocalRotation(); }
    void SetRotation(Quat rotation);
    void Initialized();

    void OnDrag(const PointerEvent& event) override;

private:
    Ref<SceneObject> _rotateObject;
    float _rotateRate = 0.1F;  // Degrees to a pixel.
    float _rotateY = 0;
};

}  // namespace Vorn
