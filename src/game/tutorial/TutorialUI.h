#pragma once

#include "engine/tween/Tween.h"
#include "framework/behaviour/CommonBehaviour.h"

namespace Vorn {

/// The tutorial's overlay. It takes every touch but those on the one lit control, which it shows over a darkened
/// screen.
class TutorialUI final : public CommonBehaviour {
public:
    static void Describe(Type<TutorialUI>& type);

    void OpenTutorial() { _group->SetActive(true); }
    void CloseTutorial() { _group->SetActive(false); }
    /// While it does not block, touches reach whatever lies below.
    void SetBlocking(bool blocking) { _blocker->SetActive(blocking); }

    /// Lights `obj` at that world position, and darkens the rest of the screen.
    void SetParent(SceneObject& obj, Vec3 pos);
    /// Lifts the shade, and hides what was lit from sight and touch. It stays active.
    void Unlight();

    void SetGuideHand(bool isActive) { _guideObj->SetActive(isActive); }
    /// Shows the hand `offset` canvas units from the world position `pos`.
    void SetGuidePosition(Vec3 pos, Vec2 offset, bool leftHand = false);

private:
    void FadeShade(float alpha);

    Ref<SceneObject> _group;
    Ref<SceneObject> _blocker;
    Ref<SceneObject> _shade;
    Ref<RectTransform> _glow;  // Takes the lit control's rectangle.
    Ref<SceneObject> _parent;  // Has a CanvasGroup.
    Ref<SceneObject> _guideObj;
    float _shadeAlpha = 0.5F;

    Tween _fade;
};

}  // namespace Vorn
