/*
 * The first tests parse small scores and compare the notes' starts, lengths and pitches, or the
 * message of the error thrown. The last one bakes a whole score to Ogg, decodes it with libsndfile
 * and measures the sound itself. ScoreWith supplies the same header for all of them: its verse is
 * played twice, so each expected note comes back one verse later.
 */
#include <algorithm>
#include <cmath>

#include <gmock/gmock.h>
#include <sndfile.h>

#include "bake/sound/Score.h"
#include "bake/sound/SoundKind.h"
#include "engine/core/Yaml.h"
#include "support/TempFolder.h"

namespace Vorn {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The organ has a single tone, so a note sounds as a plain sine. The measurements of the baked
// sound count on that.
constexpr const char* Instruments = "organ: {tones: [[1, 1, 60]], attack: 0.02, release: 0.05}";

/// A score with bars of one second, whose section's lines start at line 7.
std::string ScoreWith(const std::string& lines) {
    return "tempo: 240\n"
           "voices: {tune: {instrument: organ, level: 4, pan: -1}}\n"
           "chords: {Am: A3 C4 E4, D: D3 F#3}\n"
           "form: [verse, verse]\n"
           "sections:\n"
           "  verse:\n" +
           lines;
}

Score Read(const std::string& lines) {
    return Score::Read(Yaml::Parse(ScoreWith(lines), "song.yaml"), Yaml::Parse(Instruments, "Instruments.yaml"));
}

// Starts may be off by up to 0.02 seconds, whereas lengths must match almost exactly. The fourth
// field is ignored.
auto IsNote(double start, double length, double hertz) {
    return FieldsAre(DoubleNear(start, 0.02), DoubleNear(length, 1e-6), DoubleNear(hertz, 0.1), testing::_);
}

TEST(SoundTest, LinesHoldRestRepeatAndFollowTheChords) {
    // The entries of a bar share its second evenly. Bb4 starts at 0.5 and the dash holds it
    // through the first third of the next bar, so it lasts 1/2 + 1/3 = 5/6. The plus sign starts
    // two notes at once, and the second verse begins at 2.
    EXPECT_THAT(Read("    tune: . Bb4 | - A4+A5 .").voices[0].notes,
                ElementsAre(IsNote(0.5, 5.0 / 6, 466.2), IsNote(1.33, 1.0 / 3, 440), IsNote(1.33, 1.0 / 3, 880),
                            IsNote(2.5, 5.0 / 6, 466.2), IsNote(3.33, 1.0 / 3, 440), IsNote(3.33, 1.0 / 3, 880)));
    // A number picks a note of the chord sounding at that moment, counted from 1: C4 of Am at 0.5,
    // then F#3 of D at 1.5. The tune has one bar, which repeats to fill the two bars of chords.
    EXPECT_THAT(
        Read("    chords: Am | Am D\n    tune: . 2").voices[0].notes,
        ElementsAre(IsNote(0.5, 0.5, 261.6), IsNote(1.5, 0.5, 185), IsNote(2.5, 0.5, 261.6), IsNote(3.5, 0.5, 185)));
}

TEST(SoundTest, AMistakeNamesItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"    tune: C4 H4", "song.yaml:7: 'H4' is not a note"},
        {"    tune: C4 | . -", "song.yaml:7: bar 2 holds a note that is not there"},
        {"    tuba: C4", "song.yaml:7: unknown voice 'tuba'"},
        {"    tune: C4 1", "song.yaml:7: bar 1 has no chord"},
        {"    chords: G\n    tune: C4", "song.yaml:7: unknown chord 'G'"},
        {"    chords: D\n    tune: 1 3", "song.yaml:8: chord 'D' has no note 3"},
        {"    chords: D | D | D\n    tune: C4 | C4", "song.yaml:8: 2 bars do not fill a section of 3"},
        {"    tune: . .", "the score has no note"},
    };
    for (const auto& [lines, message] : cases) {
        EXPECT_THAT([text = lines] { Read(text); }, ThrowsMessage<DataError>(HasSubstr(message)));
    }
}

TEST(SoundTest, AScoreAskingForTooMuchBakesRepeatablyInTuneWithoutClipsOrClicks) {
    TempFolder folder;
    folder.Write("sound/Instruments.yaml", Instruments);
    folder.Write("sound/Music/Loud.yaml", "loudness: 0\n" + ScoreWith("    tune: A4 ."));
    const std::vector<BakeJob> jobs = SoundKind().listJobs({.assets = folder / ""});
    ASSERT_EQ(jobs.size(), 1U);
    const BakedFile baked = jobs[0].run().at(0);
    EXPECT_EQ(baked.path, "resources/Sound/Music/Loud.ogg");
    // Running the same job twice must give identical bytes, so nothing random or tied to the clock
    // may enter the file.
    EXPECT_TRUE(baked.bytes == jobs[0].run().at(0).bytes);

    folder.Write("Loud.ogg", baked.bytes);
    SF_INFO info{};
    SNDFILE* file = sf_open((folder / "Loud.ogg").c_str(), SFM_READ, &info);
    ASSERT_NE(file, nullptr);
    // The samples of the channels are interleaved, so the buffer needs frames times channels.
    std::vector<float> samples(static_cast<std::size_t>(info.frames * info.channels));
    EXPECT_EQ(sf_readf_float(file, samples.data(), info.frames), info.frames);
    sf_close(file);
    // The second verse starts its note at 1 second and holds it for 0.5; the organ's release adds
    // 0.05. The silent rest of the bar is not written.
    EXPECT_NEAR(static_cast<double>(info.frames) / info.samplerate, 1.55, 0.01);

    float peak = 0;
    float steepest = 0;
    int cycles = 0;
    // Steps through the left channel of a stereo file, where the voice is panned. The previous
    // frame is two samples back, so the loop starts at the second frame.
    for (std::size_t left = 2; left < samples.size(); left += 2) {
        peak = std::max(peak, std::abs(samples[left]));
        steepest = std::max(steepest, std::abs(samples[left] - samples[left - 2]));
        // Counts each time the wave rises through 0.3, once per cycle. A threshold above zero
        // keeps faint noise in the rests out of the count.
        cycles += samples[left - 2] < 0.3F && samples[left] >= 0.3F;
    }
    // Even with a loudness of 0 asked for, the peak has to stay clear of full scale at 1, yet the
    // sound must still be loud.
    EXPECT_THAT(peak, testing::AllOf(testing::Gt(0.6), testing::Lt(0.9)));
    // A sine of 440 Hz at this level moves by at most 0.045 a frame.
    EXPECT_LT(steepest, 0.055);
    // Two notes of half a second at 440 Hz make 440 cycles.
    EXPECT_NEAR(cycles, 2 * 0.5 * 440, 15);
}

}  // namespace
}  // namespace Vorn
