#pragma once

#include "engine/tween/Tween.h"
#include "framework/behaviour/SceneSingleton.h"
#include "framework/events/EventDelegateList.h"

namespace Vorn {

class Image;

/// Fades a full-screen image away or in, in game time, and runs the scene's callbacks at each end of the fade.
class FadeInOut final : public SceneSingleton<FadeInOut, Component> {
public:
    static void Describe(Type<FadeInOut>& type);

    /// Uncovers the scene. A fade that is still running is dropped, with its end list.
    void FadeIn();
    /// Covers the scene, and leaves it covered.
    void FadeOut();
    /// True from the call until the end list has run.
    bool IsFade() const { return _isFade; }
    float FadeDurationTime() const { return _fadeDurationTime; }

private:
    void OnInstanceCreated() override;
    void Fade(bool fadeIn);

    Ref<Image> _fadeImage;
    float _fadeDurationTime = 2;
    Color _defaultColor = Color::Black();
    EventDelegateList _fadeInStart;
    EventDelegateList _fadeInEnd;
    EventDelegateList _fadeOutStart;
    EventDelegateList _fadeOutEnd;
    Tween _fade;
    bool _isFade = false;
};

}  // namespace Vorn
