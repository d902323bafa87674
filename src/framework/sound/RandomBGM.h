#pragma once

#include <memory>
#include <vector>

#include "framework/behaviour/DontDestroyOnLoadObject.h"

namespace Vorn {

class AudioClip;

/// Keeps the music playing, with another track each time one ends.
class RandomBGM final : public DontDestroyOnLoadObject<RandomBGM> {
public:
    static void Describe(Type<RandomBGM>& type);

    /// Starts a track now, in place of the one that is playing.
    void PlayRandomBGM();
    /// Any track but the current one, where there is a choice.
    int GetRandomBGMIndex() const;

private:
    Task PlayTracks();

    std::vector<std::shared_ptr<AudioClip>> _bgmList;
    int _currentPlayIndex = -1;
    TaskHandle _playing;
};

}  // namespace Vorn
