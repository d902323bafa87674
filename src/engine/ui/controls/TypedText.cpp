#include "engine/ui/controls/TypedText.h"

#include <hb.h>
#include <utf8.h>

namespace Vorn::TypedText {
namespace {

/// Valid text without control characters.
std::string Typeable(std::string_view text, bool multiLine) {
    std::string kept;
    for (char byte : utf8::replace_invalid(text)) {
        if (byte == '\t' || (byte == '\n' && !multiLine)) byte = ' ';
        if ((static_cast<unsigned char>(byte) < ' ' && byte != '\n') || byte == '\x7F') continue;
        kept += byte;
    }
    return kept;
}

bool IsMark(char32_t code) {
    switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), code)) {
        case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK: return true;
        default: return false;
    }
}

/// A zero-width joiner or non-joiner between marks leaves them on the same letter.
bool IsJoiner(char32_t code) { return code == U'\u200C' || code == U'\u200D'; }

int TrailingMarks(std::string_view text) {
    int marks = 0;
    for (auto at = text.end(); at != text.begin();) {
        const char32_t code = utf8::unchecked::prior(at);
        if (!IsJoiner(code) && !IsMark(code)) break;
        marks += IsMark(code) ? 1 : 0;
    }
    return marks;
}

int LeadingMarks(std::string_view text) {
    int marks = 0;
    for (auto at = text.begin(); at != text.end();) {
        const char32_t code = utf8::unchecked::next(at);
        if (!IsJoiner(code) && !IsMark(code)) break;
        marks += IsMark(code) ? 1 : 0;
    }
    return marks;
}

}  // namespace

std::string Fitted(std::string_view before, std::string_view typed, std::string_view after, bool multiLine,
                   std::size_t room) {
    const std::string clean = Typeable(typed, multiLine);
    std::string kept;
    int marks = TrailingMarks(before);  // On the letter that the next mark would go on.
    int ownMarks = 0;                   // Of those, the ones typed now.
    // The marks that are dropped take no room.
    for (auto at = clean.begin(); at != clean.end() && room > 0;) {
        const auto start = at;
        const char32_t code = utf8::unchecked::next(at);
        if (IsMark(code)) {
            if (marks == MostMarksOnALetter) continue;
            ++marks;
            ++ownMarks;
        } else if (!IsJoiner(code)) {
            marks = ownMarks = 0;
        }
        kept.append(start, at);
        --room;
    }

    // Marks that already follow the caret go on the same letter, and they stay.
    const int following = LeadingMarks(after);
    while (marks + following > MostMarksOnALetter && ownMarks > 0) {
        auto end = kept.end();
        const char32_t code = utf8::unchecked::prior(end);
        kept.erase(end, kept.end());
        if (IsMark(code)) {
            --marks;
            --ownMarks;
        }
    }
    return kept;
}

}  // namespace Vorn::TypedText
