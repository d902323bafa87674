#pragma once

#include "framework/behaviour/SceneSingleton.h"
#include "game/lists/GridController.h"
#include "game/lists/characters/CharacterScrollInfo.h"

namespace Vorn {

/// The list of characters: the plus card, those that a mission stage lends, and the player's own, newest first.
class CharacterScrollController final
    : public SceneSingleton<CharacterScrollController, GridController<CharacterScrollInfo>> {
public:
    /// Shows the list from its top.
    void LoadData(bool isMission);

    /// True until the plus card is first tapped in this scene.
    bool IsFirstCharacter() const { return _isFirstCharacter; }
    void SetIsFirstCharacter(bool isFirst) { _isFirstCharacter = isFirst; }

private:
    void OnInstanceCreated() override { DisAppearAction(); }

    bool _isFirstCharacter = true;
};

}  // namespace Vorn
