/*
 * Follows the first-run tutorial through its six taps, checking before each that just one control
 * can be touched. Follow walks a range of Steps, and ExpectLit does the waiting and checking for
 * it. The tests start from the title with the tutorial still due, then vary what happens between
 * the steps: the back key, a slow capture, another popup, a failed save, a full list. ExpectOver
 * then looks for both signs of the end, the cleared flag and the recorded event.
 */
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/loop/Engine.h"
#include "engine/scene/World.h"
#include "engine/ui/canvas/ScreenPoints.h"
#include "engine/ui/input/Input.h"
#include "framework/sound/SoundManager.h"
#include "play/harness/MainScreenTest.h"

namespace Vorn {
namespace {

constexpr const char* Steps[] = {"OnClickCharacterPlusBtn", "OnClickItem",     "OnClickItem",
                                 "OnClickCharacterSaveBtn", "ClickConfirmBtn", "OnClickCharacterBtn"};
// These index Steps, and the ranges given to Follow leave out their end: Follow(0, SaveStep) taps
// the first three controls and stops with the save button untouched.
constexpr int SaveStep = 3, ConfirmStep = 4, PlaceStep = 5, StepCount = 6;

class TutorialTest : public MainScreenTest {
protected:
    // Stops at the title instead of using ReachMain, which would clear the flag that calls for the
    // tutorial.
    void Begin() {
        ReachTitle();
        Play("tap @OnClickStart");
    }

    /// Waits for the step's control, and checks that a finger can reach nothing else.
    void ExpectLit(int step) {
        // Two steps in a row wait for OnClickItem, so `until` alone could be met by the control
        // just tapped; the pause comes first for that reason.
        Play(fmt::format("wait 0.7\nuntil @{} 10", Steps[step]));
        // A failed ASSERT leaves only this helper, so Follow would still go on to its tap.
        ASSERT_EQ(View().controls.size(), 1U) << "step " << step;
    }

    void Follow(int first, int end) {
        for (int step = first; step < end; ++step) {
            ExpectLit(step);
            Play(fmt::format("tap @{}", Steps[step]));
        }
    }

    /// The hand stands at the offset that the step gives from the lit control, and leaves its icon, a tick where it
    /// saves, in sight: the middle of the icon looks the same with the hand and without it.
    void ExpectHandBeside(int step, Vec2 offset) {
        const SceneObject& overlay = *World::Instance().Find("Tutorial")->Find("Overlay");
        const SceneObject& lit = overlay.Find("Lit")->Child(0);
        SceneObject& hand = *overlay.Find("GuideHand");
        ASSERT_TRUE(hand.IsActive()) << "step " << step;
        // Both positions are taken into the overlay's own space, so the offset is in its units and
        // not in screen pixels, whatever the screen's scale.
        const Vec3 away = overlay.WorldToLocal(hand.WorldPosition()) - overlay.WorldToLocal(lit.WorldPosition());
        EXPECT_NEAR(glm::distance(Vec2(away), offset), 0, 0.5F) << "step " << step;

        const Rect icon = ScreenPoints::Bounds(*IconOf(lit)->Rectangle());
        const Int2 size(icon.Size() / 2.0F);
        // The crop is the middle half of the icon. Bounds count from the bottom and bitmap rows
        // from the top, hence the height minus y: an icon of 80 x 80 centred at (360, 200) on a
        // 720 x 1280 screen gives a crop of 40 x 40 from (340, 1060).
        const Int2 corner(static_cast<int>(icon.Center().x) - size.x / 2,
                          Shot().Size().y - static_cast<int>(icon.Center().y) - size.y / 2);
        const Bitmap withHand = Shot().Cropped(corner, size);
        hand.SetActive(false);
        const Bitmap withoutHand = Shot().Cropped(corner, size);
        // The hand is shown again because the tutorial goes on after this check.
        hand.SetActive(true);
        EXPECT_TRUE(withHand == withoutHand) << "step " << step;
    }

