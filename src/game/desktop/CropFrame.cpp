/*
 * Fits a picture into the frame and keeps the square's place as a fraction of its way, which drags
 * change.
 */
#include "game/desktop/CropFrame.h"

#include <algorithm>

#include "engine/render/sprite/Sprite.h"
#include "engine/ui/canvas/ScreenPoints.h"
#include "engine/ui/graphics/Image.h"

namespace Vorn {

void CropFrame::Describe(Type<CropFrame>& type) {
    type.Field("_picture", &CropFrame::_picture)
        .Field("_square", &CropFrame::_square)
        .Field("_upright", &CropFrame::_upright)
        .Field("_sideways", &CropFrame::_sideways);
}

void CropFrame::Show(const Asset<Sprite>& picture) {
    const Vec2 room = Object().RequireComponent<RectTransform>().Size() / picture->Size();
    const Vec2 size = picture->Size() * std::min(room.x, room.y);
    _picture->SetSprite(picture);
    _picture->Rectangle().SetSize(size);
    _square->SetSize(Vec2(std::min(size.x, size.y)));
    _upright->SetActive(size.y > size.x);
    _sideways->SetActive(size.x > size.y);
    // Comes last because Travel reads both sizes set above.
    MoveTo(0.5F);
}

void CropFrame::OnDrag(const PointerEvent& event) {
    const auto from = ScreenPoints::ToLocal(Object(), event.position - event.delta);
    const auto to = ScreenPoints::ToLocal(Object(), event.position);
    const Vec2 travel = Travel();
    // Projects the drag onto the way: with a travel of (100, 0), 25 units to the right add 0.25. A
    // square picture has no travel, and would divide by zero.
    if (from && to && travel != Vec2(0)) MoveTo(_at + glm::dot(*to - *from, travel) / glm::dot(travel, travel));
}

// A 300 by 400 picture has a square of 300 and a travel of (0, -100): downwards, as y grows
// upwards.
Vec2 CropFrame::Travel() const { return (_picture->Rectangle().Size() - _square->Size()) * Vec2(1, -1); }

void CropFrame::MoveTo(float at) {
    _at = std::clamp(at, 0.0F, 1.0F);
    _square->SetAnchoredPosition(Travel() * (_at - 0.5F));
}

}  // namespace Vorn
