/*
 * Puts the desktop's versions of the platform services into the Runtime, where the game finds them
 * by interface. It is one step of the Application's constructor.
 */
#include "app/DesktopServices.h"

#include "game/desktop/WindowScreens.h"
#include "platform/Folders.h"
#include "platform/desktop/services/DesktopAds.h"
#include "platform/desktop/services/DesktopAnalytics.h"
#include "platform/desktop/services/DesktopGallery.h"
#include "platform/desktop/services/DesktopGamesService.h"
#include "platform/desktop/services/DesktopNotifications.h"
#include "platform/desktop/services/DesktopShareSheet.h"
#include "platform/services/TrackingConsent.h"

namespace Vorn {

// Folders must be provided before this is called. Analytics, games and reminders each keep a file
// of their own in the data folder, so a run with another data folder shares none of them.
void ProvideDesktopServices() {
    const std::filesystem::path& data = Folders::Instance().Data();
    Runtime::Provide<AdService>(std::make_shared<DesktopAds>());
    Runtime::Provide<Analytics>(std::make_shared<DesktopAnalytics>(data / "analytics.jsonl"));
    Runtime::Provide<Gallery>(std::make_shared<DesktopGallery>());
    Runtime::Provide<GamesService>(std::make_shared<DesktopGamesService>(data / "games.json"));
    Runtime::Provide<Notifications>(std::make_shared<DesktopNotifications>(data / "reminders.json"));
    Runtime::Provide<ShareSheet>(std::make_shared<DesktopShareSheet>());
    Runtime::Provide<TrackingConsent>(std::make_shared<TrackingConsent>());

    WindowScreens::RegisterTypes();
    Runtime::Provide<DesktopScreens>(std::make_shared<WindowScreens>());
}

}  // namespace Vorn
