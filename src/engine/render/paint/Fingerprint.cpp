#include "engine/render/paint/Fingerprint.h"

#include <bit>
#include <cstring>

namespace Vorn {

void Fingerprint::Add(std::span<const std::byte> bytes) {
    std::size_t at = 0;
    for (; at + sizeof(std::uint64_t) <= bytes.size(); at += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + at, sizeof word);
        Mix(word);
    }
    if (at == bytes.size()) return;
    std::uint64_t rest = 0;
    std::memcpy(&rest, bytes.data() + at, bytes.size() - at);
    Mix(rest ^ (std::uint64_t{bytes.size() - at} << 59));
}

// Each step is one to one in the word, so two runs that differ in a single word never meet.
void Fingerprint::Mix(std::uint64_t word) { _value = std::rotl(_value ^ word, 29) * 0x9FB2'1C65'1E98'DF25; }

}  // namespace Vorn
