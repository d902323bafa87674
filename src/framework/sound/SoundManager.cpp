/*
 * Owns the game's audio sources and the clips loaded for its effects. Initialize builds one object
 * with a source for overlapping effects and two for music, and the pool adds more sources to that
 * same object for effects that need their own pitch, delay or looping. Effects named by FXSound
 * pass through GetAudioClip, which loads and caches the clip. The stored volumes are already
 * multiplied by the master value.
 */
#include "framework/sound/SoundManager.h"

#include "engine/audio/AudioSource.h"
#include "framework/resources/ResourceLoad.h"
#include "framework/root/GameManager.h"

namespace Vorn {

namespace {

std::string_view FXSoundPath(FXSound sound) {
    switch (sound) {
        case FXSound::Btn_Click: return "Sound/Common/BT_default_down";
        case FXSound::Capture: return "Sound/Capture_sound";
        // An empty path marks an effect without a clip; LoadFxSound tests for it.
        default: return {};
    }
}

}  // namespace

void SoundManager::Initialize() {
    SceneObject& root = GameManager::Instance().Object();  // Making the root comes back here, as one of its steps.
    // Has to follow the line above: when that line makes the root, the nested call builds
    // everything, and the outer call must then stop here or it would build a second set.
    if (_globalAudioObj) return;
    _globalAudioObj = &SceneObject::Create("GlobalAudio", &root);
    _globalAudioSource = &_globalAudioObj->AddComponent<AudioSource>();
    _globalBGMAudioSource = &_globalAudioObj->AddComponent<AudioSource>();
    _globalInstrumentBGMAudioSource = &_globalAudioObj->AddComponent<AudioSource>();
    // Brings in a volume that was set before the sources existed.
    ApplyBGMVolume();
    CreatePool();
}

// Needs _globalAudioObj, because the create function adds each pooled source to it.
void SoundManager::CreatePool() {
    _audio2DPool.InitializeCreateCount = 7;
    _audio2DPool.ExpandCreateCount = 2;
    _audio2DPool.OnTake = [](const Ref<AudioSource>& source) { source->SetVolume(1); };
    // Clearing on release stops the sound and drops the clip and looping, so the next user starts
    // without them.
    _audio2DPool.OnRelease = [](const Ref<AudioSource>& source) { ClearAudioSource(source.Get()); };
    _audio2DPool.OnObjectDestroy = [](const Ref<AudioSource>& source) {
        if (source) source->Destroy();
    };
    _audio2DPool.SetOnCreate([this] { return Ref(&_globalAudioObj->AddComponent<AudioSource>()); });
}

AudioSource* SoundManager::GlobalBGM() const { return _globalBGMAudioSource.Get(); }
AudioSource* SoundManager::GlobalInstrumentBGM() const { return _globalInstrumentBGMAudioSource.Get(); }

void SoundManager::ChangeBGMVolume(float masterValue, float value) {
    // A master of 0.5 and a music value of 0.8 give 0.4. Only the product is kept, so a change of
    // either factor needs both again.
    _bgmVolume = masterValue * value;
    ApplyBGMVolume();
}

void SoundManager::ApplyBGMVolume() {
    for (AudioSource* music : {GlobalBGM(), GlobalInstrumentBGM()}) {
        if (music) music->SetVolume(_bgmVolume);
    }
}

void SoundManager::ChangeMasterVolume(float bgmValue, float sfxValue, float value) {
    ChangeBGMVolume(value, bgmValue);
    ChangeSFXVolume(value, sfxValue);
}

void SoundManager::SoundMute(bool mute) {
    if (!_globalAudioObj) return;
    // Pooled sources sit on the same object, so they are reached along with the music.
    for (AudioSource* source : _globalAudioObj->GetComponentsInChildren<AudioSource>()) source->SetMute(mute);
}

void SoundManager::Play(const Clip& clip, float volume) {
    if (_globalAudioSource) _globalAudioSource->PlayOneShot(clip, _sfxVolume * volume);
}

void SoundManager::PlayPos(const Clip& clip, Vec3 position, float volume) {
    if (clip && _globalAudioObj) AudioSource::PlayClipAtPoint(clip, position, _sfxVolume * volume);
}

SoundManager::Pool::Handle SoundManager::TakePlay(FXSound entry, float volume, float speed, float delay, bool repeat) {
    return entry == FXSound::None ? nullptr : TakePlay(GetAudioClip(entry), volume, speed, delay, repeat);
}

SoundManager::Pool::Handle SoundManager::TakePlay(const Clip& clip, float volume, float speed, float delay,
                                                  bool repeat) {
    if (!_globalAudioObj) return {};
    const Pool::Handle handle = _audio2DPool.Take();
    AudioSource& source = *handle->Value();
    source.SetClip(clip);
    source.SetLoop(repeat);
    // Set once, at the start: a later ChangeSFXVolume does not alter a source that is already
    // playing.
    source.SetVolume(_sfxVolume * volume);
    source.SetPitch(speed);
    // A negative delay counts as none: -0.5 becomes 0.
    source.PlayDelayed(std::max(delay, 0.0F));
    return handle;
}

void SoundManager::ClearBGMSound() {
    ClearAudioSource(GlobalBGM());
    ClearAudioSource(GlobalInstrumentBGM());
}

void SoundManager::ClearAudioSource(AudioSource* source) {
    if (!source) return;
    source->SetLoop(false);
    source->Stop();
    source->SetClip(nullptr);
}

SoundManager::Clip SoundManager::GetAudioClip(FXSound sound) {
    LoadFxSound(sound);
    const auto clip = _clips.find(sound);
    return clip == _clips.end() ? nullptr : clip->second;
}

void SoundManager::LoadFxSound(FXSound sound) {
    const std::string_view path = FXSoundPath(sound);
    if (path.empty() || _clips.contains(sound)) return;
    // A failed load is not stored, so the next request tries again.
    if (Clip clip = ResourceLoad::Load<AudioClip>(path)) _clips[sound] = std::move(clip);
}

void SoundManager::LoadDefaultSound() {
    LoadFxSound(FXSound::Btn_Click);
    LoadFxSound(FXSound::Capture);
}

}  // namespace Vorn
