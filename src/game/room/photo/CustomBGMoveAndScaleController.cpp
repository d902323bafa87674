/*
 * Lays out, drags, pinches and turns the photo by driving two rectangles together: the picture
 * itself and an upright twin that shares its position and scale but not its rotation. OnBeginDrag
 * records the grip, and OnDrag then handles the move before the pinch. Moves are tested against
 * the upright twin, so a quarter turn does not change the rectangle that the limits are given.
 */
#include "game/room/photo/CustomBGMoveAndScaleController.h"

#include "engine/render/sprite/Sprite.h"
#include "engine/ui/canvas/ScreenPoints.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/input/Input.h"
#include "framework/util/CommonUtility.h"
#include "framework/util/ConstantUtility.h"

namespace Vorn {

void CustomBGMoveAndScaleController::Describe(Type<CustomBGMoveAndScaleController>& type) {
    using Self = CustomBGMoveAndScaleController;
    type.Field("_checkRectTransform", &Self::_checkRectTransform)
        .Field("_customBG", &Self::_customBG)
        .Field("_scaleMin", &Self::_scaleMin)
        .Field("_scaleMax", &Self::_scaleMax)
        .Field("_outsideCheckObject", &Self::_outsideCheckObject)
        .Field("_outsideOverlapsObject", &Self::_outsideOverlapsObject)
        .Field("_rotateZValue", &Self::_rotateZValue)
        .Method("OnClickRotate", &Self::OnClickRotate);
}

void CustomBGMoveAndScaleController::SetCustomBG(Asset<Sprite> sprite) {
    const Vec2 shape = sprite ? Vec2(sprite->PixelSize()) : Vec2(1);
    for (RectTransform* rectangle : {&*_checkRectTransform, &_customBG->Rectangle()}) {
        // The width is fixed and the height follows the picture: 2000 by 1000 pixels becomes the
        // base width by half of it. Without a sprite, the 1 by 1 shape keeps the division valid
        // and gives a square.
        rectangle->SetSizeDelta(shape * ConstantUtility::SCREEN_BASE_WIDTH / shape.x);
        rectangle->Object().SetLocalPosition(Vec3(0));
    }
    SetScaleRate(1);
    _rotateClickCount = 0;
    _customBG->Object().SetLocalRotation(Quat());
    _customBG->SetSprite(std::move(sprite));
}

Rect CustomBGMoveAndScaleController::WolrdRect() const { return WorldBounds(_customBG->Rectangle()); }

void CustomBGMoveAndScaleController::OnBeginDrag(const PointerEvent& event) {
    _isHeld = ScreenPoints::Contains(_customBG->Rectangle(), event.position);
    if (const auto finger = ScreenPoints::ToWorld(_customBG->Object(), event.position)) {
        _offSetPos = *finger - _checkRectTransform->Object().WorldPosition();
    }
}

void CustomBGMoveAndScaleController::OnDrag(const PointerEvent& event) {
    OnDragCheckMove(event);
    OnDragCheckScale();
}

void CustomBGMoveAndScaleController::OnDragCheckMove(const PointerEvent& event) {
    // The grip follows a pinch, so that the photo does not jump when one of the fingers is lifted.
    if (Input::Instance().TouchCount() > 1) return OnBeginDrag(event);
    const auto finger = ScreenPoints::ToWorld(_customBG->Object(), event.position);
    if (!_isHeld || !finger) return;

    const Vec3 target = *finger - _offSetPos;
    // A refused move leaves both rectangles and the grip as they were, so the photo rejoins the
    // finger at the first allowed position.
    if (!Limits().AllowsMove(*_checkRectTransform, target, *finger)) return;
    _checkRectTransform->Object().SetWorldPosition(target);
    _customBG->Object().SetWorldPosition(target);
}

void CustomBGMoveAndScaleController::OnDragCheckScale() {
    constexpr float ScalePerPixel = 0.01F;
    const std::vector<Touch>& fingers = Input::Instance().Touches();
    if (fingers.size() != 2) return;

    const Vec2 span = fingers[0].position - fingers[1].position;
    // Taking each finger's delta off its position gives the span before this movement. With
    // fingers at x 300 and 100 and deltas of 10 and -10, the span grew from 180 to 200, which adds
    // 0.2 to the scale.
    const Vec2 earlierSpan = span - fingers[0].delta + fingers[1].delta;
    const float rate = _scaleRate + (glm::length(span) - glm::length(earlierSpan)) * ScalePerPixel;
    SetScaleRate(CommonUtility::MinMax(rate, _scaleMin, _scaleMax));
}

void CustomBGMoveAndScaleController::SetScaleRate(float rate) {
    _scaleRate = rate;
    _checkRectTransform->Object().SetLocalScale(Vec3(rate));
    _customBG->Object().SetLocalScale(Vec3(rate));
}

void CustomBGMoveAndScaleController::OnClickRotate() {
    ++_rotateClickCount;
    // The angle is computed from the click count instead of being added to the current rotation,
    // so rounding cannot build up. At -90 a click, the third one gives -270.
    _customBG->Object().SetLocalEuler({0, 0, _rotateZValue * static_cast<float>(_rotateClickCount)});
}

}  // namespace Vorn
