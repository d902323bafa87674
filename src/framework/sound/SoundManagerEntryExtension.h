/*
 * Free functions that put the effect first and forward to the one SoundManager, with the same
 * default arguments. They hold no state, so the manager's rules for volume and missing clips apply
 * unchanged.
 */
#pragma once

#include "engine/scene/Component.h"
#include "framework/sound/SoundManager.h"

/// Shortcuts from an effect to the SoundManager.
namespace Vorn::SoundManagerEntryExtension {

inline SoundManager::Clip GetAudioClip(FXSound entry) { return SoundManager::Instance().GetAudioClip(entry); }

inline void Play(FXSound entry, float volume = 1) { SoundManager::Instance().Play(entry, volume); }

inline void PlayPos(FXSound entry, Vec3 position, float volume = 1) {
    SoundManager::Instance().PlayPos(entry, position, volume);
}

// The position is read once, at the call, so the sound does not follow an object that moves on.
inline void PlayPos(FXSound entry, const SceneObject& at, float volume = 1) {
    PlayPos(entry, at.WorldPosition(), volume);
}

inline void PlayPos(FXSound entry, const Component& at, float volume = 1) { PlayPos(entry, at.Object(), volume); }

inline SoundManager::Pool::Handle TakePlay(FXSound entry, float volume = 1, float speed = 1, float delay = 0,
                                           bool repeat = false) {
    return SoundManager::Instance().TakePlay(entry, volume, speed, delay, repeat);
}

}  // namespace Vorn::SoundManagerEntryExtension
