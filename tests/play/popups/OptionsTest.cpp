/*
 * Plays through the settings popup with scripted taps and checks what the player would notice:
 * switches that outlast a restart, reminders that follow their switch, the list of languages and
 * the question before leaving. ReachMain comes before Open, which waits for the options button of
 * the main screen. Choose needs the popup to be open already. PlaceThings leaves something in the
 * room, so that a reload shows up as a count of zero.
 */
#include "data/OptionDataManager.h"
#include "data/tables/lookups/LanguageUtility.h"
#include "play/harness/MainScreenTest.h"

namespace Vorn {
namespace {

class OptionsTest : public MainScreenTest {
protected:
    void Open() { Play("until @OnClickOptionBtn\ntap @OnClickOptionBtn\nwait 0.5"); }

    void Choose(LanguageType language, std::string_view answer) {
        Play(fmt::format("tap Language\ntap {}\nwait 0.5\ntap {}\nwait 0.5", EnumName(language), answer));
    }

    void PlaceThings() {
        Play(R"(tap @OnClickCharacterBtn
                tap Decoration_3DTab
                tap @OnClickItem 1
                tap Decoration_2DTab
                tap @OnClickItem 1
                frames 2)");
        EXPECT_EQ(Things().ObjectItemCount(), 2);
        EXPECT_EQ(Flats().UIItemCount(), 1);
    }
};

TEST_F(OptionsTest, SwitchesAreKeptAndRemindersFollowTheirs) {
    ReachMain();
    Open();
    // Sound is switched off and on again, so music and reminders are what differs when the restart
    // comes.
    Play("tap MusicIsOn\ntap SoundsIsOn\ntap SoundsIsOff\ntap RemindersIsOn");
    // With reminders off, the jump past seven in the evening brings nothing. The later jump, with
    // them on again, does bring a notification.
    Play("clock 2027-01-06T19:00:01\nwait 2");
    EXPECT_THAT(Game().Answers().notified, IsEmpty());

    Play("restart");
    ReachMain();
    Play("until ThankYou\ntap ThankYou");
    Open();
    EXPECT_EQ(OptionDataManager::Instance().BGMVolume(), 0);
    Play("tap MusicIsOff\nuntil SoundsIsOn 0\ntap RemindersIsOff\ntap @OnClickClose");
    EXPECT_THAT(Popups(), ElementsAre("ThumbnailUI"));
    EXPECT_EQ(OptionDataManager::Instance().BGMVolume(), 1);
    EXPECT_EQ(Events().back(), "main_pop_setting_btn_noti_on");
    Play("clock 2027-01-09T19:00:01\nwait 2");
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

    // The second round starts from Korean, so the reload and the placing are also tried when the
    // game leaves a language chosen here.
    for (const LanguageType language : {LanguageType::Korean, LanguageType::Thai}) {
        Choose(language, "@ClickConfirmBtn");
        Play("until @OnClickCharacterBtn\nwait 1");
        EXPECT_EQ(Things().ObjectItemCount(), 0);
        PlaceThings();
        Open();
        EXPECT_THAT(Texts(), Contains(LanguageUtility::GetDescription("OPTION_TITLE", language)));
    }
}

TEST_F(OptionsTest, LeavingAsksFirst) {
    ReachMain();
    Open();
    // The two steps back go from the question to the bare main screen, and the game runs on.
    Play("tap Quit\nwait 0.5\nback\nwait 0.5\nback\nwait 0.5");
    EXPECT_THAT(Popups(), ElementsAre("ThumbnailUI"));
    Open();
    Play("tap Quit\nwait 0.5\ntap @ClickConfirmBtn");
    EXPECT_FALSE(Game().IsRunning());
}

}  // namespace
}  // namespace Vorn
