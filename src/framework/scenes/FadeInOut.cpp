/*
 * Animates the alpha of a covering image between 1 and 0, with one tween shared by both
 * directions. Fade cancels the running tween, starts a new one and hooks the scene's start and end
 * lists to it.
 */
#include "framework/scenes/FadeInOut.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/graphics/Image.h"

namespace Vorn {

void FadeInOut::Describe(Type<FadeInOut>& type) {
    type.Field("_fadeImage", &FadeInOut::_fadeImage)
        .Field("_fadeDurationTime", &FadeInOut::_fadeDurationTime)
        .Field("_defaultColor", &FadeInOut::_defaultColor)
        .Field("_fadeInStart", &FadeInOut::_fadeInStart)
        .Field("_fadeInEnd", &FadeInOut::_fadeInEnd)
        .Field("_fadeOutStart", &FadeInOut::_fadeOutStart)
        .Field("_fadeOutEnd", &FadeInOut::_fadeOutEnd)
        .Method("FadeIn", &FadeInOut::FadeIn)
        .Method("FadeOut", &FadeInOut::FadeOut);
}

void FadeInOut::OnInstanceCreated() { _fadeImage->SetColor(_defaultColor); }

void FadeInOut::FadeIn() { Fade(true); }
void FadeInOut::FadeOut() { Fade(false); }

void FadeInOut::Fade(bool fadeIn) {
    const auto start = [this, fadeIn] {
        _fadeImage->SetEnabled(true);
        (fadeIn ? _fadeInStart : _fadeOutStart).Execute();
    };
    const auto end = [this, fadeIn] {
        // After a fade-out the image stays enabled, since it has to keep covering the scene.
        if (fadeIn) _fadeImage->SetEnabled(false);
        (fadeIn ? _fadeInEnd : _fadeOutEnd).Execute();
        _isFade = _fade.IsRunning();  // The list may have started the next fade.
    };
    // Fading in uncovers the scene, so the image goes from alpha 1 to 0; fading out goes from 0 to
    // 1.
    const float from = fadeIn ? 1 : 0;
    _fade.Cancel();
    // The tween ends with this component, which both callbacks capture by pointer.
    _fade = Tweens::Alpha(_fadeImage->Object(), 1 - from, _fadeDurationTime).From(from).EndWith(this);
    _fade.OnStart(start).OnComplete(end);
    _isFade = true;
}

}  // namespace Vorn
