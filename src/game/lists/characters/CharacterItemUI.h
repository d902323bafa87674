#pragma once

#include <optional>

#include "engine/assets/Assets.h"
#include "game/lists/GridSlot.h"
#include "game/lists/characters/CharacterScrollInfo.h"

namespace Vorn {

class Image;
class Sprite;

/// A card of the character list: it starts a new character, or places, edits and deletes the one it shows. What a tap
/// starts does not depend on the card afterwards, which may by then show another character or be gone.
class CharacterItemUI final : public GridSlot {
public:
    static void Describe(Type<CharacterItemUI>& type);

    const std::optional<CharacterScrollInfo>& CharacterInfo() const { return _characterInfo; }
    /// Without an entry the card hides.
    void SetCharacterItem(std::optional<CharacterScrollInfo> info);
    void RefreshCharacterItem() { SetCharacterItem(_characterInfo); }
    /// Hides editing and deleting until it is next given an entry.
    void HideCornerButtons() {
        _deleteIconImage->SetActive(false);
        _changeconImage->SetActive(false);
    }

    void OnClickCharacterPlusBtn();
    void OnClickCharacterBtn();
    void OnClickChangeCharacterBtn();
    void OnClickCharacterDeleteBtn();

    /// Counts a new character towards the offers, and lets each open in turn if it is due.
    static Task CheckPopUpProcess();

private:
    Ref<SceneObject> _plusUIGroup;
    Ref<SceneObject> _characterUIGroup;
    Ref<Image> _characterImage;
    Ref<SceneObject> _deleteIconImage;
    Ref<SceneObject> _changeconImage;
    Ref<SceneObject> _missionPickImage;
    Ref<SceneObject> _missionDisableGroup;
    Ref<Image> _bg;
    Asset<Sprite> _defaultBGSprite;
    Asset<Sprite> _missionPickBGSprite;

    std::optional<CharacterScrollInfo> _characterInfo;
};

}  // namespace Vorn
