/*
 * Moves the time of each playing voice on by the real frame time, and hands voices to an output if
 * one is open. Without an output the voices run and end just the same.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioOutput.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"

namespace Vorn {

AudioMixer::AudioMixer() { World::Instance().FrameStarting.Connect(this, &AudioMixer::Advance); }

// Defined here because the header only declares AudioOutput, and unique_ptr needs the whole type
// to delete it.
AudioMixer::~AudioMixer() = default;

void AudioMixer::OpenSpeakers() { Open(false); }

void AudioMixer::OpenLoopback() { Open(true); }

void AudioMixer::Open(bool loopback) {
    _output = std::make_unique<AudioOutput>(loopback ? AudioOutput::Kind::Loopback : AudioOutput::Kind::Speakers);
    // What plays already, the music above all, is heard from where it has got to.
    for (const auto& voice : _voices) _output->Add(voice);
}

std::vector<float> AudioMixer::Listen(float seconds) {
    return _output ? _output->Render(static_cast<int>(seconds * LoopbackRate)) : std::vector<float>();
}

void AudioMixer::Add(std::shared_ptr<Voice> voice) {
    if (_output) _output->Add(voice);
    _voices.push_back(std::move(voice));
}

void AudioMixer::Advance() {
    for (const auto& voice : _voices) {
        // With 0.01 s of delay left in a 0.016 s frame, the voice still gains 0.006 s times its
        // pitch.
        const double waited = std::min<double>(voice->delay, Time::RealDelta());
        voice->delay -= waited;
        voice->time += (Time::RealDelta() - waited) * voice->pitch;
        if (voice->loop) voice->time = std::fmod(voice->time, voice->clip->Length());
    }
    // The output holds its own share of a voice, so the tail can still play out.
    std::erase_if(_voices, [](const auto& voice) { return voice->HasEnded(); });
    if (_output) _output->Follow(Time::RealDelta());
}

}  // namespace Vorn
