/*
 * Walks through the title, the room, the offers, the page and a stage once for each of fifteen
 * languages and looks for texts that do not fit, break badly or were left unfilled. Read is the
 * one place that checks; the other helpers bring up a screen and hand over to it, and use Play
 * where they merely move on. They run in a fixed order, each starting from the screen the one
 * before it left.
 */
#include "data/OptionDataManager.h"
#include "data/tables/CSVDataManager.h"
#include "data/tables/lookups/LanguageUtility.h"
#include "data/tables/lookups/LocalPushRewardUtility.h"
#include "engine/ui/ScreenQuery.h"
#include "framework/ui/message/MessageBoxUtility.h"
#include "game/popups/ADPackagePop.h"
#include "game/popups/AppRecommendPop.h"
#include "game/popups/PushRewardPop.h"
#include "game/popups/ReviewPop.h"
#include "play/mission/MissionTest.h"

namespace Vorn {
namespace {

/// A word in capitals with an underscore, as most keys are, or a placeholder that nothing filled.
constexpr const char* Unfinished = "[A-Z]{2}_[A-Z0-9]|[{][0-9][}]";

// The helpers below build on Read, which names the line that called it in each report, as the same
// check runs for many screens.
class LanguagesTest : public MissionTest {
protected:
    /// Plays a script, and then reads the screen.
    void Read(std::string_view script = "", std::source_location where = std::source_location::current()) {
        Play(std::string(script) + "\nwait 0.3", where);
        const testing::ScopedTrace trace(where.file_name(), static_cast<int>(where.line()), script);
        // These failures do not stop the test, so one run reports every text that spills, on this
        // screen and on those after it.
        for (const auto& [path, text] : ScreenQuery::OverflowingTexts()) ADD_FAILURE() << path << " spills " << text;
        for (const auto& [path, text] : ScreenQuery::LonelyLastWords()) ADD_FAILURE() << path << " leaves " << text;
        EXPECT_THAT(Texts(), AllOf(Not(IsEmpty()), Each(Not(testing::ContainsRegex(Unfinished)))));
    }

    void ReadTitle() {
        Read("until Agree");
        Read("tap Agree");
        Read("until Start");
    }

    void ReadRoom() {
        Read("tap SpeechBubbleTab \n frames 2 \n tap @OnClickItem \n frames 2 \n tap Decoration_2DTab");
        Read("tap SaveRoom");
        Read("tap Settings");
        Read("back \n wait 0.3 \n tap Trophies \n tap Achievements");
        Read("back \n wait 0.3 \n tap Trophies \n tap Leaderboard");
        Read("back \n wait 0.3 \n tap Capture");
        Play("back \n wait 0.3");
    }

    void ReadOffers() {
        // The popups are opened by hand, since waiting until each is due would take days and
        // visits in every language.
        ReviewPop::Instance()->OpenePop();
        Read();
        Play("back \n wait 0.3");
        PushRewardPop::Instance()->OpenPop(LocalPushRewardUtility::GetLocalPushDataList().front());
        Read();
        Play("back \n wait 0.3");
        AppRecommendPop::Instance()->OpenPop(1);
        Read();
        Play("back \n wait 0.3");
        ADPackagePop::Instance()->OpenPop(1);
        Read();
        Read("tap Watch \n until PromotionClose");
        Play("tap PromotionClose \n wait 1");
    }

    /// The box is given the longest text there is, whichever screen that is meant for.
    void ReadMessageBox() {
        std::string longest;
        for (const LanguageCSVData& row : CSVDataManager::Tables().LANGUAGE.InUse()) {
            // Up to three placeholders are filled with three digits each, so the text is measured
            // as it would be shown. Length is counted in bytes, and of equals the first is kept.
            const std::string text = LanguageUtility::GetDescriptionFormat(row.Key, 100, 100, 100);
            if (text.size() > longest.size()) longest = text;
        }
        MessageBoxUtility::MessageBoxConfirmCancel(longest);
        Read("until Cancel");
        Play("tap Cancel \n wait 0.3");
    }

    void ReadPage() {
        Read("tap MyPage \n until StartStage");
        Read("tap EditProfile");
        Read("tap ChangePicture");
        Play("back \n wait 0.3 \n back \n wait 0.3");
        EnterStage(FreeStage);
        Read();
        Finish();
        Read();
        Read("tap PostResult \n until CloseDetail");
    }
};

TEST_F(LanguagesTest, EveryScreenHoldsItsTextsInEveryLanguage) {
    options.screenSize = Int2(180, 320);  // The layout is the same, and the pictures cost less.
    for (const std::string locale : {"en_US", "ko_KR", "ja_JP", "id_ID", "zh_CN", "zh_TW", "pt_BR", "es_ES", "ru_RU",
                                     "th_TH", "fr_FR", "de_DE", "it_IT", "tr_TR", "vi_VN"}) {
        SCOPED_TRACE(locale);
        Quit();
        options.locale = locale;
        // A folder of its own makes each language a first start, which ReadTitle relies on: it
        // waits for Agree.
        options.dataFolder = folder / locale;
        ReadTitle();
        OptionDataManager::Instance().SetDefaultCharacterCreate(true);
        ReachMain();
        // Keeps the review request from coming up by itself over a screen that is being read;
        // ReadOffers opens it on its own.
        User().IsViewReviewPop = true;

        ReadRoom();
        ReadMessageBox();
        ReadOffers();
        Play("back \n wait 0.3");
        ReadPage();
    }
}

}  // namespace
}  // namespace Vorn
