#pragma once

#include <memory>
#include <vector>

#include "engine/audio/Voice.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"

namespace Vorn {

class AudioOutput;

/// Moves every voice on with the frames and, once an output is opened, makes them heard.
class AudioMixer final : public Tracked {
public:
    static constexpr int LoopbackRate = 44'100;

    static AudioMixer& Instance() { return Runtime::Get<AudioMixer>(); }
    AudioMixer();
    ~AudioMixer() override;

    /// Opens the sound device in the background. Where there is none, the game stays silent. The voices that play
    /// already are heard too, from where they have got to; so are they on a loopback.
    void OpenSpeakers();
    /// Sends the mix to Listen.
    void OpenLoopback();
    /// The next stretch of the mix at LoopbackRate, left and right in turn, from -1 to 1.
    std::vector<float> Listen(float seconds);

    /// Plays the voice until it has ended. Whoever holds it may change it meanwhile, and is heard a frame later.
    void Add(std::shared_ptr<Voice> voice);

private:
    void Open(bool loopback);
    void Advance();

    std::vector<std::shared_ptr<Voice>> _voices;
    std::unique_ptr<AudioOutput> _output;
};

}  // namespace Vorn
