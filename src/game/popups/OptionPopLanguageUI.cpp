/*
 * Fills one entry of the language list and marks it when its language is the selected one.
 * SetLanguageUI stores the entry's own language and then calls SetSelect, which compares against
 * that stored value and can be called again alone when the selection moves.
 */
#include "game/popups/OptionPopLanguageUI.h"

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"

namespace Vorn {

void OptionPopLanguageUI::Describe(Type<OptionPopLanguageUI>& type) {
    type.Field("_languageImage", &OptionPopLanguageUI::_languageImage)
        .Field("_selectObject", &OptionPopLanguageUI::_selectObject)
        .Field("_selectButton", &OptionPopLanguageUI::_selectButton)
        .Field("CurrentLanguageType", &OptionPopLanguageUI::_languageType);
}

void OptionPopLanguageUI::SetLanguageUI(LanguageType type, LanguageType selectLanguageType,
                                        Asset<Sprite> languageSprite) {
    _languageType = type;
    _languageImage->SetSprite(std::move(languageSprite));
    Object().SetName(std::string(EnumName(type)));
    SetSelect(selectLanguageType);
}

// The mark and the button are opposites: the entry whose language equals the argument shows its
// mark and ignores clicks.
void OptionPopLanguageUI::SetSelect(LanguageType selectLanguageType) {
    _selectObject->SetActive(_languageType == selectLanguageType);
    _selectButton->SetInteractable(_languageType != selectLanguageType);
}

}  // namespace Vorn
