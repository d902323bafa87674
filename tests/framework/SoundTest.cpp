/*
 * Plays effects and music into a loopback mixer and judges them by the loudness of what comes out.
 * Game frames and mixed audio have to advance together, so Level and Peak step one frame and then
 * take exactly one frame of sound. The volume tests silence either music or effects first, so that
 * a reading belongs to one of them. Readings are compared with a full-volume reading from the same
 * test rather than with fixed numbers.
 */
#include <algorithm>
#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/ComponentTypes.h"
#include "framework/root/GameManager.h"
#include "framework/root/StartUpSteps.h"
#include "framework/sound/RandomBGM.h"
#include "framework/sound/SoundManager.h"
#include "support/Tone.h"
#include "support/framework/FrameworkTest.h"

namespace Vorn {

namespace {

// A peak below this counts as silent.
constexpr float Silence = 0.001F;

class SoundTest : public FrameworkTest {
protected:
    SoundTest() {
        // The click lasts a quarter of a second; EffectLevel depends on it being that short.
        WriteResource("Sound/Common/BT_default_down.wav", Tone(0.25F));
        WriteResource("Long.wav", Tone(1));
        WriteResource("Short.wav", Tone(0.5F));
        ComponentTypes::Instance().Add<RandomBGM>();
        AudioMixer::Instance().OpenLoopback();
        // A start-up during a test then initializes the sound and does nothing else.
        Runtime::Get<StartUpSteps>().steps = {[this] { sound.Initialize(); }};
        sound.Initialize();
    }

    /// The peak of the mix at the end of that time.
    static float Level(float seconds = 0.1F) {
        std::vector<float> mix;
        // The quotient is rounded because it may come out just below a whole number. The time has
        // to amount to at least one frame, or there would be no mix to take the maximum of.
        for (long frame = std::lround(seconds / FrameSeconds); frame > 0; --frame) {
            Frames();
            // Overwritten in every round, so that just the last frame is judged.
            mix = AudioMixer::Instance().Listen(FrameSeconds);
        }
        return std::ranges::max(mix);
    }

    /// The highest peak of the mix over that time.
    static float Peak(float seconds) {
        float peak = 0;
        // Takes in every frame and both signs of the wave, so a short burst anywhere in the time
        // is found.
        for (long frame = std::lround(seconds / FrameSeconds); frame > 0; --frame) {
            Frames();
            for (const float sample : AudioMixer::Instance().Listen(FrameSeconds))
                peak = std::max(peak, std::abs(sample));
        }
        return peak;
    }

    float EffectLevel(float volume = 1) {
        // Waits until an earlier click has died away, then measures the new one 0.1 s after its
        // start, while it still sounds.
        Level(0.5F);
        sound.Play(FXSound::Btn_Click, volume);
        return Level();
    }

    // The tracks are a list as the scene text spells it, such as "[Long, Short]".
    static RandomBGM& Jukebox(const std::string& tracks) {
        return Build("{name: Music, components: {RandomBGM: {_bgmList: " + tracks + "}}}")
            .RequireComponent<RandomBGM>();
    }

