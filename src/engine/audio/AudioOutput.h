#pragma once

#include <future>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/Voice.h"

namespace Vorn {

/// The mixer's way out: makes voices heard through OpenAL. For speakers it never waits, neither for the device nor for
/// a long clip to be decoded; a voice joins in when both are ready.
class AudioOutput {
public:
    enum class Kind { Speakers, Loopback };

    explicit AudioOutput(Kind kind);
    ~AudioOutput();

    void Add(std::shared_ptr<const Voice> voice);
    /// Brings what is heard into line with the voices.
    void Follow();
    /// Mixes the next stereo frames of a loopback output.
    std::vector<float> Render(int frames);

private:
    class Context;
    struct Channel {
        std::shared_ptr<const Voice> voice;
        unsigned source = 0;
    };

    /// 0 while the clip is being decoded, and for a damaged one.
    unsigned BufferOf(const Asset<AudioClip>& clip);
    /// False once the channel has nothing more to play.
    bool Follow(Channel& channel);

    Kind _kind;
    std::future<std::unique_ptr<Context>> _opening;
    std::unique_ptr<Context> _context;
    std::map<Asset<AudioClip>, std::shared_future<unsigned>> _buffers;
    std::vector<Channel> _channels;
};

}  // namespace Vorn
