#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/image/Bitmap.h"

struct _RsvgHandle;

namespace Vorn {

/// A rectangle of a drawing that makes one picture, in the drawing's units.
struct SvgFrame {
    std::string id;  ///< Of the one element to draw; empty to draw everything.
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    double density = 2;  ///< Pixels to a unit.
    std::string border;  ///< Nine-slice insets, "left top right bottom"; empty for none.
};

/// A parsed SVG drawing. Each thread may have its own. Failures are BakeErrors naming the file and, if known, the line.
class Svg {
public:
    /// `file` is where the text came from; it need not exist. Files beside it may be included with <xi:include>.
    Svg(std::string_view text, std::filesystem::path file);

    /// The whole drawing, as the root's width, height, data-density and data-border give it.
    const SvgFrame& Whole() const { return _frames.front(); }
    /// The same for each nested <svg> element with an id: the pictures of a sheet.
    std::vector<SvgFrame> Cells() const { return {_frames.begin() + 1, _frames.end()}; }

    Bitmap Rasterise(const SvgFrame& frame) const;
    /// The whole drawing, stretched to so many pixels.
    Bitmap Rasterise(Int2 size) const { return Rasterise(Whole(), size); }

    /// Lets go of the fonts that drawing text on the calling thread loaded. Pango keeps them until the thread ends,
    /// which for the main thread comes after a sanitized build's leak check; and that check, unable to follow
    /// fontconfig's links between the parts of a font's description, would report them lost.
    static void ReleaseFonts();

private:
    Bitmap Rasterise(const SvgFrame& frame, Int2 size) const;

    std::filesystem::path _file;
    std::vector<SvgFrame> _frames;
    std::shared_ptr<_RsvgHandle> _handle;
};

}  // namespace Vorn
