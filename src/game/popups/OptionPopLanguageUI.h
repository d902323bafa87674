#pragma once

#include "engine/render/sprite/Sprite.h"
#include "framework/behaviour/CommonBehaviour.h"
#include "framework/root/LanguageType.h"

namespace Vorn {

class Button;
class Image;

/// One entry of the settings' list of languages. The current language is marked and cannot be chosen.
class OptionPopLanguageUI final : public CommonBehaviour {
public:
    static void Describe(Type<OptionPopLanguageUI>& type);

    LanguageType CurrentLanguageType() const { return _languageType; }
    void SetLanguageUI(LanguageType type, LanguageType selectLanguageType, Asset<Sprite> languageSprite);
    void SetSelect(LanguageType selectLanguageType);

private:
    Ref<Image> _languageImage;
    Ref<SceneObject> _selectObject;
    Ref<Button> _selectButton;
    LanguageType _languageType{};
};

}  // namespace Vorn
