/*
 * Puts the save question for the character in the editor, and ties each answer to its event and
 * its follow-up.
 */
#include "game/lists/characters/CharacterSaveQuestion.h"

#include <string>

#include "data/saves/OffLineDataManager.h"
#include "framework/util/ConstantUtility.h"
#include "game/avatar/DecorationCharacterController.h"
#include "game/lists/GenderEventName.h"
#include "services/Notice.h"
#include "services/analytics/FirebaseLogEvnet.h"

namespace Vorn::CharacterSaveQuestion {

bool HasManyCharacters() {
    return std::ssize(OffLineDataManager::Instance().CharacterInfo().CharacterList) >=
           ConstantUtility::AD_CHARACTER_COUNT;
}

void Ask(const Tracked* owner, Action confirmed, Action cancelled) {
    // The count and the gender are taken before asking, so the reported event matches the wording
    // that was shown, even if saving adds a character.
    const bool many = HasManyCharacters();
    const Gender gender = DecorationCharacterController::Instance()->GetCurrentGender();
    const auto confirm = [=] {
        FirebaseLogEvnet::FirebaseEventLog(GenderEventName("character_save", gender, many ? "adsave" : "save"));
        DecorationCharacterController::Instance()->SaveCharacter();
        // `confirmed` may be empty when nothing is to follow the save; `cancelled` is called
        // without such a test.
        if (confirmed) confirmed();
    };
    const auto cancel = [=] {
        FirebaseLogEvnet::FirebaseEventLog(GenderEventName("character_save", gender, many ? "adcancel" : "cancel"));
        cancelled();
    };
    Notice::Ask(owner, many ? "CHARACTER_MSG_SAVE_AD" : "CHARACTER_MSG_SAVE", confirm, cancel);
}

}  // namespace Vorn::CharacterSaveQuestion
