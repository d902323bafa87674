/*
 * Draws one tab through the button, images and objects it refers to. Show sets what the tab stands
 * for and SetChosen sets whether it is lit, and neither touches what the other sets.
 */
#include "game/menu/IconTab.h"

#include "engine/ui/controls/Button.h"

namespace Vorn {

void IconTab::Describe(Type<IconTab>& type) {
    type.Field("_button", &IconTab::_button)
        .Field("_normalIcon", &IconTab::_normalIcon)
        .Field("_chosenIcon", &IconTab::_chosenIcon)
        .Field("_chosenGroup", &IconTab::_chosenGroup)
        .Field("_newImage", &IconTab::_newImage);
}

void IconTab::Show(std::string_view category, Asset<Sprite> normalIcon, Asset<Sprite> chosenIcon,
                   bool holdsNewItem) const {
    // The view is copied into a string first, because a string_view cannot be joined to a literal
    // with +.
    _button->Object().SetName(std::string(category) + "Tab");
    _normalIcon->SetSprite(std::move(normalIcon));
    _chosenIcon->SetSprite(std::move(chosenIcon));
    _newImage->SetActive(holdsNewItem);
}

void IconTab::SetChosen(bool chosen) const {
    _button->SetInteractable(!chosen);
    _chosenGroup->SetActive(chosen);
}

}  // namespace Vorn