    SoundManager& sound = SoundManager::Instance();
};

TEST_F(SoundTest, EffectsAreHeardAtTheSetVolume) {
    sound.ChangeBGMVolume(1, 0);
    const float full = EffectLevel();
    EXPECT_GT(full, 0.2F);
    sound.ChangeMasterVolume(1, 1, 0.5F);
    // The volume of the call and the master volume multiply: 0.5 * 0.5 is a quarter of the full
    // level.
    EXPECT_NEAR(EffectLevel(0.5F), full / 4, 0.01F);
    sound.ChangeSFXVolume(1, 0);
    EXPECT_LT(EffectLevel(), Silence);
    // The other two ways of playing an effect obey the effect volume as well.
    sound.PlayPos(FXSound::Btn_Click, {});
    sound.TakePlay(FXSound::Btn_Click);
    EXPECT_LT(Level(), Silence);

    sound.ChangeSFXVolume(1, 1);
    sound.Play(FXSound::None);
    sound.Play(FXSound::Capture);  // Its file is missing.
    EXPECT_LT(Level(), Silence);
    sound.SoundMute(true);
    EXPECT_LT(EffectLevel(), Silence);
}

TEST_F(SoundTest, MusicIsHeardAtTheSetVolumeAndPausesWithTheGame) {
    sound.ChangeSFXVolume(1, 0);
    Jukebox("[Long]").PlayRandomBGM();
    const float full = Level();
    EXPECT_GT(full, 0.2F);
    // Here the music volume and the master volume are halved, which again leaves a quarter.
    sound.ChangeMasterVolume(0.5F, 0, 0.5F);
    EXPECT_NEAR(Level(), full / 4, 0.01F);
    sound.ChangeBGMVolume(1, 0);
    EXPECT_LT(Level(), Silence);

    sound.ChangeBGMVolume(1, 1);
    GameManager::Instance().Pause();
    EXPECT_LT(Level(), Silence);
    GameManager::Instance().UnPause();
    // More than 1 s of music has gone by since the start, longer than the track, so sound at this
    // point means that it began again.
    EXPECT_NEAR(Level(1), full, 0.01F) << "the one track repeats";
}

TEST_F(SoundTest, SoundsThatComeTogetherStayClearOfFullScale) {
    WriteResource("Sound/Capture_sound.wav", Tone(0.5F));
    // Longer than the whole test, so no change of track disturbs the comparison at the end.
    WriteResource("Slow.wav", Tone(4));
    Jukebox("[Slow]").PlayRandomBGM();
    const float music = Peak(0.5F);
    EXPECT_GT(music, 0.25F);
    // A flash over three quick taps: four tones that start together would reach +3 dB.
    for (const FXSound effect : {FXSound::Capture, FXSound::Btn_Click, FXSound::Btn_Click, FXSound::Btn_Click})
        sound.Play(effect);
    // Below -1 dB means a peak under about 0.89 of full scale.
    EXPECT_LT(20 * std::log10(Peak(0.5F)), -1);

    // The effects are over after 0.5 s; the rest of the wait gives the mix time to come back to
    // its normal level.
    Seconds(0.7F);
    EXPECT_NEAR(Peak(0.5F), music, 0.01F) << "then the music is as loud as before";
}

TEST_F(SoundTest, TracksAlternateAndPlayToTheirEndsAfterASecondStart) {
    RandomBGM& jukebox = Jukebox("[Long, Short]");
    jukebox.PlayRandomBGM();
    Seconds(0.2F);
    // If the first start were still counting, it would cut a later track short.
    jukebox.PlayRandomBGM();
    for (int track = 0; track < 5; ++track) {
        const auto clip = sound.GlobalBGM()->Clip();
        int frames = 0;
        // With two tracks that take turns, a new clip marks the end of the old one. A track played
        // twice in a row would double the count and fail. The limit of 100 frames keeps a stuck
        // player from hanging the test.
        for (; frames < 100 && sound.GlobalBGM()->Clip() == clip; ++frames) Frames();
        EXPECT_NEAR(frames, clip->Length() / FrameSeconds, 1);
    }
}

TEST_F(SoundTest, APooledSoundWaitsAndLoopsUntilItIsReleased) {
    EXPECT_FALSE(sound.TakePlay(FXSound::None));
    // Asks for a delay of 0.5 s and a loop.
    const auto handle = sound.TakePlay(FXSound::Btn_Click, 1, 1, 0.5F, true);
    // Silent at 0.4 s, before the delay is over, and audible at 1.4 s, long after a single click
    // of 0.25 s would have ended.
    EXPECT_LT(Level(0.4F), Silence);
    EXPECT_GT(Level(1), 0.2F);
    handle->Release();
    EXPECT_LT(Level(), Silence);

    for (int i = 0; i < 8; ++i) sound.TakePlay(FXSound::Btn_Click);
    EXPECT_EQ(sound.AudioPool2D().TotalCreated(), 9);
}

}  // namespace

}  // namespace Vorn
