/*
 * Decides from code points alone whether a character is drawn as a picture and whether it draws
 * anything at all. A variation selector after the character overrides the default that
 * IsPictureFirst gives.
 */
#include "engine/text/Emoji.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Vorn {
namespace {

constexpr char32_t TextStyle = 0xFE0E;
constexpr char32_t PictureStyle = 0xFE0F;

/// The characters below U+10000 that are pictures unless asked otherwise, after Unicode's emoji data.
constexpr std::array<std::pair<char32_t, char32_t>, 39> PicturesFirst{{
    {0x231A, 0x231B},   {0x23E9, 0x23EC},   {0x23F0, 0x23F0},   {0x23F3, 0x23F3},   {0x25FD, 0x25FE},
    {0x2614, 0x2615},   {0x2648, 0x2653},   {0x267F, 0x267F},   {0x2693, 0x2693},   {0x26A1, 0x26A1},
    {0x26AA, 0x26AB},   {0x26BD, 0x26BE},   {0x26C4, 0x26C5},   {0x26CE, 0x26CE},   {0x26D4, 0x26D4},
    {0x26EA, 0x26EA},   {0x26F2, 0x26F3},   {0x26F5, 0x26F5},   {0x26FA, 0x26FA},   {0x26FD, 0x26FD},
    {0x2705, 0x2705},   {0x270A, 0x270B},   {0x2728, 0x2728},   {0x274C, 0x274C},   {0x274E, 0x274E},
    {0x2753, 0x2755},   {0x2757, 0x2757},   {0x2795, 0x2797},   {0x27B0, 0x27B0},   {0x27BF, 0x27BF},
    {0x2B1B, 0x2B1C},   {0x2B50, 0x2B50},   {0x2B55, 0x2B55},   {0x1F004, 0x1F004}, {0x1F0CF, 0x1F0CF},
    {0x1F18E, 0x1F18E}, {0x1F191, 0x1F19A}, {0x1F1E6, 0x1F1FF}, {0x1F201, 0x1F201},
}};

bool IsPictureFirst(char32_t character) {
    // Nearly all of the pictographs' planes are pictures first; the few plain ones are shown as pictures as well.
    if (character >= 0x1F300 && character <= 0x1FAFF) return true;
    // Finds the first range that does not end before the character, so the table must stay sorted
    // and free of overlaps. 0x23EB lands in 0x23E9 to 0x23EC and is a picture; 0x23ED lands on
    // 0x23F0, which starts after it, and is not.
    const auto range = std::ranges::lower_bound(PicturesFirst, character, {}, &std::pair<char32_t, char32_t>::second);
    return range != PicturesFirst.end() && range->first <= character;
}

}  // namespace

bool ShowsAsPicture(char32_t character, char32_t next) {
    if (next == TextStyle) return false;
    // A selector makes a picture of a character outside the table too: 0x2764 is plain alone but a
    // picture before 0xFE0F.
    return next == PictureStyle || IsPictureFirst(character);
}

bool ShowsNothing(char32_t character) {
    // These are variation selectors, zero-width characters, direction marks, the word joiner and
    // tags.
    return (character >= 0xFE00 && character <= 0xFE0F) || (character >= 0x200B && character <= 0x200F) ||
           character == 0x2060 || (character >= 0xE0020 && character <= 0xE007F) ||
           (character >= 0xE0100 && character <= 0xE01EF);
}

}  // namespace Vorn
