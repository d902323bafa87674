#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace Vorn {

/// Gives an object a rectangle that follows its parent's. The anchors are fractions of the parent's rectangle; the
/// size is the span between them plus the size delta; the pivot, a fraction of the own size, is the object's origin
/// and lies at the anchored position from the anchors. Nothing needs laying out: every answer is current.
class RectTransform final : public Component {
public:
    static void Describe(Type<RectTransform>& type);

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);

    /// The lower left corner from the lower left anchor, and the upper right one from its anchor. Setting one leaves
    /// the other corner where it is.
    Vec2 OffsetMin() const { return AnchoredPosition() - _sizeDelta * _pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
    void SetOffsetMin(Vec2 offset) { SetOffsets(offset, OffsetMax()); }
    void SetOffsetMax(Vec2 offset) { SetOffsets(OffsetMin(), offset); }
    void SetOffsets(Vec2 min, Vec2 max);

    Vec2 Size() const;
    /// Gives it this size with the anchors it has.
    void SetSize(Vec2 size);
    /// In the object's own coordinates.
    Rect LocalRect() const;
    /// Lower left, upper left, upper right, lower right.
    std::array<Vec3, 4> WorldCorners() const;

private:
    friend class SceneObject;

    Rect ParentRect() const;
    Vec2 AnchorPoint() const;

    Vec2 _anchorMin{0.5F};
    Vec2 _anchorMax{0.5F};
    Vec2 _pivot{0.5F};
    Vec2 _sizeDelta{100};
};

}  // namespace Vorn
