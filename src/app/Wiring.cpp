/*
 * Joins the lower folders to the managers above them and sets off the start-up. WireAndStartUp
 * provides the GameLink and the bundle source, hands over the list of steps and only then makes
 * the GameManager, whose making runs them.
 */
#include "app/Wiring.h"

#include "content/CachedBundleSource.h"
#include "data/OptionDataManager.h"
#include "data/saves/OffLineDataManager.h"
#include "data/tables/CSVDataManager.h"
#include "data/tables/lookups/LanguageUtility.h"
#include "framework/root/GameLink.h"
#include "framework/root/GameManager.h"
#include "framework/root/StartUpSteps.h"
#include "framework/sound/SoundManager.h"
#include "framework/util/TimeUtility.h"
#include "services/LocalNotificationUtility.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/FirebaseLogEvnet.h"
#include "services/games/LoginUtility.h"
#include "startup/LoginManager.h"

namespace Vorn {
namespace {

// Holds no state: each question goes to its manager when it is asked, so a change of language or a
// finished login shows at the next call.
class Link final : public GameLink {
public:
    std::string GetDescription(std::string_view key) const override { return LanguageUtility::GetDescription(key); }
    LanguageType Language() const override { return OptionDataManager::Instance().LanguageType(); }
    bool AreTablesLoaded() const override { return CSVDataManager::Instance().DefaultLoadedDone(); }
    bool IsLoginDone() const override { return LoginManager::Instance().IsLoginProcessSuccess(); }
    void ReportEvent(std::string_view name) override { FirebaseLogEvnet::FirebaseEventLog(name); }
    void ReportScene(std::string_view name) override { AnalyticsManager::Instance().LogCurScene(name); }
};

/// The order matters: loading the options sets the volumes of the sources that the sound makes.
std::vector<Action> StartUpOrder() {
    // Each lambda fetches its manager only when its step runs. Calling Instance() while the list
    // is built would reach all the managers at once, ahead of their turn.
    return {
        LoginUtility::Init,
        [] { SoundManager::Instance().Initialize(); },
        [] { CSVDataManager::Instance().DefaultLoadCSVData(); },
        [] { OptionDataManager::Instance().LoadOptionData(); },
        [] { OffLineDataManager::Instance().LoadOffLineData(); },
        [] { AnalyticsManager::Instance().Init(); },
        TimeUtility::InitTime,
        LocalNotificationUtility::InitNotification,
    };
}

}  // namespace

void WireAndStartUp() {
    Runtime::Provide<GameLink>(std::make_shared<Link>());
    Runtime::Provide<BundleSource>(std::make_shared<CachedBundleSource>());
    // Must be set before the next line, which makes the root that runs them.
    Runtime::Get<StartUpSteps>().steps = StartUpOrder();
    GameManager::Instance();
}

}  // namespace Vorn
