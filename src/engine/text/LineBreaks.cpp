#include "engine/text/LineBreaks.h"

#include <algorithm>
#include <string>

#include <thai/thwbrk.h>

#include "engine/text/Characters.h"

namespace Vorn {
namespace {

constexpr std::u32string_view NeverStartALine =
    U" !),.:;?]}…、。，．：；？！）］」』】〉》”’・ー～ぁぃぅぇぉっゃゅょァィゥェォッャュョ々";
constexpr std::u32string_view NeverEndALine = U"([{（［「『【〈《“‘#";

bool IsThai(char32_t code) { return code >= 0x0E01 && code <= 0x0E5B; }

/// Han, kana and their punctuation. Korean is not among them: it breaks at its spaces.
bool BreaksAnywhere(char32_t code) {
    return (code >= 0x2E80 && code <= 0x30FF) || (code >= 0x3400 && code <= 0x9FFF) ||
           (code >= 0xFF00 && code <= 0xFF60) || (code >= 0x20000 && code <= 0x3FFFF);
}

bool IsKana(char32_t code) { return code >= 0x3041 && code <= 0x30FF; }

bool IsHiragana(char32_t code) { return code >= 0x3041 && code <= 0x309F; }

/// A word borrowed into katakana reads as one word, so it is not split while a break can be had elsewhere.
bool IsKatakana(char32_t code) { return code >= 0x30A1 && code <= 0x30FF && code != U'・'; }

/// Japanese for children puts a space after each phrase, since it has few Han characters to show where words end, and
/// Thai puts one between phrases but none between words. Such a paragraph breaks at its spaces and after its commas
/// and stops, as one with whole words does, and inside a phrase only where that phrase would not fit on a line of its
/// own.
bool SpacesItsPhrases(const std::vector<Character>& characters) {
    const auto unspaced = [](char32_t code) { return IsKana(code) || IsThai(code); };
    for (std::size_t i = 1; i + 1 < characters.size(); ++i) {
        if (characters[i].code == ' ' && (unspaced(characters[i - 1].code) || unspaced(characters[i + 1].code)))
            return true;
    }
    return false;
}

bool MayBreakBetween(char32_t before, char32_t after) {
    if (NeverStartALine.find(after) != std::u32string_view::npos) return false;
    if (NeverEndALine.find(before) != std::u32string_view::npos) return false;
    if (before == ' ' || before == '-' || before == U'\u200B') return true;
    if (IsKatakana(before) && IsKatakana(after)) return false;
    return BreaksAnywhere(before) || BreaksAnywhere(after);
}

bool EndsAPhrase(char32_t before) {
    return before == ' ' || before == '-' || before == U'\u200B' || before == U'、' || before == U'。' ||
           before == U'！' || before == U'？';
}

/// Unspaced Japanese begins its words with Han or katakana and ends them in hiragana, so a run of hiragana is most
/// often a word's ending and the particles after it. Breaking inside one would split "コピーしたよ" after "し", where
/// the line could have ended after "コピー"; it is done only where the run would not fit on a line of its own.
bool InsideHiragana(char32_t before, char32_t after) { return IsHiragana(before) && IsHiragana(after); }

/// Thai leaves no space between words, so it takes a dictionary to find them. A word starts a line as `word` says,
/// or as freely as a space before it already lets it.
void MarkThaiWords(const std::vector<Character>& characters, LineStart word, std::vector<LineStart>& breaks) {
    std::wstring wide;
    for (const Character& character : characters)
        wide += static_cast<wchar_t>(IsThai(character.code) ? character.code : ' ');
    std::vector<int> starts(wide.size());
    starts.resize(static_cast<std::size_t>(th_brk_wc_find_breaks(nullptr, wide.c_str(), starts.data(), starts.size())));
    for (const std::size_t start : starts) {
        if (start == 0 || start >= wide.size() || !IsThai(characters[start].code)) continue;
        LineStart& marked = breaks[characters[start].byte];
        marked = std::max(marked, word);
    }
}

}  // namespace

std::vector<LineStart> LineBreaks(std::string_view paragraph) {
    const std::vector<Character> characters = Characters(paragraph);
    std::vector<LineStart> breaks(paragraph.size(), LineStart::Never);
    const bool phrases = SpacesItsPhrases(characters);
    for (std::size_t i = 1; i < characters.size(); ++i) {
        const char32_t before = characters[i - 1].code;
        const char32_t after = characters[i].code;
        if (!MayBreakBetween(before, after)) continue;
        const bool inside = phrases ? !EndsAPhrase(before) : InsideHiragana(before, after);
        breaks[characters[i].byte] = inside ? LineStart::InPhrase : LineStart::Allowed;
    }
    if (std::ranges::any_of(characters, IsThai, &Character::code))
        MarkThaiWords(characters, phrases ? LineStart::InPhrase : LineStart::Allowed, breaks);
    return breaks;
}

}  // namespace Vorn
