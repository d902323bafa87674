#pragma once

#include "engine/scene/Component.h"

namespace Vorn {

/// Expand keeps the whole reference area in view; Shrink shows nothing beyond it.
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };
VORN_ENUM(ScreenMatchMode, MatchWidthOrHeight, Expand, Shrink)

/// Says how many units the root canvas on its object spans. A canvas without one expands from 720 x 1280.
class CanvasScaler final : public Component {
public:
    static void Describe(Type<CanvasScaler>& type);

    Vec2 ReferenceResolution() const { return _reference; }
    /// The canvas follows when it is next laid out.
    void SetReferenceResolution(Vec2 reference) { _reference = reference; }
    ScreenMatchMode MatchMode() const { return _mode; }
    /// 0 keeps the reference's width and 1 its height.
    float MatchWidthOrHeight() const { return _match; }
    /// The canvas follows at once.
    void SetMatch(ScreenMatchMode mode, float matchWidthOrHeight);

    /// Pixels to a canvas unit on a target of that size.
    float ScaleFactor(Vec2 targetSize) const;

private:
    Vec2 _reference{720, 1280};
    ScreenMatchMode _mode = ScreenMatchMode::Expand;
    float _match = 0;
};

}  // namespace Vorn
