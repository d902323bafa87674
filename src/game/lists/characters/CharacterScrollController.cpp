/*
 * Builds the card entries from the stage and the saves, then hands them to the grid.
 */
#include "game/lists/characters/CharacterScrollController.h"

#include "data/GlobalValueUtility.h"
#include "data/saves/OffLineDataManager.h"

namespace Vorn {

void CharacterScrollController::LoadData(bool isMission) {
    std::vector<CharacterScrollInfo> cards{{CharacterScrollType::Plus, -1}};
    if (const auto stage = GlobalValueUtility::CurrentStagePresetData(); isMission && stage) {
        // Lent cards store positions, own cards stored indexes: two lent and own 7 and 4 give -1,
        // 0, 1, 7, 4.
        for (int position = 0; position < std::ssize(stage->StageCharacterList); ++position)
            cards.push_back({CharacterScrollType::MissionCharacter, position});
    }
    for (const LocalCharacter& character : OffLineDataManager::Instance().CharacterInfo().CharacterList)
        cards.push_back({CharacterScrollType::Character, character.CharacterIndex});
    AppearAction();
    SetEntries(cards, 3);
}

}  // namespace Vorn
