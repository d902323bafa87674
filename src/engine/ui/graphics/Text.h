#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/text/Font.h"
#include "engine/ui/graphics/Graphic.h"

namespace Vorn {

class TextBlock;

enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
VORN_ENUM(TextAlign, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

/// A label. It wraps, into lines of even length unless told otherwise, and with best fit shrinks as far as it must to
/// stay inside its rectangle. Sizes are canvas units.
class Text : public Graphic {
public:
    static void Describe(Type<Text>& type);
    Text();
    ~Text() override;

    const std::string& GetText() const { return _text; }
    virtual void SetText(std::string text);

    /// Null for the default font.
    const Asset<Font>& GetFont() const { return _font; }
    void SetFont(Asset<Font> font);
    float FontSize() const { return _size; }
    void SetFontSize(float size);
    /// A factor on the height of a line.
    float LineSpacing() const { return _lineSpacing; }
    bool BestFit() const { return _bestFit; }
    void SetBestFit(bool bestFit) { _bestFit = bestFit; }
    void SetWrap(bool wrap) { _wrap = wrap; }
    void SetAlign(TextAlign align) { _align = align; }
    bool Balance() const { return _balance; }
    void SetBalance(bool balance) { _balance = balance; }

    /// The size of any text in this label's font at `fontSize`, broken only at its own line breaks.
    Vec2 Measure(std::string_view text, float fontSize) const;
    /// The font size at which this label would show `text`.
    float FittedFontSize(std::string_view text) const;
    /// At the full font size: on unwrapped lines, and wrapped to the rectangle's width.
    float PreferredWidth() const { return Measure(_text, _size).x; }
    float PreferredHeight() const;
    /// It does not fit even at its smallest size.
    bool Overflows() const;

    /// Where a text field is being edited, in bytes of the text.
    struct Caret {
        std::size_t byte = 0;
        std::size_t composedBytes = 0;  ///< So many before the caret are underlined.
        bool lit = true;
    };
    void SetCaret(std::optional<Caret> caret) { _caret = caret; }
    /// The text as it is laid out now.
    const TextBlock& Block() const;

    void Paint(Painter& painter, float canvasScale) override;

protected:
    void OnEnable() override;

private:
    void HugText();
    void PaintCaret(Painter& painter) const;

    std::string _text;
    Asset<Font> _font;
    float _size = 28;
    float _minSize = 14;
    float _lineSpacing = 1;
    TextAlign _align = TextAlign::Center;
    bool _wrap = true;
    bool _bestFit = true;
    bool _hug = false;  // The rectangle's width follows the text's.
    bool _balance = true;
    float _outline = 0;
    Color _outlineColor;
    std::optional<Caret> _caret;
    std::unique_ptr<TextBlock> _block;
};

}  // namespace Vorn
