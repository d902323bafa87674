/*
 * Works out a canvas rectangle whenever it is asked for, from the anchors, the pivot, the size
 * delta and the parent's rectangle. The setters store a value and mark the object as moved, so
 * that its world matrix is computed anew. The anchored position is not kept here but in the
 * object's own offset.
 */
#include "engine/scene/RectTransform.h"

namespace Vorn {

void RectTransform::Describe(Type<RectTransform>& type) {
    type.Field("anchorMin", &RectTransform::_anchorMin)
        .Field("anchorMax", &RectTransform::_anchorMax)
        .Field("pivot", &RectTransform::_pivot)
        .Field("sizeDelta", &RectTransform::_sizeDelta);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
    Object().MarkMoved();
}

void RectTransform::SetPivot(Vec2 pivot) {
    _pivot = pivot;
    Object().MarkMoved();
}

Vec2 RectTransform::AnchoredPosition() const { return Vec2(Object()._offset); }

void RectTransform::SetAnchoredPosition(Vec2 position) {
    Object()._offset = Vec3(position, Object()._offset.z);
    Object().MarkMoved();
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    if (sizeDelta == _sizeDelta) return;
    _sizeDelta = sizeDelta;
    Object().MarkMoved();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    // The size goes first because the position uses it. With a pivot of 0.5, offsets 10 and 110
    // give a size of 100 and a position of 60.
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + _sizeDelta * _pivot);
}

Vec2 RectTransform::Size() const {
    // Equal anchors span nothing, which saves the climb through the parents.
    if (_anchorMin == _anchorMax) return _sizeDelta;
    // Under a parent 800 wide, anchors 0 and 1 with a size delta of -20 give 780.
    return ParentRect().Size() * (_anchorMax - _anchorMin) + _sizeDelta;
}

void RectTransform::SetSize(Vec2 size) { SetSizeDelta(size - ParentRect().Size() * (_anchorMax - _anchorMin)); }

Rect RectTransform::LocalRect() const {
    const Vec2 size = Size();
    // Puts the pivot at the origin: a width of 100 with pivot 0.25 runs from -25 to 75.
    return {-size.x * _pivot.x, -size.y * _pivot.y, size.x, size.y};
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const Rect rect = LocalRect();
    const auto corner = [this](float x, float y) { return Object().LocalToWorld({x, y, 0}); };
    return {corner(rect.x, rect.y), corner(rect.x, rect.Max().y), corner(rect.Max().x, rect.Max().y),
            corner(rect.Max().x, rect.y)};
}

Rect RectTransform::ParentRect() const {
    const SceneObject* parent = Object().Parent();
    return parent && parent->Rectangle() ? parent->Rectangle()->LocalRect() : Rect{};
}

Vec2 RectTransform::AnchorPoint() const {
    const Rect parent = ParentRect();
    // The pivot picks the point between the anchors: 0.2 and 0.6 with pivot 0.5 give 0.4 of the
    // parent's size.
    return parent.Min() + parent.Size() * glm::mix(_anchorMin, _anchorMax, _pivot);
}

}  // namespace Vorn
