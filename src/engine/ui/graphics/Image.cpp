/*
 * Draws a sprite or a plain colour as up to nine quads. Paint finds the window that the fill
 * amount leaves open, fits the picture to the rectangle, and cuts each axis into border, middle
 * and border. Every pair of a row and a column that is not empty then becomes one quad, its
 * texture part cut in the same proportion as its place.
 */
#include "engine/ui/graphics/Image.h"

#include <algorithm>
#include <array>

#include "engine/render/Painter.h"
#include "engine/render/sprite/Sprite.h"

namespace Vorn {
namespace {

/// A stretch of one axis, and the part of the picture that it shows, counted from the left or from the bottom.
struct Span {
    float from, to;
    float pictureFrom, pictureTo;

    bool IsEmpty() const { return to <= from; }
    // A span from 0 to 10 that shows 0 to 0.5, cut to 5 to 20, becomes 5 to 10 showing 0.25 to
    // 0.5. The division is reached only when something is left, so an empty span does no harm.
    Span Within(float min, float max) const {
        const auto picture = [this](float at) { return glm::mix(pictureFrom, pictureTo, (at - from) / (to - from)); };
        min = std::max(min, from);
        max = std::min(max, to);
        return max > min ? Span{min, max, picture(min), picture(max)} : Span{};
    }
};

/// The two borders and the middle of one axis, cut to a window.
std::array<Span, 3> Slices(int axis, const Rect& rect, const Rect& window, Vec2 borders, Vec2 pictureBorders) {
    const float min = rect.Min()[axis];
    const float max = rect.Max()[axis];
    const float edges[] = {min, min + borders[0], max - borders[1], max};
    // A picture 40 wide with borders of 10 is cut at 0, 0.25, 0.75 and 1, whatever the size at
    // which those borders are drawn.
    const float cuts[] = {0, pictureBorders[0], 1 - pictureBorders[1], 1};
    std::array<Span, 3> slices{};
    for (std::size_t i = 0; i < slices.size(); ++i) {
        slices[i] = Span{edges[i], edges[i + 1], cuts[i], cuts[i + 1]}.Within(window.Min()[axis], window.Max()[axis]);
    }
    return slices;
}

Rect Filled(Rect rect, float amount, FillOrigin origin) {
    // The far edge stays put: at 0.25 of a width of 100, x moves by 75 and the width becomes 25.
    // The shift needs the full width, so it comes before the shrinking.
    if (origin == FillOrigin::Right) rect.x += rect.width * (1 - amount);
    if (origin == FillOrigin::Top) rect.y += rect.height * (1 - amount);
    (origin == FillOrigin::Left || origin == FillOrigin::Right ? rect.width : rect.height) *= amount;
    return rect;
}

// For a square picture of 100 in a rectangle of 200 by 100 the ratios are 2 and 1: Contain takes
// 1, and Cover takes 2 and hangs over by 50 above and below.
Rect KeepingAspect(const Rect& rect, Vec2 pictureSize, ImageFit fit) {
    const Vec2 ratio = rect.Size() / pictureSize;
    const Vec2 half =
        pictureSize * (fit == ImageFit::Cover ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y)) / 2.0F;
    return Rect::Between(rect.Center() - half, rect.Center() + half);
}

}  // namespace

void Image::Describe(Type<Image>& type) {
    type.Base<Graphic>()
        .Field("sprite", &Image::_sprite)
        .Field("fit", &Image::_fit)
        .Field("borderScale", &Image::_borderScale)
        .Field("fillAmount", &Image::_fillAmount)
        .Field("fillOrigin", &Image::_fillOrigin);
}

void Image::SetFillAmount(float amount) { _fillAmount = std::clamp(amount, 0.0F, 1.0F); }

void Image::SetNativeSize() {
    if (_sprite) Rectangle().SetSize(_sprite->Size());
}

// The override has no say here, so a change of state does not change what takes touches.
bool Image::IsPanel() const { return !_sprite || _fit == ImageFit::Cover || _sprite->Border() != Inset{}; }

void Image::Paint(Painter& painter, float /*canvasScale*/) {
    const Sprite* sprite = _override ? _override.get() : _sprite.get();
    Rect rect = Rectangle().LocalRect();
    if (rect.width <= 0 || rect.height <= 0) return;
    // Taken before `rect` gets the picture's shape: the window also crops what Cover hangs over.
    const Rect window = Filled(rect, _fillAmount, _fillOrigin);

    const Vec2 pictureSize = sprite ? sprite->Size() : rect.Size();
    const Inset border = sprite && _fit == ImageFit::Stretch ? sprite->Border() : Inset{};
    if (_fit != ImageFit::Stretch) rect = KeepingAspect(rect, pictureSize, _fit);

    // Borders that do not fit shrink on both axes alike, so that round corners stay round.
    const Vec2 across(border.left, border.right);
    const Vec2 upward(border.bottom, border.top);
    float scale = _borderScale;
    // Borders of 30 and 30 in a width of 40 give 40 / 60, so each is drawn 20 wide. Without
    // borders there is nothing to divide by.
    if (across != Vec2(0)) scale = std::min(scale, rect.width / (across[0] + across[1]));
    if (upward != Vec2(0)) scale = std::min(scale, rect.height / (upward[0] + upward[1]));
    const auto columns = Slices(0, rect, window, across * scale, across / pictureSize.x);
    const auto rows = Slices(1, rect, window, upward * scale, upward / pictureSize.y);

    std::array<Quad, 9> quads;
    std::size_t count = 0;
    for (const Span& row : rows) {
        for (const Span& column : columns) {
            // Without borders only the middle is left, which makes a single quad; a fill amount of
            // 0 leaves none.
            if (row.IsEmpty() || column.IsEmpty()) continue;
            // Spans count from the bottom and texture coordinates from the top, hence the flip.
            quads[count++] = Quad::Of(Rect::Between({column.from, row.from}, {column.to, row.to}), ShownColor(),
                                      {column.pictureFrom, 1 - row.pictureTo}, {column.pictureTo, 1 - row.pictureFrom});
        }
    }
    if (count > 0) painter.Draw(sprite, Object().WorldMatrix(), std::span(quads).first(count));
}

}  // namespace Vorn
