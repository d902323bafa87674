/*
 * Writes the best score, with its thousands separated, into the single text field that the screen
 * adds to its base.
 */
#include "game/desktop/LeaderboardScreen.h"

#include "data/tables/lookups/LanguageUtility.h"
#include "engine/ui/graphics/Text.h"

namespace Vorn {

void LeaderboardScreen::Describe(Type<LeaderboardScreen>& type) {
    type.Base<SystemScreen>().Field("_score", &LeaderboardScreen::_score);
}

void LeaderboardScreen::Show(std::int64_t bestScore) {
    _score->SetText(LanguageUtility::WithThousandsSeparators(bestScore));
}

}  // namespace Vorn
