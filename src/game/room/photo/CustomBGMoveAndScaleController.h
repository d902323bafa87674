#pragma once

#include "engine/assets/Assets.h"
#include "engine/ui/input/PointerHandlers.h"
#include "framework/behaviour/CommonBehaviour.h"
#include "game/room/handles/DragLimits.h"

namespace Vorn {

class Image;
class Sprite;

/// Moves the photo of a custom background with one finger, sizes it with two, and turns it in quarters. It
/// covers the screen, so a pinch works anywhere, but only a finger on the photo moves it, which keeps it in view.
class CustomBGMoveAndScaleController final : public CommonBehaviour, public DragHandler {
public:
    static void Describe(Type<CustomBGMoveAndScaleController>& type);

    /// Upright, in the middle, and as wide as the reference screen.
    void SetCustomBG(Asset<Sprite> sprite);
    /// What the photo covers, in world space.
    Rect WolrdRect() const;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnClickRotate();

    // Points are in world space.
    bool CheckOutsideObject(Vec3 point) const { return Limits().IsOutside(point); }
    bool CheckOutsideOverlaps() const { return Limits().IsApart(*_checkRectTransform); }
    bool CheckOutsideOverlaps(Vec3 point) const { return Limits().IsApart(point); }

private:
    DragLimits Limits() const { return {_outsideCheckObject.Get(), _outsideOverlapsObject.Get()}; }
    void OnDragCheckMove(const PointerEvent& event);
    void OnDragCheckScale();
    void SetScaleRate(float rate);

    Ref<RectTransform> _checkRectTransform;  // The photo's rectangle without its turn.
    Ref<Image> _customBG;
    float _scaleMin = 1;
    float _scaleMax = 1;
    Ref<RectTransform> _outsideCheckObject;
    Ref<RectTransform> _outsideOverlapsObject;
    float _rotateZValue = -90;

    float _scaleRate = 1;
    int _rotateClickCount = 0;
    bool _isHeld = false;
    Vec3 _offSetPos;  // From the photo to the finger, in world space.
};

}  // namespace Vorn
