/*
 * Pairs the badges below the screen with the achievements by position, the first badge with number
 * 1, the second with 2, and lets each draw its own state.
 */
#include "game/desktop/AchievementsScreen.h"

#include "data/tables/lookups/LanguageUtility.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "services/games/SocialToolUtility.h"

namespace Vorn {

void AchievementBadge::Describe(Type<AchievementBadge>& type) {
    using Self = AchievementBadge;
    type.Field("_label", &Self::_label)
        .Field("_earned", &Self::_earned)
        .Field("_locked", &Self::_locked)
        .Field("_bar", &Self::_bar);
}

void AchievementBadge::Show(std::int64_t needed, std::int64_t made, bool earned) {
    _label->SetText(LanguageUtility::GetDescriptionFormat("ACHIEVEMENT_CREATE_CHARACTER", needed));
    _earned->SetActive(earned);
    _locked->SetActive(!earned);
    // An unearned badge with 30 made of 120 needed fills a quarter of its bar.
    _bar->SetFillAmount(earned ? 1 : static_cast<float>(made) / static_cast<float>(needed));
}

void AchievementsScreen::Show(const std::map<std::string, double>& progress, std::int64_t bestScore) {
    int step = 0;
    for (AchievementBadge* badge : Object().GetComponentsInChildren<AchievementBadge>()) {
        const auto* info = SocialToolUtility::GetAchievementCountInfo(static_cast<AchievementType>(++step));
        badge->Object().SetActive(info != nullptr);
        if (!info) continue;
        const auto reported = progress.find(info->AchievementID);
        // Only a reported 100 per cent earns the medal. An id missing from the map counts as
        // unearned, even if the score has reached the count.
        badge->Show(info->Count, bestScore, reported != progress.end() && reported->second >= 100);
    }
}

}  // namespace Vorn
