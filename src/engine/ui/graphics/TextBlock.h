#pragma once

#include <string>

#include "engine/assets/Assets.h"
#include "engine/text/TextLayout.h"

namespace Vorn {

/// A text laid out and aligned in a box. Points are in the box's coordinates.
class TextBlock {
public:
    struct Format {
        Asset<Font> font;
        float size = 0;
        float minSize = 0;
        float lineSpacing = 1;
        Rect box;
        Vec2 align;  ///< From 0 at the left and at the top to 1.
        bool wrap = true;
        bool bestFit = true;
        bool balance = false;

        bool operator==(const Format&) const = default;
    };

    /// Lays it out unless the text, the format and the FontLibrary's language are all as they were.
    void Update(std::string_view text, const Format& format);

    /// Its glyphs and stops are placed; its lines' `top` is in the box too.
    const TextLayout& Layout() const { return _layout; }
    const Rect& Bounds() const { return _bounds; }
    /// It did not fit at the smallest size. With best fit it is then shown smaller still.
    bool Overflows() const { return _overflows; }

    /// The top of a caret that stands before this byte.
    Vec2 CaretTop(std::size_t byte) const;
    /// The caret's place nearest to a point.
    std::size_t ByteAt(Vec2 point) const;
    /// The caret's places on either side of a byte; the byte itself at an end.
    std::size_t StopBefore(std::size_t byte) const;
    std::size_t StopAfter(std::size_t byte) const;

private:
    void Place(float scale);

    std::string _text;
    Format _format;
    std::string _language;
    TextLayout _layout;
    Rect _bounds;
    bool _overflows = false;
};

}  // namespace Vorn
