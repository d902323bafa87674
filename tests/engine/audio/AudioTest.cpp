/*
 * Plays a generated tone through the mixer and measures what comes out: the peak on each side and
 * the pitch. Tests that listen open a loopback first, and Listen then steps the engine and
 * analyses the mixed samples. The test of timing opens no output and goes by the source's
 * position, and the last one gives the decoder broken files.
 */
#include <algorithm>
#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "support/EngineTest.h"
#include "support/Tone.h"

namespace Vorn {
namespace {

class AudioTest : public EngineTest {
protected:
    struct Heard {
        float left = 0, right = 0;  // Peaks.
        int hertz = 0;
    };

    AudioTest() { source.SetClip(tone); }

    /// Steps and listens, after letting the last change settle.
    static Heard Listen() {
        std::vector<float> mix;
        // Only the mix of the fourth frame is measured; those of the first three are thrown away.
        for (int frame = 0; frame < 4; ++frame) {
            mix = AudioMixer::Instance().Listen(FrameSeconds);
            Frames();
        }
        Heard heard;
        // Samples alternate left and right, so i - 2 is the one before on the same side. Each rise
        // through zero is one wave within the frame: at 50 frames a second, nine of them would
        // read as 450 hertz.
        for (std::size_t i = 2; i < mix.size(); i += 2) {
            heard.left = std::max(heard.left, mix[i]);
            heard.right = std::max(heard.right, mix[i + 1]);
            if (mix[i - 2] < 0 && mix[i] >= 0) heard.hertz += static_cast<int>(std::lround(1 / FrameSeconds));
        }
        return heard;
    }

    Asset<AudioClip> tone = AudioClip::Decode(AssetFile("tone.wav", Tone(1)));
    AudioSource& source = SceneObject::Create("Audio").AddComponent<AudioSource>();
};

TEST_F(AudioTest, VolumePitchAndMuteAreHeard) {
    AudioMixer::Instance().OpenLoopback();
    source.SetLoop(true);
    source.Play();
    const Heard full = Listen();
    EXPECT_GT(full.left, 0.2F);
    EXPECT_NEAR(full.hertz, 441, 45);

    source.SetVolume(0.5F);
    source.SetPitch(2);
    const Heard changed = Listen();
    EXPECT_NEAR(changed.left, full.left / 2, 0.02F);
    EXPECT_NEAR(changed.hertz, 882, 45);

    source.SetMute(true);
    EXPECT_LT(Listen().left, 0.001F);
    source.SetMute(false);

    // Pitch 0 holds the source in place: it is silent and its position stands still.
    source.SetPitch(0);
    const float position = source.Position();
    EXPECT_LT(Listen().left, 0.001F);
    EXPECT_EQ(source.Position(), position);

    source.SetPitch(1);
    for (int i = 0; i < 12; ++i) EXPECT_GT(Listen().left, 0.1F) << "past the loop's end";
    source.Destroy();
    EXPECT_LT(Listen().left, 0.001F);
}

TEST_F(AudioTest, OneShotsMixADelayWaitsAndAPlaceHasASide) {
    AudioMixer::Instance().OpenLoopback();
    source.PlayOneShot(tone, 0.25F);
    const float one = Listen().left;
    source.Stop();
    source.PlayOneShot(tone, 0.25F);
    source.PlayOneShot(tone, 0.25F);
    // Both start in the same frame, so their peaks coincide and add up. The Stop before them keeps
    // the earlier shot out of the sum.
    EXPECT_NEAR(Listen().left, 2 * one, 0.01F);
    source.Stop();

    source.PlayDelayed(0.12F);
    // Each Listen takes four frames. The first four end within the delay, and the eighth reaches
    // past it.
    EXPECT_LT(Listen().left, 0.001F);
    EXPECT_GT(Listen().left, 0.2F);
    source.Stop();

    AudioSource::PlayClipAtPoint(tone, {1, 0, 0});
    const Heard placed = Listen();
    EXPECT_GT(placed.right, 2 * placed.left);
}

TEST_F(AudioTest, KeepsTimeWithNoOutput) {
    source.SetPitch(2);
    source.PlayDelayed(0.5F);
    Seconds(0.75F);
    EXPECT_TRUE(source.IsPlaying());
    // 0.25 s remain after the delay, which at pitch 2 is 0.5 s of the clip. With 0.3 s more it
    // would stand at 1.1 s, past the end.
    EXPECT_NEAR(source.Position(), 0.5F, 0.06F);
    Seconds(0.3F);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, ABrokenFileIsAnErrorThatNamesIt) {
    // Nothing at all, a right beginning with no sound behind it, and a tone cut off after 44
    // bytes, the length of a plain WAV header.
    for (const std::string& bytes : {std::string(), std::string("OggS and no more"), Tone(1).substr(0, 44)}) {
        try {
            AudioClip::Decode(AssetFile("broken.ogg", bytes));
            ADD_FAILURE() << "accepted " << bytes.size() << " bytes";
        } catch (const DataError& error) {
            EXPECT_TRUE(std::string_view(error.what()).starts_with("broken.ogg")) << error.what();
        }
    }
}

}  // namespace
}  // namespace Vorn
