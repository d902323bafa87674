#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace Vorn {

struct Voice;

/// Plays one clip, and any number of one-shots over it. Sound runs on real time and stops when this is disabled.
/// With no sound device everything behaves the same, unheard.
class AudioSource final : public Component {
public:
    static void Describe(Type<AudioSource>& type);

    /// Plays a clip once from a place in the world; the listener is at the origin.
    static void PlayClipAtPoint(Asset<AudioClip> clip, Vec3 position, float volume = 1);

    const Asset<AudioClip>& Clip() const { return _clip; }
    /// Another clip stops the one that is playing.
    void SetClip(Asset<AudioClip> clip);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop);
    /// The speed, and with it the pitch. At 0 the sound stands still.
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);
    /// From 0 to 1.
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    bool Mute() const { return _mute; }
    void SetMute(bool mute);
    /// Whether it is heard from where its object is. A new source is not: it is 2D.
    bool IsPositional() const { return _positional; }
    void SetPositional(bool positional);
    bool PlayOnCreate() const { return _playOnCreate; }
    void SetPlayOnCreate(bool play) { _playOnCreate = play; }

    /// Starts the clip from its beginning. Nothing happens without one.
    void Play() { PlayDelayed(0); }
    void PlayDelayed(float seconds);
    /// Mixes a clip in once, at this source's volume times `volumeScale`. Nothing happens for null.
    void PlayOneShot(Asset<AudioClip> clip, float volumeScale = 1);
    /// Ends the clip and the one-shots.
    void Stop();

    /// The clip or a one-shot has been started and has not ended; a delay counts.
    bool IsPlaying() const;
    /// Seconds into the clip; 0 when it is not playing.
    float Position() const;

private:
    struct Playing {
        std::shared_ptr<Voice> voice;
        float volumeScale;
        bool isOneShot;
    };

    void OnStart() override;
    void OnLateUpdate() override;
    void OnDisable() override { Stop(); }

    void Start(Voice voice, float volumeScale, bool isOneShot);
    void StopClip();
    void Apply();

    Asset<AudioClip> _clip;
    bool _loop = false;
    float _pitch = 1;
    float _volume = 1;
    bool _mute = false;
    bool _positional = false;
    bool _playOnCreate = false;
    std::vector<Playing> _playing;
};

}  // namespace Vorn
