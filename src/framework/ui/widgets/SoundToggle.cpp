/*
 * Adds sounds to a toggle's pointer handling: each handler lets the base toggle react first and
 * then plays its own sound at its own volume. The default-on flag is only stored here; a derived
 * class has to act on it.
 */
#include "framework/ui/widgets/SoundToggle.h"

#include "framework/sound/SoundManager.h"

namespace Vorn::UI {

void SoundToggle::Describe(Type<SoundToggle>& type) {
    type.Base<Toggle>()
        .Field("isOnDefault", &SoundToggle::isOnDefault)
        .Field("hoverSound", &SoundToggle::hoverSound)
        .Field("clickSound", &SoundToggle::clickSound)
        .Field("hoverSoundVolume", &SoundToggle::hoverSoundVolume)
        .Field("clickSoundVolume", &SoundToggle::clickSoundVolume);
}

void SoundToggle::OnPointerEnter(const PointerEvent& event) {
    Toggle::OnPointerEnter(event);
    SoundManager::Instance().Play(hoverSound, hoverSoundVolume);
}

void SoundToggle::OnPointerClick(const PointerEvent& event) {
    Toggle::OnPointerClick(event);
    SoundManager::Instance().Play(clickSound, clickSoundVolume);
}

}  // namespace Vorn::UI
