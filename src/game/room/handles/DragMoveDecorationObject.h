#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/input/PointerHandlers.h"
#include "framework/behaviour/CommonBehaviour.h"

namespace Vorn {

/// Lets one finger move a placed thing about the room, or drop it into the bin. It sits on the touch rectangle.
class DragMoveDecorationObject final : public CommonBehaviour, public DragHandler {
public:
    static void Describe(Type<DragMoveDecorationObject>& type);

    /// Local.
    Vec3 CurrentPosition() const { return _moveObject->LocalPosition(); }
    void SetPosition(Vec3 position);
    void Initialized() { SetPosition(Vec3(0)); }
    void SetDragSizeDelta(float width, float height);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    // Points are in world space.
    bool CheckOutsideObject(Vec3 point) const;
    /// The touch rectangle has left the area that it must overlap.
    bool CheckOutsideOverlaps() const;
    bool CheckOutsideOverlaps(Vec3 point) const;
    bool CheckInsideDeleteImage(Vec3 point) const;

    Signal<> DragBeginCallback;
    Signal<> DragEndCallback;
    Signal<> DeleteCallback;

private:
    void OnDisable() override { HideBin(); }
    void HideBin();

    Ref<SceneObject> _moveObject;
    Ref<RectTransform> _rectTransform;
    Vec3 _offSetPos;  // From the moved object to the finger, in world space.
    bool _showsBin = false;
};

}  // namespace Vorn
