/*
 * Swaps character pictures under cover of a flash. ShowAnother draws an index and activates the
 * object at that place while hiding the others. It runs once at creation, so that a picture is
 * there before the first flash, and then halfway through each flash of the task.
 */
#include "startup/CharacterChangeUI.h"

#include "engine/core/Random.h"
#include "engine/render/sprite/ParticleSystem.h"
#include "framework/util/WaitSecond.h"

namespace Vorn {

void CharacterChangeUI::Describe(Type<CharacterChangeUI>& type) {
    using Self = CharacterChangeUI;
    type.Field("_characterImageList", &Self::_characterImageList)
        .Field("_characterChangeFlashEffectObject", &Self::_characterChangeFlashEffectObject)
        .Field("_characterChangeTime", &Self::_characterChangeTime)
        .Field("_characterChangeDelayTime", &Self::_characterChangeDelayTime);
}

void CharacterChangeUI::OnCreate() { ShowAnother(); }

Task CharacterChangeUI::ChangeCharacterImage() {
    const Ref<ParticleSystem> flash = _characterChangeFlashEffectObject;
    while (!_characterImageList.empty()) {
        flash->Object().SetActive(true);
        flash->Play();
        // With the default times the picture changes 1 second into the flash, and the next flash
        // begins about 2 + 2 = 4 seconds after this one.
        co_await WaitSecond::Get(_characterChangeTime / 2);
        ShowAnother();
        co_await WaitSecond::Get(_characterChangeTime / 2);
        flash->Stop();
        flash->Object().SetActive(false);
        co_await WaitSecond::Get(_characterChangeDelayTime);
    }
}

void CharacterChangeUI::ShowAnother() {
    const auto count = static_cast<int>(_characterImageList.size());
    const int previous = _currentCharacterSpriteIndex;
    // Draws again until the index differs from the last one. At first previous is -1, so whatever
    // is drawn will do. With a single picture the count test ends the loop, which could otherwise
    // go on for ever.
    do {
        _currentCharacterSpriteIndex = Random::Range(0, count);
    } while (count > 1 && _currentCharacterSpriteIndex == previous);
    for (int index = 0; index < count; ++index) {
        _characterImageList[index]->SetActive(index == _currentCharacterSpriteIndex);
    }
}

}  // namespace Vorn
