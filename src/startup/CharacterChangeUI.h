#pragma once

#include <vector>

#include "framework/behaviour/CommonBehaviour.h"

namespace Vorn {

class ParticleSystem;

/// Shows one of several character pictures, drawn at random, and from its first frame on changes to another in the
/// middle of a flash, again and again.
class CharacterChangeUI final : public CommonBehaviour {
public:
    static void Describe(Type<CharacterChangeUI>& type);

    /// The endless task of the changes, which the first frame starts.
    Task ChangeCharacterImage();

private:
    void OnCreate() override;
    void OnStart() override { StartTask(ChangeCharacterImage()); }
    void ShowAnother();

    std::vector<Ref<SceneObject>> _characterImageList;
    Ref<ParticleSystem> _characterChangeFlashEffectObject;
    float _characterChangeTime = 2;       // The length of a flash.
    float _characterChangeDelayTime = 2;  // The rest between two.
    int _currentCharacterSpriteIndex = -1;
};

}  // namespace Vorn
