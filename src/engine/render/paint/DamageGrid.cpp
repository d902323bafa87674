#include "engine/render/paint/DamageGrid.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace Vorn {

namespace {

std::uint64_t Mix(std::uint64_t value, std::uint64_t word) {
    return std::rotl(value ^ word, 29) * 0x9FB2'1C65'1E98'DF25;
}

/// The tiles from the one that holds `low` to the one past that which holds `high`, kept within `count`.
std::pair<int, int> Span(float low, float high, int count) {
    // A pixel is painted when its centre is inside, so one that is only touched is not; the margin is for rounding.
    const int first = static_cast<int>(std::floor((low - 1) / DamageGrid::Tile));
    const int last = static_cast<int>(std::floor((high + 1) / DamageGrid::Tile)) + 1;
    return {std::clamp(first, 0, count), std::clamp(last, 0, count)};
}

}  // namespace

void DamageGrid::Begin(Int2 viewportSize) {
    _size = glm::max(viewportSize, Int2(0));
    _tiles = (_size + Tile - 1) / Tile;
    _prints.assign(static_cast<std::size_t>(_tiles.x) * static_cast<std::size_t>(_tiles.y), 0x9E37'79B9'7F4A'7C15);
}

void DamageGrid::Add(Vec2 low, Vec2 high, std::uint64_t print) {
    if (!(low.x < high.x && low.y < high.y)) return;
    const auto [left, right] = Span(low.x, high.x, _tiles.x);
    const auto [bottom, top] = Span(low.y, high.y, _tiles.y);
    for (int y = bottom; y < top; ++y) {
        std::uint64_t* row = &_prints[static_cast<std::size_t>(y) * static_cast<std::size_t>(_tiles.x)];
        for (int x = left; x < right; ++x) row[x] = Mix(row[x], print);
    }
}

std::vector<Rect> DamageGrid::Changes() const {
    if (_size.x <= 0 || _size.y <= 0) return {};
    const Rect whole = Rect::Between({}, Vec2(_size));
    if (_keptSize != _size) return {whole};

    // Runs of changed tiles along each row, each joined to the one just below it when they span the same columns.
    struct Run {
        int left, right, bottom, top;
    };
    std::vector<Run> runs;
    for (int y = 0; y < _tiles.y; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(_tiles.x);
        const auto changed = [&](int x) { return _prints[row + x] != _kept[row + x]; };
        for (int x = 0; x < _tiles.x;) {
            if (!changed(x)) {
                ++x;
                continue;
            }
            const int left = x;
            while (x < _tiles.x && changed(x)) ++x;
            const auto below = std::ranges::find_if(
                runs, [&](const Run& run) { return run.top == y && run.left == left && run.right == x; });
            if (below != runs.end()) {
                below->top = y + 1;
            } else {
                runs.push_back({left, x, y, y + 1});
            }
        }
    }

    const auto toPixels = [this](const Run& run) {
        return Rect::Between(Vec2(Int2(run.left, run.bottom) * Tile),
                             glm::min(Vec2(Int2(run.right, run.top) * Tile), Vec2(_size)));
    };
    std::vector<Rect> rects;
    rects.reserve(runs.size());
    for (const Run& run : runs) rects.push_back(toPixels(run));
    if (rects.size() <= MostRects) return rects;
    Run all = runs.front();
    for (const Run& run : runs) {
        all = {std::min(all.left, run.left), std::max(all.right, run.right), std::min(all.bottom, run.bottom),
               std::max(all.top, run.top)};
    }
    return {toPixels(all)};
}

void DamageGrid::Keep() {
    _kept = _prints;
    _keptSize = _size;
}

void DamageGrid::Forget() { _keptSize = {-1, -1}; }

}  // namespace Vorn
