#pragma once

#include <string_view>
#include <vector>

namespace Vorn {

struct Character {
    char32_t code;
    std::size_t byte;
};

/// The characters of UTF-8 text; each invalid byte gives U+FFFD.
std::vector<Character> Characters(std::string_view text);

}  // namespace Vorn
