/*
 * Shows a label by keeping a TextBlock in step with its fields and drawing the resulting layout
 * through the GlyphAtlas. Block passes the current fields on at every call, and the TextBlock lays
 * out anew only if something differs, so plain setters need not announce a change. Setters that
 * alter the text's natural width also resize a hugging rectangle. Paint draws the caret first,
 * then the outline, then the letters over it.
 */
#include "engine/ui/graphics/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Painter.h"
#include "engine/ui/graphics/GlyphAtlas.h"
#include "engine/ui/graphics/TextBlock.h"

namespace Vorn {
namespace {

constexpr Color DefaultColor{74 / 255.0F, 53 / 255.0F, 72 / 255.0F, 1};
constexpr float CaretWidth = 2;

// Relies on the order of TextAlign, three to a row from the top: Bottom is 7, so 7 % 3 = 1 and 7 /
// 3 = 2 give (0.5, 1).
Vec2 Fractions(TextAlign align) {
    const int index = static_cast<int>(align);
    return Vec2(index % 3, index / 3) / 2.0F;
}

}  // namespace

void Text::Describe(Type<Text>& type) {
    type.Base<Graphic>()
        .Field("text", &Text::_text)
        .Field("font", &Text::_font)
        .Field("size", &Text::_size)
        .Field("minSize", &Text::_minSize)
        .Field("lineSpacing", &Text::_lineSpacing)
        .Field("align", &Text::_align)
        .Field("wrap", &Text::_wrap)
        .Field("bestFit", &Text::_bestFit)
        .Field("hug", &Text::_hug)
        .Field("balance", &Text::_balance)
        .Field("outline", &Text::_outline)
        .Field("outlineColor", &Text::_outlineColor)
        .Method("SetText", &Text::SetText);
}

Text::Text() : Graphic(DefaultColor), _block(std::make_unique<TextBlock>()) {}

// Defined here because the header only declares TextBlock, which the unique_ptr must see whole to
// delete.
Text::~Text() = default;

void Text::SetText(std::string text) {
    _text = std::move(text);
    HugText();
}

void Text::SetFont(Asset<Font> font) {
    _font = std::move(font);
    HugText();
}

void Text::SetFontSize(float size) {
    _size = size;
    HugText();
}

Vec2 Text::Measure(std::string_view text, float fontSize) const {
    return TextLayout::Make(text, {_font.get(), fontSize, _lineSpacing}).size;
}

float Text::FittedFontSize(std::string_view text) const {
    if (!_bestFit) return _size;
    const TextStyle style{_font.get(), _size, _lineSpacing};
    // The lower limit may not exceed the size itself: with size 10 and minimum 14, it is 10.
    return TextLayout::Fit(text, style, std::min(_minSize, _size), Rectangle().Size(), _wrap).fontSize;
}

float Text::PreferredHeight() const {
    return TextLayout::Make(_text, {_font.get(), _size, _lineSpacing},
                            _wrap ? Rectangle().Size().x : TextLayout::NoWrap)
        .size.y;
}

bool Text::Overflows() const { return Block().Overflows(); }

const TextBlock& Text::Block() const {
    _block->Update(_text, {_font, _size, _minSize, _lineSpacing, Rectangle().LocalRect(), Fractions(_align), _wrap,
                           _bestFit, _balance});
    return *_block;
}

void Text::Paint(Painter& painter, float canvasScale) {
    const Mat4& toWorld = Object().WorldMatrix();
    // Ahead of the test for empty text, since an empty field still shows its caret.
    if (_caret) PaintCaret(painter);
    // A text that is sure to stay in its box need not be laid out to know that it is out of sight.
    if (_text.empty() || !painter.IsVisible(toWorld, _bestFit ? Rectangle().LocalRect() : Block().Bounds())) return;

    const TextLayout& layout = Block().Layout();
    const Color color = ShownColor();
    GlyphAtlas& atlas = GlyphAtlas::Instance();
    if (_outline > 0) {
        // The outline fades with the text and shrinks with it: an outline of 2 on a size of 28 is
        // 1 when best fit shows 14.
        atlas.Draw(painter, toWorld, canvasScale, layout, _outlineColor.WithAlpha(_outlineColor.a * color.a),
                   _outline * layout.fontSize / _size);
    }
    atlas.Draw(painter, toWorld, canvasScale, layout, color, 0);
}

void Text::OnEnable() {
    Graphic::OnEnable();
    // The described fields are bound to the members, not to the setters, so the width is brought
    // up to date here.
    HugText();
}

void Text::HugText() {
    // A text 80.2 wide gets 82: rounded up, with one unit to spare.
    if (_hug) Rectangle().SetSize({std::ceil(PreferredWidth()) + 1, Rectangle().Size().y});
}

void Text::PaintCaret(Painter& painter) const {
    const TextBlock& block = Block();
    const float height = block.Layout().lineHeight;
    const auto bar = [&](const Rect& rect) {
        const Quad quad = Quad::Of(rect, ShownColor());
        // The cast picks the overload that takes a sprite; null draws a plain colour.
        painter.Draw(static_cast<const Sprite*>(nullptr), Object().WorldMatrix(), {&quad, 1});
    };

    Vec2 top = block.CaretTop(_caret->byte);
    top.x = std::min(top.x, Rectangle().LocalRect().Max().x);  // Spaces may hang past the edge.
    // With a line height of 30 the bar reaches from 3 to 27 below the line's top.
    if (_caret->lit) bar({top.x - CaretWidth / 2, top.y - height * 0.9F, CaretWidth, height * 0.8F});

    // `composedBytes` must not exceed `byte`, or the unsigned difference wraps around.
    const std::size_t composedFrom = _caret->byte - _caret->composedBytes;
    for (const TextLayout::Line& line : block.Layout().lines) {
        for (std::size_t i = 1; i < line.stops.size(); ++i) {
            const TextLayout::Stop& from = line.stops[i - 1];
            // Each pair of neighbouring stops bounds one underlined piece. With the caret at 9 and
            // 3 composed bytes, pieces that start at 6, 7 or 8 are underlined, on every line they
            // reach.
            if (from.byte < composedFrom || from.byte >= _caret->byte) continue;
            bar({from.x, line.top - height * 0.95F, line.stops[i].x - from.x, CaretWidth});
        }
    }
}

}  // namespace Vorn
