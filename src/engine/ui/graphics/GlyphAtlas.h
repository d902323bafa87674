#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/render/Quad.h"
#include "engine/text/TextLayout.h"

namespace Vorn {

class Painter;
class Texture;

/// Draws glyphs from textures that collect them as they are needed, one for coverage and one for coloured glyphs. A
/// full texture is dropped for an empty one.
class GlyphAtlas {
public:
    static GlyphAtlas& Instance() { return Runtime::Get<GlyphAtlas>(); }

    /// Text that is upright and at its canvas's scale is drawn pixel for pixel. Any other takes its glyphs from a
    /// short ladder of sizes, so a scale tween soon finds them all there. `grow` thickens them, in the layout's units.
    /// Coloured glyphs keep their colours and take only the alpha of `color`, but for grown ones, which are its colour.
    void Draw(Painter& painter, const Mat4& toWorld, float canvasScale, const TextLayout& layout, Color color,
              float grow);

    /// How many glyph pictures have been made so far.
    int RasterizedCount() const { return _rasterized; }

private:
    /// Sizes are in half pixels.
    struct Key {
        std::uint32_t face, index;
        int size, grow;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Page {
        std::shared_ptr<Texture> texture;
        Int2 cursor;
        int shelfHeight = 0;
    };
    struct Entry {
        Rect pixels;  ///< From the pen.
        Vec2 uvTopLeft, uvBottomRight;
        bool colour = false;
    };

    const Entry& Find(const Key& key);
    /// Where the glyph goes on its page, which may be a new one.
    Int2 Reserve(bool colour, Int2 size);

    Page _coverage, _colour;
    std::unordered_map<Key, Entry, KeyHash> _entries;
    int _rasterized = 0;
    std::vector<Quad> _quads;
};

}  // namespace Vorn
