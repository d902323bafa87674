/*
 * Scrolls a label that does not fit its mask, using a clone that follows one loop length behind.
 * Each frame compares the widths of mask and text: a text that fits is put back at 0 and loses its
 * clone, a new width restarts the loop, and otherwise both labels advance.
 */
#include "framework/ui/widgets/TextScrollAnimation.h"

#include <cmath>

#include "engine/core/Time.h"

namespace Vorn::UI {
namespace {

void SetX(const Text& text, float x) {
    text.Rectangle().SetAnchoredPosition({x, text.Rectangle().AnchoredPosition().y});
}

}  // namespace

void TextScrollAnimation::Describe(Type<TextScrollAnimation>& type) {
    using Self = TextScrollAnimation;
    type.Field("_originObject", &Self::_originObject)
        .Field("_currentRectTransform", &Self::_currentRectTransform)
        .Field("direction", &Self::direction)
        .Field("_moveSpeed", &Self::_moveSpeed)
        .Field("_spacingRatio", &Self::_spacingRatio);
}

void TextScrollAnimation::OnUpdate() {
    if (!_currentRectTransform) _currentRectTransform = Object().Rectangle();
    const Vec2 widths(_currentRectTransform->Size().x, _originObject->Rectangle().Size().x);
    // A text exactly as wide as the mask still scrolls.
    if (widths[0] > widths[1]) {
        SetX(*_originObject, 0);
        if (_cloneText) _cloneText->Object().Destroy();
        return;
    }
    if (!_cloneText || widths != _seenWidths) {
        if (!_cloneText) _cloneText = &_originObject->Object().Clone(&Object()).RequireComponent<Text>();
        _seenWidths = widths;
        ResetPositions();
        return;
    }
    // A new text may be exactly as wide as the last.
    if (_cloneText->GetText() != _originObject->GetText()) _cloneText->SetText(_originObject->GetText());
    Advance(*_originObject);
    Advance(*_cloneText);
}

void TextScrollAnimation::ResetPositions() {
    _cloneText->SetText(_originObject->GetText());
    _cloneText->Rectangle().SetSize(_originObject->Rectangle().Size());
    // With a mask of 200, a text of 300 at scale 1 and a ratio of 0.5, this is 100 + 300 = 400.
    // Moving left, the original starts at 0 and the clone at 400.
    limitPositionX = _seenWidths[0] * _spacingRatio + _seenWidths[1] * _originObject->Object().LocalScale().x;
    SetX(*_originObject, 0);
    SetX(*_cloneText, -Direction() * limitPositionX);
}

void TextScrollAnimation::Advance(const Text& text) const {
    const float x = text.Rectangle().AnchoredPosition().x + Time::Delta() * _moveSpeed * Direction();
    // Past the limit on either side, a label goes back to the side it enters from: with a limit of
    // 400, moving left, -401 becomes 400.
    SetX(text, std::abs(x) > limitPositionX ? -Direction() * limitPositionX : x);
}

}  // namespace Vorn::UI
