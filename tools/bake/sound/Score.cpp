/*
 * Turns a written score into notes timed in seconds. Score::Read loads the voices first, then
 * walks the form and hands each named section to one Arranger, which appends notes to those same
 * voices. A section's chords are read before its other lines, because a digit in a line is looked
 * up in them. The Arranger counts the bars it has laid, so sections must be added in playing
 * order. Mistakes go to Fail on the value at fault, and the code after such a call relies on it
 * not returning.
 */
#include "bake/sound/Score.h"

#include <algorithm>
#include <cmath>

#include "bake/sound/Notation.h"
#include "bake/sound/ScoreNumber.h"

namespace Vorn {
namespace {

/// Notes written together follow each other this closely, as under a hand.
constexpr double StrumSeconds = 0.011;
/// In bars. Thirds of a bar do not add up exactly.
constexpr double Slack = 1e-6;

Score::Voice ReadVoice(const Value::Member& voice, const Value& instruments) {
    voice.value.AllowOnly({"instrument", "level", "pan"});
    const Value& name = voice.value["instrument"];
    const Value* recipe = instruments.Find(name.AsText());
    if (!recipe) name.Fail("unknown instrument '" + name.AsText() + "'");
    return {.name = voice.key,
            .instrument = Instrument(*recipe),
            .level = ScoreNumber(voice.value, "level", 1, 0.01, 4),
            .pan = ScoreNumber(voice.value, "pan", 0, -1, 1)};
}

/// Lays sections end to end, turning their lines into the voices' notes.
class Arranger {
public:
    // The bar length is worked out from _beats, so _beats has to stay declared before _barSeconds.
    // At 4 beats and a tempo of 120, a bar lasts 4 * 60 / 120 = 2 seconds.
    Arranger(const Value& written, std::vector<Score::Voice>& voices)
        : _voices(voices),
          _voicings(written.Find("chords")),
          _beats(ScoreNumber(written, "beats", 4, 1, 12)),
          _barSeconds(_beats * 60 / ScoreNumber(written["tempo"], 20, 600)) {}

    void Add(const Value& section) {
        const Value* chords = section.Find("chords");
        // A section without chords clears those of the section before, so that a digit in it fails
        // instead of borrowing an old chord.
        _chords = chords ? Notation::ReadLine(*chords) : Notation::Line{};
        for (const Notation::Step& chord : _chords.steps) {
            if (_voicings && _voicings->Find(chord.word)) continue;
            section["chords"].Fail("unknown chord '" + chord.word + "'");
        }
        // The first line sets the length, so that a bar too many or too few in another one is noticed.
        const int bars = section.Members().empty() ? 0 : Notation::ReadLine(section.Members().front().value).bars;
        for (const auto& [name, text] : section.Members()) {
            if (name != "chords") AddLine(name, text, bars);
        }
        _firstBar += bars;
    }

private:
    void AddLine(const std::string& name, const Value& text, int bars) {
        const auto voice = std::ranges::find(_voices, name, &Score::Voice::name);
        if (voice == _voices.end()) text.Fail("unknown voice '" + name + "'");
        const Notation::Line line = Notation::ReadLine(text);
        // A shorter line is repeated until the section is full: 2 bars in a section of 4 are
        // played at bars 0 and 2, while 3 bars in 4 are refused.
        if (bars % line.bars != 0) {
            text.Fail(std::to_string(line.bars) + " bars do not fill a section of " + std::to_string(bars));
        }
        for (int repeat = 0; repeat < bars; repeat += line.bars) {
            for (const Notation::Step& step : line.steps) {
                const double bar = repeat + step.start;
                double start = (_firstBar + bar) * _barSeconds;
                // Each note keeps the full length from its own delayed start: C4+E4+G4 written at
                // 2 s starts at 2, 2.011 and 2.022 s.
                for (const std::string& word : Notation::Split(step.word, '+')) {
                    voice->notes.push_back({start, step.length * _barSeconds, Hertz(word, bar, text), Strength(bar)});
                    start += StrumSeconds;
                }
            }
        }
    }

    double Hertz(const std::string& word, double bar, const Value& place) const {
        // A lone digit is a place in the chord sounding at that bar, counted from 1, so 3 takes
        // index 2. Other words are read as note names.
        const bool fromChord = word.size() == 1 && word[0] >= '1' && word[0] <= '9';
        const std::string name = fromChord ? ChordNote(static_cast<std::size_t>(word[0] - '1'), bar, place) : word;
        const std::optional<double> hertz = Notation::Hertz(name);
        if (!hertz) place.Fail("'" + name + "' is not a note");
        return *hertz;
    }

    std::string ChordNote(std::size_t index, double bar, const Value& place) const {
        // With Slack on both sides of the test, a bar of 0.9999999 takes the chord that begins at
        // 1, not the one that ends there.
        const auto chord = std::ranges::find_if(_chords.steps, [&](const Notation::Step& step) {
            return step.start <= bar + Slack && bar + Slack < step.start + step.length;
        });
        if (chord == _chords.steps.end())
            place.Fail("bar " + std::to_string(static_cast<int>(bar) + 1) + " has no chord");
        const std::vector<std::string> notes = Notation::Split((*_voicings)[chord->word].AsText(), ' ');
        if (index >= notes.size()) place.Fail("chord '" + chord->word + "' has no note " + std::to_string(index + 1));
        return notes[index];
    }

    double Strength(double bar) const {
        const auto whole = [](double count) { return std::abs(count - std::round(count)) < Slack; };
        // With 4 beats, bar 2 gives 1, bar 2.25 is 9 beats and gives 0.88, and bar 2.125 is 8.5
        // beats and gives 0.74.
        if (whole(bar)) return 1;
        return whole(bar * _beats) ? 0.88 : 0.74;
    }

    std::vector<Score::Voice>& _voices;
    const Value* _voicings;
    double _beats;
    double _barSeconds;
    Notation::Line _chords;  ///< Of the section being added.
    int _firstBar = 0;
};

}  // namespace

Score Score::Read(const Value& written, const Value& instruments) {
    written.AllowOnly({"tempo", "beats", "room", "loudness", "voices", "chords", "form", "sections"});
    Score score{.room = ScoreNumber(written, "room", 0, 0, 1),
                .loudness = ScoreNumber(written, "loudness", -21, -60, 0)};
    for (const Value::Member& voice : written["voices"].Members())
        score.voices.push_back(ReadVoice(voice, instruments));

    Arranger arranger(written, score.voices);
    for (const Value& name : written["form"].Items()) {
        const Value* section = written["sections"].Find(name.AsText());
        if (!section) name.Fail("unknown section '" + name.AsText() + "'");
        arranger.Add(*section);
    }
    // This also catches a score without voices, since all_of holds for an empty list.
    if (std::ranges::all_of(score.voices, [](const Voice& voice) { return voice.notes.empty(); })) {
        written.Fail("the score has no note");
    }
    return score;
}

}  // namespace Vorn
