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

/// Draws glyphs from a texture that collects them as they are needed. A full texture is dropped for an empty one.
class GlyphAtlas {
public:
    static GlyphAtlas& Instance() { return Runtime::Get<GlyphAtlas>(); }

    /// Text that is upright and at its canvas's scale is drawn pixel for pixel. Any other takes its glyphs from a
    /// short ladder of sizes, so a scale tween soon finds them all there. `grow` thickens them, in the layout's units.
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
    struct Entry {
        Rect pixels;  ///< From the pen.
        Vec2 uvTopLeft, uvBottomRight;
    };

    const Entry& Find(const Key& key);
    Int2 Reserve(Int2 size);

    std::shared_ptr<Texture> _page;
    std::unordered_map<Key, Entry, KeyHash> _entries;
    Int2 _cursor;
    int _shelfHeight = 0;
    int _rasterized = 0;
    std::vector<Quad> _quads;
};

}  // namespace Vorn
