#include "engine/audio/AudioOutput.h"

#define AL_ALEXT_PROTOTYPES
#include <algorithm>
#include <cmath>

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"

namespace Vorn {
namespace {

/// A clip up to this long is decoded on the spot, so that an effect is heard with what caused it.
constexpr float ShortClipSeconds = 1.5F;
/// A voice that joins later than this skips what it missed.
constexpr double ToleratedLateness = 0.5;
/// The time the mix takes to come back from silence to its full level, once the headroom allows.
constexpr double ReleaseSeconds = 0.5;

template <class Future>
bool CanTake(const Future& future) {
    return future.valid() && future.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
}

}  // namespace

AudioOutput::Buffer AudioOutput::MakeBuffer(const Asset<AudioClip>& clip) {
    Buffer buffer;
    try {
        const std::vector<std::int16_t> samples = clip->Samples();
        alGenBuffers(1, &buffer.name);
        alBufferData(buffer.name, clip->Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(std::span(samples).size_bytes()), clip->SampleRate());
        for (const std::int16_t sample : samples) buffer.peak = std::max(buffer.peak, std::abs(sample / 32768.F));
    } catch (const DataError& error) {
        Log::Error("{}", error.what());
    }
    return buffer;
}

namespace {

void Configure(ALuint source, const Voice& voice) {
    const Vec3 position = voice.position.value_or(Vec3());
    alSource3f(source, AL_POSITION, position.x, position.y, -position.z);
    alSourcef(source, AL_GAIN, voice.gain);
    alSourcei(source, AL_LOOPING, voice.loop);
    if (voice.pitch > 0) alSourcef(source, AL_PITCH, voice.pitch);
}

}  // namespace

/// An open device with its context, which is the current one.
class AudioOutput::Context {
public:
    /// Null when there is no device.
    static std::unique_ptr<Context> Open(Kind kind) {
        constexpr ALCint LoopbackFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                             ALC_STEREO_SOFT,
                                             ALC_FORMAT_TYPE_SOFT,
                                             ALC_FLOAT_SOFT,
                                             ALC_FREQUENCY,
                                             AudioMixer::LoopbackRate,
                                             0};
        const bool loopback = kind == Kind::Loopback;
        auto self = std::make_unique<Context>();
        self->_device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
        if (self->_device) self->_context = alcCreateContext(self->_device, loopback ? LoopbackFormat : nullptr);
        if (self->_context && alcMakeContextCurrent(self->_context)) return self;
        Log::Warning("There is no sound device, so the game is silent");
        return nullptr;
    }

    ~Context() {
        if (_context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(_context);
        }
        if (_device) alcCloseDevice(_device);
    }

    ALCdevice* Device() const { return _device; }

private:
    ALCdevice* _device = nullptr;
    ALCcontext* _context = nullptr;
};

AudioOutput::AudioOutput(Kind kind)
    : _kind(kind),
      _opening(std::async(kind == Kind::Speakers ? std::launch::async : std::launch::deferred, Context::Open, kind)) {}

AudioOutput::~AudioOutput() {
    if (!_context) return;
    for (const Channel& channel : _channels) {
        if (channel.source) alDeleteSources(1, &channel.source);
    }
    for (const auto& [clip, buffer] : _buffers) alDeleteBuffers(1, &buffer.get().name);
}

void AudioOutput::Add(std::shared_ptr<const Voice> voice) {
    _channels.push_back({std::move(voice)});
    Follow();
}

void AudioOutput::Follow(double seconds) {
    if (CanTake(_opening)) _context = _opening.get();
    if (_context) KeepHeadroom(seconds);
    std::erase_if(_channels, [this](Channel& channel) {
        if (Follow(channel)) return false;
        if (channel.source) alDeleteSources(1, &channel.source);
        return true;
    });
}

bool AudioOutput::Follow(Channel& channel) {
    const Voice& voice = *channel.voice;
    if (!channel.source) {
        if (voice.HasEnded()) return false;
        const Buffer* buffer = _context ? BufferOf(voice.clip) : nullptr;
        if (!buffer || !buffer->name || voice.delay > 0) return true;
        alGenSources(1, &channel.source);
        if (!channel.source) return false;  // Every source is in use.
        alSourcei(channel.source, AL_BUFFER, static_cast<ALint>(buffer->name));
        if (voice.time > ToleratedLateness) alSourcef(channel.source, AL_SEC_OFFSET, static_cast<float>(voice.time));
    }

    // A voice that has merely reached its end plays out, for the device runs a little behind the frames.
    ALint state = AL_STOPPED;
    alGetSourcei(channel.source, AL_SOURCE_STATE, &state);
    if (voice.stopped || state == AL_STOPPED) return false;
    Configure(channel.source, voice);
    if (voice.pitch > 0 && state != AL_PLAYING) alSourcePlay(channel.source);
    if (voice.pitch <= 0 && state == AL_PLAYING) alSourcePause(channel.source);
    return true;
}

const AudioOutput::Buffer* AudioOutput::BufferOf(const Asset<AudioClip>& clip) {
    std::shared_future<Buffer>& buffer = _buffers[clip];
    if (!buffer.valid()) {
        const bool onTheSpot = _kind == Kind::Loopback || clip->Length() <= ShortClipSeconds;
        buffer = std::async(onTheSpot ? std::launch::deferred : std::launch::async, MakeBuffer, clip);
    }
    return CanTake(buffer) ? &buffer.get() : nullptr;
}

void AudioOutput::KeepHeadroom(double seconds) {
    // The voices' peaks may come together, so their sum bounds the mix. It is reckoned before a voice starts, so that
    // even its first sample is heard turned down.
    float load = 0;
    for (const Channel& channel : _channels) {
        const Voice& voice = *channel.voice;
        if (voice.HasEnded() || voice.delay > 0 || voice.pitch <= 0) continue;
        if (const Buffer* buffer = BufferOf(voice.clip)) load += voice.gain * buffer->peak;
    }
    const float allowed = load > Ceiling ? Ceiling / load : 1;
    const float gain = std::min(allowed, _gain + static_cast<float>(seconds / ReleaseSeconds));
    if (gain == _gain) return;
    _gain = gain;
    alListenerf(AL_GAIN, _gain);
}

std::vector<float> AudioOutput::Render(int frames) {
    Follow();
    std::vector<float> mix(static_cast<std::size_t>(frames) * 2);
    if (_context && _kind == Kind::Loopback) alcRenderSamplesSOFT(_context->Device(), mix.data(), frames);
    return mix;
}

}  // namespace Vorn
