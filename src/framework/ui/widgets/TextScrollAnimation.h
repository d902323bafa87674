#pragma once

#include "engine/ui/graphics/Text.h"

namespace Vorn::UI {

enum class DirectionType { Left, Right };
VORN_ENUM(DirectionType, Left, Right)

/// A marquee: a label that is wider than this object runs through it without end, followed by a copy of itself.
class TextScrollAnimation final : public Component {
public:
    static void Describe(Type<TextScrollAnimation>& type);

    float Direction() const { return direction == DirectionType::Left ? -1 : 1; }

private:
    void OnUpdate() override;
    void ResetPositions();
    void Advance(const Text& text) const;

    Ref<Text> _originObject;
    Ref<RectTransform> _currentRectTransform;  // The mask; the own rectangle unless set.
    DirectionType direction = DirectionType::Left;
    float _moveSpeed = 100;      // Canvas units a second.
    float _spacingRatio = 0.5F;  // The gap between the two, as a part of the mask's width.

    Ref<Text> _cloneText;
    float limitPositionX = 0;
    Vec2 _seenWidths;  // Of the mask and of the text.
};

}  // namespace Vorn::UI
