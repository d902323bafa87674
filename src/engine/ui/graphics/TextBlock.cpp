/*
 * Turns a text and its format into a layout placed in a box, and answers where a caret may stand
 * in it. Update makes the layout and hands it to Place, which moves it from its own coordinates
 * into the box's. The caret queries then read the placed stops, so they need an Update first.
 */
#include "engine/ui/graphics/TextBlock.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FrameJournal.h"
#include "engine/text/FontLibrary.h"

namespace Vorn {

void TextBlock::Update(std::string_view text, const Format& format) {
    const std::string& language = FontLibrary::Instance().Language();
    if (!_layout.lines.empty() && text == _text && format == _format && language == _language) return;
    _text = text;
    _format = format;
    _language = language;
    const FrameJournal::Note note("lay out text");

    const TextStyle style{format.font.get(), format.size, format.lineSpacing, format.balance};
    const Vec2 box = glm::max(format.box.Size(), 0.0F);
    _layout = format.bestFit ? TextLayout::Fit(text, style, std::min(format.minSize, format.size), box, format.wrap)
                             : TextLayout::Make(text, style, format.wrap ? box.x : TextLayout::NoWrap);

    constexpr float Slack = 0.5F;
    // Half a unit of overhang is forgiven, and the lower bound avoids dividing by an empty size. A
    // layout 125 wide in a box of 100 gives 100.5 / 125 = 0.804.
    const Vec2 room = (box + Slack) / glm::max(_layout.size, Slack);
    const float fitting = std::min({room.x, room.y, 1.0F});
    _overflows = !text.empty() && fitting < 1;
    // Without best fit the text keeps its size and runs over the box.
    Place(format.bestFit ? fitting : 1);
}

// Scales and shifts the layout in place, so it may run only once on each fresh one.
void TextBlock::Place(float scale) {
    _layout.size *= scale;
    _layout.fontSize *= scale;
    _layout.lineHeight *= scale;
    const Rect& box = _format.box;
    const auto leftOf = [&](float width) { return box.x + (box.width - width) * _format.align.x; };
    // Heights grow upwards. In a box from 0 to 100, a text 40 high at 0.5 has its top at 100 - 30
    // = 70.
    const float top = box.Max().y - (box.height - _layout.size.y) * _format.align.y;
    _bounds = {leftOf(_layout.size.x), top - _layout.size.y, _layout.size.x, _layout.size.y};

    for (TextLayout::Line& line : _layout.lines) {
        line.width *= scale;
        line.top = top + line.top * scale;
        // Glyph heights count from the top of the whole text, so only the left edge differs from
        // line to line.
        const Vec2 origin(leftOf(line.width), top);
        for (TextLayout::Glyph& glyph : line.glyphs) glyph.position = origin + glyph.position * scale;
        for (TextLayout::Stop& stop : line.stops) stop.x = origin.x + stop.x * scale;
    }
}

Vec2 TextBlock::CaretTop(std::size_t byte) const {
    Vec2 top;
    for (const TextLayout::Line& line : _layout.lines) {
        for (const TextLayout::Stop& stop : line.stops) {
            // The last match wins: a byte that both ends one line and starts the next puts the
            // caret on the later line.
            if (stop.byte <= byte) top = {stop.x, line.top};
        }
    }
    return top;
}

std::size_t TextBlock::ByteAt(Vec2 point) const {
    // The line is chosen by its middle, and only then the stop in it, so a point beside a short
    // line stays on that line. There must be a line, with a stop in it.
    const auto& line = *std::ranges::min_element(_layout.lines, {}, [&](const TextLayout::Line& candidate) {
        return std::abs(candidate.top - _layout.lineHeight / 2 - point.y);
    });
    const auto distance = [point](const TextLayout::Stop& stop) { return std::abs(stop.x - point.x); };
    return std::ranges::min(line.stops, {}, distance).byte;
}

std::size_t TextBlock::StopBefore(std::size_t byte) const {
    std::size_t before = byte;
    for (const TextLayout::Line& line : _layout.lines) {
        for (const TextLayout::Stop& stop : line.stops) {
            // Stops are taken to rise through the text. With stops at 0, 1 and 4, the one before 4
            // is 1, and StopAfter(1) gives 4.
            if (stop.byte < byte) before = stop.byte;
        }
    }
    return before;
}

std::size_t TextBlock::StopAfter(std::size_t byte) const {
    for (const TextLayout::Line& line : _layout.lines) {
        for (const TextLayout::Stop& stop : line.stops) {
            if (stop.byte > byte) return stop.byte;
        }
    }
    return byte;
}

}  // namespace Vorn
