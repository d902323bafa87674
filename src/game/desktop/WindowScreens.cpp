/*
 * Keeps at most one system screen open. Each Show method lets Open build the screen from its
 * template and then fills it. RegisterTypes has to run before the first of them, since the
 * templates are built from the components it adds.
 */
#include "game/desktop/WindowScreens.h"

#include "data/tables/lookups/LanguageUtility.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Prefab.h"
#include "game/desktop/AchievementsScreen.h"
#include "game/desktop/CropFrame.h"
#include "game/desktop/LeaderboardScreen.h"
#include "game/desktop/PickerGrid.h"
#include "game/desktop/PickerScreen.h"
#include "game/desktop/PromotionScreen.h"
#include "game/desktop/ShareScreen.h"

namespace Vorn {

void WindowScreens::RegisterTypes() {
    ComponentTypes::Instance()
        .Add<AchievementBadge, AchievementsScreen, CropFrame, LeaderboardScreen, PickerGrid, PickerRow, PickerScreen,
             PickerTile, PromotionScreen, ShareScreen>();
}

// Closing a screen destroys it, which empties _open, and then runs its callback. That callback may
// come back here and set _open again, so the check is a loop and not a single test.
template <class T>
T& WindowScreens::Open(const char* name) {
    while (_open) _open->Close();  // Its answer may open yet another.
    // "Picker", for example, loads Prefabs/Desktop/Picker.
    const auto prefab = Assets::Instance().Require<Prefab>(std::string("Prefabs/Desktop/") + name);
    T& screen = prefab->Instantiate().template RequireComponent<T>();
    _open = &screen;
    return screen;
}

std::string WindowScreens::TextOf(std::string_view key) const { return LanguageUtility::GetDescription(key); }

void WindowScreens::ShowPromotion(std::function<void(bool)> closed) {
    Open<PromotionScreen>("Promotion").Show(std::move(closed));
}

void WindowScreens::ShowAchievements(const std::map<std::string, double>& progress, std::int64_t bestScore) {
    Open<AchievementsScreen>("Achievements").Show(progress, bestScore);
}

void WindowScreens::ShowLeaderboard(std::int64_t bestScore) { Open<LeaderboardScreen>("Leaderboard").Show(bestScore); }

void WindowScreens::ShowShareSheet(const SharedPicture& picture) { Open<ShareScreen>("Share").Show(picture); }

void WindowScreens::ShowPicker(const std::filesystem::path& folder, bool cropSquare, Chosen chosen) {
    Open<PickerScreen>("Picker").Show(folder, cropSquare, std::move(chosen));
}

}  // namespace Vorn
