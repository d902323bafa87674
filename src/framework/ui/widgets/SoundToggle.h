#pragma once

#include "engine/ui/controls/Toggle.h"
#include "framework/sound/FXSound.h"

namespace Vorn::UI {

/// What the game's two toggles share: their sounds, and whether they come on when they are shown.
class SoundToggle : public Toggle {
public:
    static void Describe(Type<SoundToggle>& type);

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    bool isOnDefault = false;
    FXSound hoverSound = FXSound::None;
    FXSound clickSound = FXSound::None;
    float hoverSoundVolume = 1;
    float clickSoundVolume = 1;
};

}  // namespace Vorn::UI
