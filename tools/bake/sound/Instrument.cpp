/*
 * Synthesises single notes as sums of decaying sine waves and bands of filtered noise. The
 * constructor reads the recipe into partials and envelope settings; Play then adds the tones and
 * noise bands into one buffer and shapes the sum with a common attack and release. Play changes no
 * member and its random numbers depend on the seed alone, so equal arguments give equal samples.
 */
#include "bake/sound/Instrument.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <random>

#include "bake/sound/ScoreNumber.h"
#include "bake/sound/StereoSound.h"

namespace Vorn {
namespace {

constexpr double Turn = 2 * std::numbers::pi;
constexpr double HighestHertz = 16000;
constexpr double Inaudible = 1e-4;
constexpr double ScoopSeconds = 0.025;
constexpr double VibratoHertz = 5.2;
constexpr double VibratoOnsetSeconds = 0.4;
/// The pitch is worked out afresh only this often, which spares a sine for every sample.
constexpr std::size_t BendFrames = 16;

// Multiplied in once per frame, this leaves 1/e, about 0.37, after `decay` seconds.
double FadePerFrame(double decay) { return std::exp(-1 / (decay * SoundRate)); }

double Ease(double progress) { return progress >= 1 ? 1 : progress * progress * (3 - 2 * progress); }

}  // namespace

Instrument::Instrument(const Value& recipe)
    : _tones(ReadPartials(recipe.Find("tones"))),
      _noise(ReadPartials(recipe.Find("noise"))),
      _attack(ScoreNumber(recipe, "attack", 0.004, 0.0005, 2)),
      _release(ScoreNumber(recipe, "release", 0.1, 0.005, 4)),
      _scoop(ScoreNumber(recipe, "scoop", 0, -24, 24)),
      _vibrato(ScoreNumber(recipe, "vibrato", 0, 0, 1)) {
    recipe.AllowOnly({"tones", "noise", "attack", "release", "scoop", "vibrato"});
}

std::vector<Instrument::Partial> Instrument::ReadPartials(const Value* list) {
    std::vector<Partial> partials;
    // A null list means no partials, so an instrument can do with tones or noise alone.
    if (!list) return partials;
    for (const Value& partial : list->Items()) {
        const std::vector<Value>& numbers = partial.Items();
        if (numbers.size() != 3) partial.Fail("expected [ratio, level, decay]");
        partials.push_back(
            {ScoreNumber(numbers[0], 0.1, 64), ScoreNumber(numbers[1], 0, 4), ScoreNumber(numbers[2], 0.001, 60)});
    }
    return partials;
}

std::vector<float> Instrument::Play(double hertz, double seconds, unsigned seed) const {
    std::vector<float> samples(SoundFrames(seconds + _release));
    for (const Partial& tone : _tones) AddTone(samples, tone, hertz);
    // Each band gets a seed of its own; with a shared one, the bands would ring to the same noise.
    for (const Partial& band : _noise) AddNoise(samples, band, hertz, seed++);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double elapsed = static_cast<double>(i) / SoundRate;
        // This stays at 1 until `seconds` have passed, then falls towards 0 over the release.
        // Halfway through, Ease gives 0.5, which the squaring below turns into 0.25.
        const double released = Ease((seconds + _release - elapsed) / _release);
        samples[i] *= static_cast<float>(Ease(elapsed / _attack) * released * released);
    }
    return samples;
}

double Instrument::BendAt(double seconds) const {
    const double wobble = _vibrato * Ease(seconds / VibratoOnsetSeconds) * std::sin(Turn * VibratoHertz * seconds);
    // Semitones become a frequency factor. With a scoop of 12 and no vibrato the note starts at
    // 0.5, an octave low, and is still about 4.4 semitones low after 0.025 seconds. A negative
    // scoop starts it high.
    return std::exp2((wobble - _scoop * std::exp(-seconds / ScoopSeconds)) / 12);
}

void Instrument::AddTone(std::vector<float>& samples, const Partial& partial, double hertz) const {
    hertz *= partial.ratio;
    if (hertz > HighestHertz) return;
    const double fade = FadePerFrame(partial.decay);
    const bool bends = _scoop != 0 || _vibrato != 0;
    std::complex<double> wave = partial.level;
    std::complex<double> step = std::polar(fade, Turn * hertz / SoundRate);
    // std::norm is the squared magnitude, hence the squared limit. At level 1 and a decay of 0.5
    // seconds the loop ends after about 4.6 seconds.
    for (std::size_t i = 0; i < samples.size() && std::norm(wave) > Inaudible * Inaudible; ++i) {
        if (bends && i % BendFrames == 0) {
            // Just the step is replaced; the wave keeps its phase, so the pitch moves without a
            // click.
            step = std::polar(fade, Turn * hertz * BendAt(static_cast<double>(i) / SoundRate) / SoundRate);
        }
        samples[i] += static_cast<float>(wave.imag());
        wave *= step;
    }
}

void Instrument::AddNoise(std::vector<float>& samples, const Partial& band, double hertz, unsigned seed) {
    // White noise rings a heavily damped resonator, which leaves a broad band around its frequency.
    const double angle = Turn * std::min(hertz * band.ratio, HighestHertz) / SoundRate;
    const double damping = std::exp(-angle / 5);
    const std::complex<double> step = std::polar(damping, angle);
    // This offsets the resonator's build-up, so that its average power settles at the same value
    // whatever the damping.
    const double drive = std::sqrt(1 - damping * damping);
    const double fade = FadePerFrame(band.decay);

    std::mt19937 random(seed);
    std::complex<double> wave;
    double level = band.level;
    for (std::size_t i = 0; i < samples.size() && level > Inaudible; ++i) {
        // The standard fixes a generator's numbers, but not a distribution's.
        const double white = 2 * static_cast<double>(random()) / std::mt19937::max() - 1;
        wave = wave * step + white * drive;
        samples[i] += static_cast<float>(wave.imag() * level);
        level *= fade;
    }
}

}  // namespace Vorn
