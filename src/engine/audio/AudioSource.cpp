/*
 * Keeps a list of started voices and writes the source's settings into them, while the mixer
 * shares those same voices and moves their time on. The setters for sound settings store a value
 * and call Apply, which brings what is playing into line. Stopping sets a flag on the voice, which
 * the mixer sees on its next pass.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioMixer.h"

namespace Vorn {

void AudioSource::Describe(Type<AudioSource>& type) {
    type.Field("clip", &AudioSource::_clip)
        .Field("loop", &AudioSource::_loop)
        .Field("pitch", &AudioSource::_pitch)
        .Field("volume", &AudioSource::_volume)
        .Field("mute", &AudioSource::_mute)
        .Field("positional", &AudioSource::_positional)
        .Field("playOnCreate", &AudioSource::_playOnCreate)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop);
}

void AudioSource::PlayClipAtPoint(Asset<AudioClip> clip, Vec3 position, float volume) {
    if (!clip) return;
    // Belongs to no source, so no Stop or setter reaches it once it is added.
    const Voice voice{.clip = std::move(clip), .gain = std::clamp(volume, 0.0F, 1.0F), .position = position};
    AudioMixer::Instance().Add(std::make_shared<Voice>(voice));
}

void AudioSource::SetClip(Asset<AudioClip> clip) {
    if (clip != _clip) StopClip();
    _clip = std::move(clip);
}

void AudioSource::SetLoop(bool loop) {
    _loop = loop;
    Apply();
}

void AudioSource::SetPitch(float pitch) {
    _pitch = pitch;
    Apply();
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0F, 1.0F);
    Apply();
}

void AudioSource::SetMute(bool mute) {
    _mute = mute;
    Apply();
}

void AudioSource::SetPositional(bool positional) {
    _positional = positional;
    Apply();
}

void AudioSource::PlayDelayed(float seconds) {
    StopClip();
    Start({.clip = _clip, .delay = std::max(seconds, 0.0F)}, 1, false);
}

void AudioSource::PlayOneShot(Asset<AudioClip> clip, float volumeScale) {
    Start({.clip = std::move(clip)}, volumeScale, true);
}

void AudioSource::Stop() {
    // The mixer holds these voices too, so emptying the list alone would leave them playing.
    for (const Playing& playing : _playing) playing.voice->stopped = true;
    _playing.clear();
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(_playing, [](const Playing& playing) { return !playing.voice->HasEnded(); });
}

float AudioSource::Position() const {
    const auto clip = std::ranges::find_if(
        _playing, [](const Playing& playing) { return !playing.isOneShot && !playing.voice->HasEnded(); });
    return clip == _playing.end() ? 0 : static_cast<float>(clip->voice->time);
}

void AudioSource::OnStart() {
    // A sound started before this point is not begun a second time.
    if (_playOnCreate && !IsPlaying()) Play();
}

// Picks up an object that has moved, which no setter reports.
void AudioSource::OnLateUpdate() { Apply(); }

void AudioSource::Start(Voice voice, float volumeScale, bool isOneShot) {
    if (!voice.clip || !IsActiveAndEnabled()) return;
    const auto started = std::make_shared<Voice>(std::move(voice));
    _playing.push_back({started, volumeScale, isOneShot});
    // Comes before Add, which may start the sound at once: until here the voice has the default
    // gain and no position.
    Apply();
    AudioMixer::Instance().Add(started);
}

void AudioSource::StopClip() {
    // One-shots play on. The stopped clip leaves the list in the next Apply.
    for (const Playing& playing : _playing) {
        if (!playing.isOneShot) playing.voice->stopped = true;
    }
}

void AudioSource::Apply() {
    std::erase_if(_playing, [](const Playing& playing) { return playing.voice->HasEnded(); });
    for (const auto& [voice, volumeScale, isOneShot] : _playing) {
        // A muted voice still runs on in time, so unmuting is heard further along. The product is
        // not capped at 1: volume 0.5 with a scale of 3 gives 1.5.
        voice->gain = _mute ? 0 : std::max(_volume * volumeScale, 0.0F);
        voice->pitch = std::max(_pitch, 0.0F);
        voice->loop = _loop && !isOneShot;
        voice->position = _positional ? std::optional(Object().WorldPosition()) : std::nullopt;
    }
}

}  // namespace Vorn
