/*
 * Decodes sound files with libsndfile straight from bytes held in memory. Creating a clip opens
 * its bytes once, to check and keep the frame count, channels and sample rate. Samples opens them
 * afresh and decodes everything to 16 bits, so no read position is shared between calls.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <mutex>

#include <fmt/core.h>
#include <sndfile.h>

namespace Vorn {
namespace {

// Twenty minutes at 48 kHz, or 57,600,000 frames. The limit counts frames, so a 96 kHz sound gets
// ten minutes.
constexpr std::int64_t MaxFrames = std::int64_t{48'000} * 60 * 20;

/// A sound file in memory, open for reading.
class SoundFile {
public:
    SoundFile(std::string_view bytes, const std::string& name) : _bytes(bytes) {
        SF_VIRTUAL_IO io{
            .get_filelen = [](void* self) { return Of(self).Size(); },
            .seek = [](sf_count_t offset, int whence, void* self) { return Of(self).Seek(offset, whence); },
            .read = [](void* to, sf_count_t count, void* self) { return Of(self).Read(to, count); },
            .tell = [](void* self) { return Of(self)._position; },
        };
        // The library reports on opening through variables that all threads share.
        static std::mutex opening;
        const std::scoped_lock lock(opening);
        _file = sf_open_virtual(&io, SFM_READ, &_info, this);
        // The error text sits in those shared variables too, so it is fetched before the lock is
        // let go.
        if (!_file) throw DataError(fmt::format("{}: not a sound file: {}", name, sf_strerror(nullptr)));
    }
    ~SoundFile() { sf_close(_file); }
    // The library keeps this object's address for its callbacks, and a copy would close the same
    // handle twice.
    SoundFile(const SoundFile&) = delete;
    SoundFile& operator=(const SoundFile&) = delete;

    const SF_INFO& Info() const { return _info; }

    /// Goes by way of floats: the library's own conversion wraps around where a compressed sound overshoots.
    std::vector<std::int16_t> ReadAll() {
        std::vector<std::int16_t> samples;
        samples.reserve(_info.frames * _info.channels);
        float block[4096];
        // A read must ask for whole frames: 4096 divides by the one or two channels that the
        // clip's constructor lets through.
        while (const sf_count_t count = sf_read_float(_file, block, std::size(block))) {
            for (const float sample : std::span(block, count)) {
                // 1.2 is held to 1 and gives 32767; -1 gives -32767.
                samples.push_back(static_cast<std::int16_t>(std::fmin(std::fmax(sample, -1.0F), 1.0F) * 32'767));
            }
        }
        return samples;
    }

private:
    static SoundFile& Of(void* self) { return *static_cast<SoundFile*>(self); }

    sf_count_t Size() const { return static_cast<sf_count_t>(_bytes.size()); }

    sf_count_t Seek(sf_count_t offset, int whence) {
        const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? _position : Size();
        // Stays within 0 and Size, as the copy in Read throws for a position past the end: at 90
        // of 100 bytes, 20 forward lands on 100.
        return _position = origin + std::clamp(offset, -origin, Size() - origin);
    }

    sf_count_t Read(void* to, sf_count_t count) {
        const auto copied = static_cast<sf_count_t>(_bytes.copy(static_cast<char*>(to), count, _position));
        _position += copied;
        return copied;
    }

    std::string_view _bytes;
    sf_count_t _position = 0;
    SF_INFO _info{};
    SNDFILE* _file = nullptr;
};

}  // namespace

AudioClip::AudioClip(const AssetFile& file) : _name(file.Name()), _bytes(file.Bytes()) {
    // A copy, because the SoundFile is gone at the end of this statement.
    const SF_INFO info = SoundFile(_bytes, _name).Info();
    if (info.channels > 2) throw DataError(_name + ": a sound must be mono or stereo");
    if (info.frames <= 0 || info.frames > MaxFrames)
        throw DataError(_name + ": the sound is empty, cut off or too long");
    _frames = info.frames;
    _channels = info.channels;
    _sampleRate = info.samplerate;
}

std::vector<std::int16_t> AudioClip::Samples() const {
    std::vector<std::int16_t> samples = SoundFile(_bytes, _name).ReadAll();
    // The description can be readable while no sample decodes. A sound that breaks off later still
    // yields what came before.
    if (samples.empty()) throw DataError(_name + ": the sound is damaged");
    return samples;
}

}  // namespace Vorn
