/*
 * Hashes bytes with XXH3 and prints the high half first, padded to 32 digits.
 */
#include "bake/core/BakeHash.h"

#include <fmt/core.h>
#include <xxhash.h>

namespace Vorn {

std::string BakeHash(std::string_view bytes) {
    const XXH128_hash_t hash = XXH3_128bits(bytes.data(), bytes.size());
    return fmt::format("{:016x}{:016x}", hash.high64, hash.low64);
}

}  // namespace Vorn
