/*
 * Plays random tracks on the SoundManager's global music source, in a task that waits out each
 * track's length.
 */
#include "framework/sound/RandomBGM.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "framework/sound/SoundManager.h"

namespace Vorn {

void RandomBGM::Describe(Type<RandomBGM>& type) {
    type.Field("_bgmList", &RandomBGM::_bgmList).Method("PlayRandomBGM", &RandomBGM::PlayRandomBGM);
}

void RandomBGM::PlayRandomBGM() {
    // Without this, two tasks would both set clips on the one source.
    _playing.Stop();
    _playing = StartTask(PlayTracks());
}

int RandomBGM::GetRandomBGMIndex() const {
    const int count = static_cast<int>(_bgmList.size());
    // A single track must return here: once it is current, the loop below would refuse index 0
    // forever.
    if (count < 2) return 0;
    for (;;) {
        const int index = Random::Range(0, count);
        if (index != _currentPlayIndex) return index;
    }
}

Task RandomBGM::PlayTracks() {
    const Ref<AudioSource> source = SoundManager::Instance().GlobalBGM();
    while (source && !_bgmList.empty()) {
        _currentPlayIndex = GetRandomBGMIndex();
        const Asset<AudioClip> track = _bgmList[_currentPlayIndex];
        source->SetClip(track);
        source->Play();
        co_await WaitSeconds(track ? track->Length() : 0);
    }
}

}  // namespace Vorn
