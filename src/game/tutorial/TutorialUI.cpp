/*
 * Draws the overlay from a shade, a glow and a parent that holds the lit copy. SetParent and
 * Unlight are opposites and switch all three together, while the guide hand is shown and hidden
 * separately by the caller.
 */
#include "game/tutorial/TutorialUI.h"

#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/canvas/CanvasGroup.h"

namespace Vorn {

namespace {

constexpr float FadeSeconds = 0.15F;

void SetShown(SceneObject& object, bool shown) {
    auto& group = object.RequireComponent<CanvasGroup>();
    group.SetAlpha(shown ? 1 : 0);
    group.SetBlocksTouches(shown);
}

}  // namespace

void TutorialUI::Describe(Type<TutorialUI>& type) {
    type.Field("_group", &TutorialUI::_group)
        .Field("_blocker", &TutorialUI::_blocker)
        .Field("_shade", &TutorialUI::_shade)
        .Field("_glow", &TutorialUI::_glow)
        .Field("_parent", &TutorialUI::_parent)
        .Field("_guideObj", &TutorialUI::_guideObj)
        .Field("_shadeAlpha", &TutorialUI::_shadeAlpha);
}

void TutorialUI::SetParent(SceneObject& obj, Vec3 pos) {
    RectTransform& rectangle = obj.RequireComponent<RectTransform>();
    // Read before the move and written back after it, so that the control keeps its size under the
    // new parent.
    const Vec2 size = rectangle.Size();
    obj.SetParent(_parent.Get());
    rectangle.SetSize(size);
    obj.SetLocalScale(Vec3(1));
    obj.SetWorldPosition(pos);
    SetShown(*_parent, true);

    _glow->SetSize(size);
    // The glow goes to the middle of the rectangle, which differs from the object's position
    // unless the pivot is central. A 100 by 100 rectangle with its pivot in the lower left corner
    // has its centre at (50, 50).
    _glow->Object().SetWorldPosition(obj.LocalToWorld(Vec3(rectangle.LocalRect().Center(), 0)));
    _glow->Object().SetActive(true);
    FadeShade(_shadeAlpha);
}

void TutorialUI::Unlight() {
    SetShown(*_parent, false);
    _glow->Object().SetActive(false);
    FadeShade(0);
}

void TutorialUI::SetGuidePosition(Vec3 pos, Vec2 offset, bool leftHand) {
    SetGuideHand(true);
    _guideObj->SetWorldPosition(pos);
    // The offset is in local units, so the world position must be set first and read back as a
    // local one.
    _guideObj->SetLocalPosition(Vec3(Vec2(_guideObj->LocalPosition()) + offset, 0));
    _guideObj->SetLocalScale({leftHand ? -1 : 1, 1, 0});
}

void TutorialUI::FadeShade(float alpha) {
    // A fade still under way is stopped first, so that two tweens never drive the same alpha.
    _fade.Cancel();
    _fade = Tweens::Alpha(*_shade, alpha, FadeSeconds);
}

}  // namespace Vorn
