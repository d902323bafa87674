#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Runtime.h"
#include "framework/sound/FXSound.h"
#include "framework/util/ObjectPool.h"

namespace Vorn {

class AudioClip;
class AudioSource;
class SceneObject;

/// The game's effects and its two music channels, at the volumes that the options set. Until Initialize it keeps the
/// volumes and plays nothing. An effect that is None or has no clip plays nothing.
class SoundManager {
public:
    using Clip = std::shared_ptr<AudioClip>;
    using Pool = ObjectPool<Ref<AudioSource>>;

    static SoundManager& Instance() { return Runtime::Get<SoundManager>(); }

    /// Makes the sources, on an object "GlobalAudio" under the root. A second call does nothing.
    void Initialize();

    /// Null until Initialize.
    AudioSource* GlobalBGM() const;
    AudioSource* GlobalInstrumentBGM() const;
    Pool& AudioPool2D() { return _audio2DPool; }

    float BGMVolume() const { return _bgmVolume; }
    float SFXVolume() const { return _sfxVolume; }
    void ChangeBGMVolume(float masterValue, float value);
    void ChangeSFXVolume(float masterValue, float value) { _sfxVolume = masterValue * value; }
    void ChangeMasterVolume(float bgmValue, float sfxValue, float value);
    /// Reaches the sources that exist now.
    void SoundMute(bool mute);

    /// Plays once; plays that overlap are mixed.
    void Play(FXSound entry, float volume = 1) { Play(GetAudioClip(entry), volume); }
    void Play(const Clip& clip, float volume = 1);
    void PlayPos(FXSound entry, Vec3 position, float volume = 1) { PlayPos(GetAudioClip(entry), position, volume); }
    void PlayPos(const Clip& clip, Vec3 position, float volume = 1);
    /// Plays on a pooled source, which the caller releases to stop it. The handle is empty for None.
    Pool::Handle TakePlay(FXSound entry, float volume = 1, float speed = 1, float delay = 0, bool repeat = false);
    Pool::Handle TakePlay(const Clip& clip, float volume = 1, float speed = 1, float delay = 0, bool repeat = false);

    void ClearBGMSound();
    /// Stops the source and takes its clip and its looping away. Null is ignored.
    static void ClearAudioSource(AudioSource* source);

    /// Loaded on first use; null when there is none.
    Clip GetAudioClip(FXSound sound);
    void LoadFxSound(FXSound sound);
    void LoadDefaultSound();
    void UnLoadFxSound(FXSound sound) { _clips.erase(sound); }
    void ClaerAudioClip() { _clips.clear(); }

private:
    void CreatePool();
    void ApplyBGMVolume();

    Ref<SceneObject> _globalAudioObj;
    Ref<AudioSource> _globalAudioSource;
    Ref<AudioSource> _globalBGMAudioSource;
    Ref<AudioSource> _globalInstrumentBGMAudioSource;
    Pool _audio2DPool;
    float _bgmVolume = 1;
    float _sfxVolume = 1;
    std::map<FXSound, Clip> _clips;
};

}  // namespace Vorn
