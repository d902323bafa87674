/*
 * Keeps a screen alive across scenes and checks the back key as each frame starts.
 */
#include "game/desktop/SystemScreen.h"

#include "engine/scene/World.h"
#include "engine/ui/input/Input.h"
#include "framework/popups/TweenAnimationUtility.h"

namespace Vorn {

void SystemScreen::Describe(Type<SystemScreen>& type) {
    type.Field("_window", &SystemScreen::_window).Method("Close", &SystemScreen::Close);
}

void SystemScreen::Close() {
    Object().Destroy();
    // Answers last, because the answer may open another screen, which should find this one already
    // destroyed.
    OnClosed();
}

void SystemScreen::OnCreate() {
    Object().MakePersistent();
    World::Instance().FrameStarting.Connect(this, &SystemScreen::TakeBackKey);
    TweenAnimationUtility::OpenPopUpTween(_window.Get());
}

void SystemScreen::TakeBackKey() {
    if (Input::Instance().TakeBack()) OnBack();
}

}  // namespace Vorn
