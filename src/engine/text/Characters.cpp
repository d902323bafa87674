/*
 * Decodes UTF-8 into code points, each with the offset of its first byte.
 */
#include "engine/text/Characters.h"

#include <utf8.h>

namespace Vorn {

std::vector<Character> Characters(std::string_view text) {
    std::vector<Character> characters;
    const char* const end = text.data() + text.size();
    for (const char* at = text.data(); at != end;) {
        // Everything before the invalid byte is checked, so the unchecked decoder may read it.
        // Decoding resumes one byte after the bad one.
        const char* const invalid = utf8::find_invalid(at, end);
        while (at != invalid) {
            const auto byte = static_cast<std::size_t>(at - text.data());
            characters.push_back({utf8::unchecked::next(at), byte});
        }
        if (at != end) characters.push_back({U'\uFFFD', static_cast<std::size_t>(at++ - text.data())});
    }
    return characters;
}

}  // namespace Vorn
