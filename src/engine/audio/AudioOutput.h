#pragma once

#include <future>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/Voice.h"

namespace Vorn {

/// The mixer's way out: makes voices heard through OpenAL. For speakers it never waits, neither for the device nor for
/// a long clip to be decoded; a voice joins in when both are ready.
///
/// The mix keeps clear of full scale: whenever the peaks of what plays, each at its gain, could add up to more than
/// Ceiling, everything is turned down together, at once, and comes back gently once they cannot.
class AudioOutput {
public:
    enum class Kind { Speakers, Loopback };

    explicit AudioOutput(Kind kind);
    ~AudioOutput();

    /// -1.5 dB of full scale.
    static constexpr float Ceiling = 0.84F;

    void Add(std::shared_ptr<const Voice> voice);
    /// Brings what is heard into line with the voices, `seconds` after the last time.
    void Follow(double seconds = 0);
    /// Mixes the next stereo frames of a loopback output.
    std::vector<float> Render(int frames);

private:
    class Context;
    struct Channel {
        std::shared_ptr<const Voice> voice;
        unsigned source = 0;
    };
    struct Buffer {
        unsigned name = 0;  ///< 0 for a damaged clip.
        float peak = 0;     ///< Of its samples, from 0 to 1.
    };

    static Buffer MakeBuffer(const Asset<AudioClip>& clip);
    /// Null while the clip is being decoded.
    const Buffer* BufferOf(const Asset<AudioClip>& clip);
    /// False once the channel has nothing more to play.
    bool Follow(Channel& channel);
    /// Turns everything down as far as the voices that are to play now need.
    void KeepHeadroom(double seconds);

    Kind _kind;
    std::future<std::unique_ptr<Context>> _opening;
    std::unique_ptr<Context> _context;
    std::map<Asset<AudioClip>, std::shared_future<Buffer>> _buffers;
    std::vector<Channel> _channels;
    float _gain = 1;
};

}  // namespace Vorn
