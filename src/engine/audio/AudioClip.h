#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Assets.h"

namespace Vorn {

/// A mono or stereo sound. Loading one reads only its description; the mixer decodes it, on another thread, when it is
/// first played.
class AudioClip {
public:
    static constexpr std::string_view Extensions[] = {".ogg", ".wav", ".flac"};
    static Asset<AudioClip> Decode(const AssetFile& file) { return std::make_shared<AudioClip>(file); }

    /// Throws DataError.
    explicit AudioClip(const AssetFile& file);

    const std::string& Name() const { return _name; }
    /// In seconds.
    float Length() const { return static_cast<float>(_frames) / static_cast<float>(_sampleRate); }
    int Channels() const { return _channels; }
    int SampleRate() const { return _sampleRate; }

    /// Every sample, the channels interleaved. Slow; safe on any thread. Throws DataError.
    std::vector<std::int16_t> Samples() const;

private:
    std::string _name;
    std::string _bytes;
    std::int64_t _frames = 0;
    int _channels = 0;
    int _sampleRate = 0;
};

}  // namespace Vorn
