/*
 * Shows a label's text from a description key or its own string, with the language's font and with
 * line breaks put in here. The set-up runs once, in the first step that finds what it needs
 * loaded; OnCreate, OnEnable and OnLateUpdate each try it. SetText keeps the plain text in
 * _originalText and hands the base label the broken version, if a mode asks for one.
 */
#include "framework/ui/widgets/CommonText.h"

#include "engine/text/Characters.h"
#include "engine/text/FontLibrary.h"
#include "framework/root/GameLink.h"
#include "framework/ui/widgets/FontUtility.h"

namespace Vorn::UI {
namespace {

constexpr int EllipsisDots = 3;

/// Breaks a label's text between characters. With `ellipsis` it stops on the last line that fits.
std::string BreakLines(const Text& label, std::string_view text, bool ellipsis) {
    const Font font = label.GetFont() ? *label.GetFont() : Font();
    const float size = label.FittedFontSize(text);
    const auto widthOf = [&](std::string_view part) {
        float ems = 0;  // By advances, because a measured line leaves its trailing spaces out.
        for (const auto& glyph : FontLibrary::Instance().Shape(part, font)) ems += glyph.advance;
        return ems * size;
    };
    const Vec2 box = label.Rectangle().Size();
    const float dot = widthOf(".");
    // Counts the line being filled, so the box height is compared with what one more line would
    // need.
    float heightUsed = label.Measure(".", size).y;
    const float lineStep = heightUsed + label.LineSpacing();

    std::string result;
    float lineWidth = 0;
    const auto newLine = [&] {
        result += '\n';
        heightUsed += lineStep;
        lineWidth = 0;
    };
    const std::vector<Character> characters = Characters(text);
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const std::string_view rest = text.substr(characters[i].byte);
        // Characters are cut by byte offsets, as one may take several bytes; the last has no
        // successor and takes the rest.
        const std::string_view character =
            i + 1 < characters.size() ? rest.substr(0, characters[i + 1].byte - characters[i].byte) : rest;
        if (character == "\n") {
            newLine();
            continue;
        }
        const float width = widthOf(character);
        // Take a box of 100 by 40, a line at 90, a character of 8, a dot of 3, 20 of height used
        // and a step of 22: 100 < 107 and 40 < 42, so the end is near. A rest of 8 ends at 98 and
        // is still written out, while a rest of 24 is replaced by three dots, up to 99.
        const bool nearTheEnd = box.x < lineWidth + width + EllipsisDots * dot && box.y < heightUsed + lineStep;
        if (ellipsis && nearTheEnd && lineWidth + widthOf(rest) > box.x) {
            for (int dots = 0; dots < EllipsisDots && lineWidth + dot <= box.x; ++dots, lineWidth += dot) result += '.';
            break;
        }
        const bool breaks = lineWidth + width > box.x;
        if (breaks) newLine();
        // The line break stands in for a space that falls on it.
        if (!breaks || character != " ") result += character;
        lineWidth += width;
    }
    return result;
}

}  // namespace

void CommonText::Describe(Type<CommonText>& type) {
    type.Base<Text>()
        .Field("_language", &CommonText::_language)
        .Field("_useCurrentFont", &CommonText::_useCurrentFont)
        .Field("_useChangeFontCallback", &CommonText::_useChangeFontCallback)
        .Field("_wrapMode", &CommonText::_wrapMode)
        .Field("_ellipsisMode", &CommonText::_ellipsisMode)
        .Field("_originalText", &CommonText::_originalText);
}

void CommonText::OnCreate() {
    if (_originalText.empty()) _originalText = GetText();
    InitializeWhenReady();
}

void CommonText::OnEnable() {
    InitializeWhenReady();
    Text::OnEnable();
}

void CommonText::OnLateUpdate() { InitializeWhenReady(); }

// The steps ask, rather than a task, which would not outlast the label's being hidden.
void CommonText::InitializeWhenReady() {
    if (_initialized) return;
    const GameLink& game = GameLink::Instance();
    // A label without a key does not wait for the tables.
    if (!_language.empty() && !game.AreTablesLoaded()) return;
    _initialized = true;

    // The font goes before the text, because SetText measures with it to find the breaks.
    if (!_useCurrentFont) {
        ChangeFontCallback();
        if (_useChangeFontCallback) FontUtility::ChangeFontCallback().Connect(this, &CommonText::ChangeFontCallback);
    }
    SetText(_language.empty() ? _originalText : game.GetDescription(_language));
}

void CommonText::SetText(std::string text) {
    _originalText = std::move(text);
    Text::SetText(TextChangedOption(_originalText).value_or(_originalText));
}

std::optional<std::string> CommonText::TextChangedOption(std::string_view text) const {
    // Ellipsis wins when both modes are set.
    if (_ellipsisMode) return WordEllipsis(text);
    if (_wrapMode) return WordWrap(text);
    return std::nullopt;
}

std::string CommonText::WordWrap(std::string_view text) const { return BreakLines(*this, text, false); }
std::string CommonText::WordEllipsis(std::string_view text) const { return BreakLines(*this, text, true); }

void CommonText::ChangeFontCallback() { SetFont(FontUtility::GetFontResource(GameLink::Instance().Language())); }

void CommonText::RefreshFontData() {
    if (FontUtility::LoadedDone()) ChangeFontCallback();
}

}  // namespace Vorn::UI
