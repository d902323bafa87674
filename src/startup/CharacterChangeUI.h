#pragma once

#include <vector>

#include "framework/behaviour/CommonBehaviour.h"

namespace Vorn {

class ParticleSystem;

/// Shows one of several character pictures, drawn at random.
class CharacterChangeUI final : public CommonBehaviour {
public:
    static void Describe(Type<CharacterChangeUI>& type);

    /// An endless task that changes to another picture in the middle of each flash.
    Task ChangeCharacterImage();

private:
    void OnCreate() override;
    void ShowAnother();

    std::vector<Ref<SceneObject>> _characterImageList;
    Ref<ParticleSystem> _characterChangeFlashEffectObject;
    float _characterChangeTime = 2;       // The length of a flash.
    float _characterChangeDelayTime = 2;  // The rest between two.
    int _currentCharacterSpriteIndex = -1;
};

}  // namespace Vorn
