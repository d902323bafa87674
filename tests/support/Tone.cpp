/*
 * Builds a WAV file in memory, a 44-byte header and then 16-bit samples of a sine.
 */
#include "support/Tone.h"

#include <cmath>
#include <numbers>

#include "engine/audio/AudioMixer.h"

namespace Vorn {

std::string Tone(float seconds) {
    constexpr int Rate = AudioMixer::LoopbackRate;
    const int frames = static_cast<int>(seconds * Rate);
    std::string file;
    const auto put = [&file](int value, int bytes) {
        // Lowest byte first, as RIFF demands.
        for (int i = 0; i < bytes; ++i) file += static_cast<char>(value >> 8 * i);
    };
    file += "RIFF";
    put(36 + 2 * frames, 4);
    file += "WAVEfmt ";
    // Two words each pack two 16-bit fields: PCM with one channel, and 2-byte frames with 16 bits.
    for (const int word : {16, 0x10001, Rate, 2 * Rate, 0x100002}) put(word, 4);
    file += "data";
    put(2 * frames, 4);
    for (int i = 0; i < frames; ++i) put(static_cast<int>(16'384 * std::sin(2 * std::numbers::pi * i / 100)), 2);
    return file;
}

}  // namespace Vorn