    // Looks at the control itself first, then at its children, depth first. The caller uses the
    // answer without a test for null, so a lit control passed to it needs an "Icon" somewhere
    // below.
    static const SceneObject* IconOf(const SceneObject& control) {
        if (control.Name() == "Icon") return &control;
        for (const SceneObject* child : control.Children()) {
            if (const SceneObject* icon = IconOf(*child)) return icon;
        }
        return nullptr;
    }

    void ExpectOver() {
        Play("wait 0.3");
        EXPECT_FALSE(User().NeedTurtorial());
        EXPECT_THAT(Events(), Contains("tutorial_end"));
    }
};

TEST_F(TutorialTest, ANewPlayerIsLedToHerFirstCharacterOnce) {
    Begin();
    ExpectLit(0);
    ExpectHandBeside(0, {50, -50});
    Follow(0, SaveStep);
    ExpectLit(SaveStep);
    ExpectHandBeside(SaveStep, {50, -50});
    const std::vector<int> outfit = Doll().CurrentPartsIndexList();
    EXPECT_THAT(outfit, AllOf(Not(Contains(501)), Not(Contains(601)), Not(Contains(701)))) << "new hair and a dress";
    Follow(SaveStep, ConfirmStep);
    ExpectLit(ConfirmStep);
    ExpectHandBeside(ConfirmStep, {-90, 0});
    constexpr Pixel Cream{0xFF, 0xF8, 0xF0, 0xFF};
    const Pixel shaded = Shot().At(80, 560);
    // Cream's channels add up to 743, so the pixel's must come to less than 495.
    EXPECT_LT(shaded.r + shaded.g + shaded.b, (Cream.r + Cream.g + Cream.b) * 2 / 3) << "the question is shaded too";
    Follow(ConfirmStep, StepCount);
    Play("until Doll 1");
    EXPECT_THAT(EventsFrom("main_first_open"),
                ElementsAre("main_first_open", "main_screen_visit", "tutorial_start", "character_first_create",
                            "character_save_female_save", "tutorial_end"));

    // During the tutorial only the lit control can be reached, so finding the option button as
    // well as the plus button shows that it did not start again.
    Play(R"(restart
            until @OnClickStart
            tap @OnClickStart
            until @OnClickCharacterPlusBtn
            wait 1
            until @OnClickOptionBtn 0.1)");
    // The events of both runs are in one log, so the list is cut at the last main_first_open.
    EXPECT_THAT(EventsFrom("main_first_open"), Not(Contains("tutorial_start")));
    ASSERT_EQ(Characters().size(), 3U);
    EXPECT_EQ(Characters().front().PartsList, outfit);
}

TEST_F(TutorialTest, TheSaveSoundOverTheLoudestMusicLeavesHeadroom) {
    // Every frame is heard, as a speaker would play it.
    float peak = 0;
    // Whoever takes over the frame runner must step the engine too. The mixer is then heard for
    // the same span, so no frame's sound is missed.
    Game().frameRunner = [&peak](float seconds) {
        Engine::Step(seconds);
        for (const float sample : AudioMixer::Instance().Listen(seconds)) peak = std::max(peak, std::abs(sample));
    };
    AudioMixer::Instance().OpenLoopback();
    Begin();
    Follow(0, ConfirmStep);
    ExpectLit(ConfirmStep);

    // She confirms as the music is at its loudest, and the flash's sound comes over it; that reached +0.4 dB.
    const AudioSource& music = *SoundManager::Instance().GlobalBGM();
    const std::vector<std::int16_t> samples = music.Clip()->Samples();
    // The samples are compared by size without sign; abs works on an int here, so even -32768 does
    // not overflow.
    const auto loudest = std::ranges::max_element(samples, {}, [](std::int16_t sample) { return std::abs(sample); });
    // The place in the samples, as a share of them all, gives the time: sample 300000 of 1200000
    // in a clip of 60 seconds is at 15 seconds. A share holds however many channels are
    // interleaved.
    const float loudestAt =
        static_cast<float>(loudest - samples.begin()) / static_cast<float>(samples.size()) * music.Clip()->Length();
    // The loop below can stop at the peak only if the music has not passed it yet.
    ASSERT_LT(music.Position(), loudestAt - 1) << "the loudest comes later";
    while (music.Position() < loudestAt) Game().Step();
    // What was heard up to here is forgotten, so the limits apply to the two seconds from the tap
    // on.
    peak = 0;
    Play(fmt::format("tap @{}\nwait 2", Steps[ConfirmStep]));
    // In samples, -1 dB is a peak of about 0.891, and the -9 dB below about 0.355.
    EXPECT_LT(20 * std::log10(peak), -1) << "below full scale";
    EXPECT_GT(20 * std::log10(peak), -9) << "and still heard";
}

TEST_F(TutorialTest, WhereverTheBackKeyLeadsAControlIsLit) {
    Begin();
    ExpectLit(0);
    Play("back\nwait 0.7");
    ExpectLit(0);
    Play("back\nback\nwait 0.3\ntap @ClickCancelBtn\nwait 0.7");  // Asked whether to quit, she stays.

    // In the editor the key asks whether to save. She closes the question, then declines, then accepts.
    Follow(0, 1);
    Play("back\nwait 0.3\ntap @ClickExitBtn");
    Follow(1, 2);
    Play("back\nwait 0.3\ntap @ClickCancelBtn");
    Follow(0, ConfirmStep);
    ExpectLit(ConfirmStep);
    // Leaving by the back key here stores nothing, so the next Follow has to begin at step 0
    // again.
    Play("back");
    Follow(0, 2);
    Play("back\nwait 0.3\ntap @ClickConfirmBtn");

    // Accepting the question has saved the character, so the tutorial passes over its save and
    // confirm steps.
    ExpectLit(PlaceStep);
    Play("back\nwait 0.7");
    Follow(PlaceStep, StepCount);
    ExpectOver();
    // Two default characters and the one accepted; the declined attempts left nothing behind.
    EXPECT_EQ(Characters().size(), 3U);
}

TEST_F(TutorialTest, ItWaitsForASlowCaptureAndStandsAsideForAnotherPopup) {
    Begin();
    Follow(0, ConfirmStep);
    // With this count set before the save, the save brings up the review request.
    User().ReviewCheckValueInfo.CharacterSaveCount = 2;
    Follow(ConfirmStep, PlaceStep);
    {
        // Input stays blocked until the scope ends, as while a capture is going on, and the popup
        // is looked for only after that.
        const InputBlock stillCapturing;
        Play("wait 3");
    }
    Play("wait 1");
    EXPECT_THAT(Popups(), Contains("ReviewPop"));
    Play("tap @OnClickClose");
    EXPECT_EQ(Events().back(), "pop_review_x");
    Follow(PlaceStep, StepCount);
    ExpectOver();
}

TEST_F(TutorialTest, AFailedSaveEndsItAndLeavesHerInTheEditor) {
    Begin();
    Follow(0, ConfirmStep);
    {
        // The fault ends with this scope, so the Save further down can succeed and bring the list
        // to three.
        const Files::WriteFault fault(Breaking("Character_3"));
        Follow(ConfirmStep, PlaceStep);
        Play("wait 1\ntap @ClickConfirmBtn");
        log.TakeError("Character_3");
    }
    ExpectOver();
    Save();
    EXPECT_EQ(Characters().size(), 3U);
}

TEST_F(TutorialTest, WithEverySlotFullItGoesStraightToPlacing) {
    ReachTitle();
    // The list is filled before the start button is tapped, so the tutorial finds no free slot
    // when the main screen opens.
    for (int slot = 1; slot <= 30; ++slot) Characters().push_back({slot, Gender::Female, {101, 601, 701}});
    Play("tap @OnClickStart");
    Follow(PlaceStep, StepCount);
    ExpectOver();
}

}  // namespace
}  // namespace Vorn
