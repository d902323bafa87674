/*
 * Renders a score to stereo in a fixed order: the voices are summed, reverb is added, the quiet
 * tail is cut and the loudness is set. The cut comes before the loudness because the tail's length
 * enters the average level.
 */
#include "bake/sound/Mixdown.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

#include "bake/sound/Reverb.h"

namespace Vorn {
namespace {

/// Leaves room for the encoder's overshoot.
constexpr double HighestPeak = 0.7;
constexpr float Silence = 2e-4F;

float Peak(glm::vec2 frame) { return std::max(std::abs(frame.x), std::abs(frame.y)); }

void AddVoice(StereoSound& sound, const Score::Voice& voice) {
    // Pan -1 gives angle 0 and the first channel alone; pan 0 gives 0.707 on both. The squares add
    // up to 1, so panning keeps the power.
    const double angle = (voice.pan + 1) * std::numbers::pi / 4;
    const glm::vec2 sides(std::cos(angle), std::sin(angle));
    for (const Score::Note& note : voice.notes) {
        const std::size_t first = SoundFrames(note.start);
        const std::vector<float> samples = voice.instrument.Play(note.hertz, note.length, static_cast<unsigned>(first));
        const glm::vec2 gain = sides * static_cast<float>(voice.level * note.strength);
        sound.resize(std::max(sound.size(), first + samples.size()), glm::vec2(0));
        for (std::size_t i = 0; i < samples.size(); ++i) sound[first + i] += gain * samples[i];
    }
}

void SetLoudness(StereoSound& sound, double decibels) {
    double energy = 0;
    // Starting at Silence instead of 0 keeps the division by the peak finite for a silent sound.
    float peak = Silence;
    for (const glm::vec2& frame : sound) {
        energy += glm::dot(frame, frame) / 2;
        peak = std::max(peak, Peak(frame));
    }
    const double level = std::sqrt(energy / static_cast<double>(sound.size()));
    // For -20 decibels and a level of 0.05 the wanted gain is 2, but a peak of 0.5 allows just
    // 1.4, and the lower wins.
    const double gain = std::min(HighestPeak / peak, std::pow(10, decibels / 20) / level);
    for (glm::vec2& frame : sound) frame *= static_cast<float>(gain);
}

}  // namespace

StereoSound Mixdown(const Score& score) {
    StereoSound sound;
    for (const Score::Voice& voice : score.voices) AddVoice(sound, voice);
    if (score.room > 0) AddReverb(sound, static_cast<float>(score.room));
    while (sound.size() > 1 && Peak(sound.back()) < Silence) sound.pop_back();
    SetLoudness(sound, score.loudness);
    return sound;
}

}  // namespace Vorn
