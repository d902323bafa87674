#include "data/OptionDataManager.h"
#include "data/tables/lookups/LanguageUtility.h"
#include "game/room/DecorationObjectListController.h"
#include "game/room/DecorationUIListController.h"
#include "play/harness/PlayTest.h"

namespace Vorn {
namespace {

class OptionsTest : public PlayTest {
protected:
    void Open() { Play("until @OnClickOptionBtn \n tap @OnClickOptionBtn \n wait 0.5"); }

    void Choose(LanguageType language, std::string_view answer) {
        Play(fmt::format("tap Language \n tap {} \n wait 0.5 \n tap {} \n wait 0.5", EnumName(language), answer));
    }

    void PlaceThings() {
        Play(R"(tap @OnClickCharacterBtn
                tap Decoration_3DTab
                tap @OnClickItem 1
                tap Decoration_2DTab
                tap @OnClickItem 1
                frames 2)");
        EXPECT_EQ(DecorationObjectListController::Instance()->ObjectItemCount(), 2);
        EXPECT_EQ(DecorationUIListController::Instance()->UIItemCount(), 1);
    }
};

TEST_F(OptionsTest, SwitchesAreKeptAndRemindersFollowTheirs) {
    ReachMain();
    Open();
    Play("tap MusicIsOn \n tap SoundsIsOn \n tap SoundsIsOff \n tap RemindersIsOn");
    Play("clock 2027-01-06T19:00:01 \n wait 2");
    EXPECT_THAT(Game().Answers().notified, IsEmpty());

    Play("restart");
    ReachMain();
    Play("until ThankYou \n tap ThankYou");
    Open();
    EXPECT_EQ(OptionDataManager::Instance().BGMVolume(), 0);
    Play("until MusicIsOff 0 \n until SoundsIsOn 0 \n tap RemindersIsOff");
    EXPECT_EQ(Events().back(), "main_pop_setting_btn_noti_on");
    Play("clock 2027-01-09T19:00:01 \n wait 2");
    EXPECT_THAT(Game().Answers().notified, Not(IsEmpty()));
}

TEST_F(OptionsTest, EveryLanguageCanBeChosenAndPlacingWorksAfterTheReload) {
    ReachMain();
    PlaceThings();
    Open();
    Choose(LanguageType::German, "@ClickCancelBtn");
    EXPECT_THAT(Texts(), Contains("Settings"));
    Play("tap Language");
    EXPECT_EQ(Reachable("@OnClickSelectLanguage"), 14U) << "all but the current one";
    Play("tap Languages");

    for (const LanguageType language : {LanguageType::Korean, LanguageType::Thai}) {
        Choose(language, "@ClickConfirmBtn");
        Play("until @OnClickCharacterBtn \n wait 1");
        EXPECT_EQ(DecorationObjectListController::Instance()->ObjectItemCount(), 0);
        PlaceThings();
        Open();
        EXPECT_THAT(Texts(), Contains(LanguageUtility::GetDescription("OPTION_TITLE", language)));
    }
}

TEST_F(OptionsTest, LeavingAsksFirst) {
    ReachMain();
    Open();
    Play("tap Quit \n wait 0.5 \n back \n wait 0.5 \n back \n wait 0.5");
    EXPECT_THAT(Popups(), ElementsAre("ThumbnailUI"));
    Open();
    Play("tap Quit \n wait 0.5 \n tap @ClickConfirmBtn");
    EXPECT_FALSE(Game().IsRunning());
}

}  // namespace
}  // namespace Vorn
