/*
 * Measures how near a posed model comes to others, using a grid of cubic cells to avoid testing
 * every pair of triangles. The constructor keeps the triangles that matter as obstacles and enters
 * them in the cells their boxes overlap. Nearest then covers each triangle of the measured model
 * with points, lets Gather pick the obstacles around that triangle, and keeps the smallest
 * distance. The grid is only read after construction, so one Clearance can measure many models.
 */
#include "bake/studio/Clearance.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Vorn {
namespace {

/// Most triangles of a baked doll are smaller than this, in centimetres, so they fall into few cells.
constexpr float SmallestCell = 3;
/// Between the points measured, so that the nearest approach is found to within a few millimetres.
constexpr float FinestStep = 0.5F;

/// The point of the triangle nearest to `p`, by the regions of its corners, edges and face.
Vec3 NearestOnTriangle(Vec3 p, const Vec3 (&corners)[3]) {
    const Vec3 a = corners[0], b = corners[1], c = corners[2];
    const Vec3 ab = b - a, ac = c - a, ap = p - a;
    const float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) return a;
    const Vec3 bp = p - b;
    const float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return b;
    // vc is the weight of corner c, zero or less when p lies on or beyond the edge ab. The
    // quotient is the share of ab to go: with ab 4 long and p level with the spot 1 past a, d1 is
    // 4, d3 is -12 and the share is 4 / 16 = 0.25.
    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    const Vec3 cp = p - c;
    const float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    const float sum = va + vb + vc;
    if (sum <= 0) return a;  // A sliver with no area.
    return a + ab * (vb / sum) + ac * (vc / sum);
}

}  // namespace

// A model measured later should stay inside `region`, since obstacles out of its reach are dropped
// here and would go unnoticed.
Clearance::Clearance(std::span<const PosedModel> others, float within, const Excuse& excuse,
                     const PosedModel::Box& region)
    : _within(within), _cellSize(std::max(within, SmallestCell)) {
    const Vec3 reachLow = region.low - within, reachHigh = region.high + within;
    Vec3 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const PosedModel& model : others) {
        std::vector<char> excused;
        for (const std::string& bone : model.bones) excused.push_back(excuse(model, bone));
        for (const PosedModel::Triangle& triangle : model.triangles) {
            if (excused[triangle.bone]) continue;
            const auto& [a, b, c] = triangle.corners;
            const Vec3 triangleLow = glm::min(glm::min(a, b), c), triangleHigh = glm::max(glm::max(a, b), c);
            if (glm::any(glm::greaterThan(triangleLow, reachHigh)) || glm::any(glm::lessThan(triangleHigh, reachLow)))
                continue;
            _obstacles.push_back({{a, b, c}, triangleLow, triangleHigh, &model, triangle.bone});
            low = glm::min(low, _obstacles.back().low);
            high = glm::max(high, _obstacles.back().high);
        }
    }
    // Without obstacles, low and high are still at their extremes and cannot span a grid; Nearest
    // makes the same check before using it.
    if (_obstacles.empty()) return;
    _origin = low;
    // A triangle may end exactly on a cell's border, hence one more than the last index: an extent
    // of 9 with cells of 3 gives index 3 and so 4 cells.
    _cells = CellOf(high) + 1;
    // Counted first, so that each cell's members lie together.
    _firsts.assign(static_cast<size_t>(_cells.x) * _cells.y * _cells.z + 1, 0);
    const auto forEachCell = [&](const Obstacle& obstacle, const auto& visit) {
        const glm::ivec3 first = CellOf(obstacle.low), last = CellOf(obstacle.high);
        for (int x = first.x; x <= last.x; ++x) {
            for (int y = first.y; y <= last.y; ++y) {
                for (int z = first.z; z <= last.z; ++z) visit((static_cast<size_t>(x) * _cells.y + y) * _cells.z + z);
            }
        }
    };
    for (const Obstacle& obstacle : _obstacles) forEachCell(obstacle, [&](size_t cell) { ++_firsts[cell + 1]; });
    // Running sums turn counts into starts: cells with 2, 0 and 3 members give 0, 2, 2, 5. An
    // empty cell starts where the next one does, and the last entry is the total.
    for (size_t cell = 1; cell < _firsts.size(); ++cell) _firsts[cell] += _firsts[cell - 1];
    _members.resize(_firsts.back());
    // This copy moves on as the cells fill, so that _firsts keeps the starts.
    std::vector<int> filled(_firsts.begin(), _firsts.end() - 1);
    for (int index = 0; index < std::ssize(_obstacles); ++index)
        forEachCell(_obstacles[index], [&](size_t cell) { _members[filled[cell]++] = index; });
}

glm::ivec3 Clearance::CellOf(Vec3 point) const { return glm::ivec3(glm::floor((point - _origin) / _cellSize)); }

void Clearance::Gather(Vec3 low, Vec3 high, std::vector<int>& found) const {
    found.clear();
    low -= _within;
    high += _within;
    // Clamped to the grid, as the box may reach past it. For a box wholly outside along an axis,
    // first ends up above last and the loops find nothing.
    const glm::ivec3 first = glm::max(CellOf(low), glm::ivec3(0)), last = glm::min(CellOf(high), _cells - 1);
    for (int x = first.x; x <= last.x; ++x) {
        for (int y = first.y; y <= last.y; ++y) {
            for (int z = first.z; z <= last.z; ++z) {
                const size_t cell = (static_cast<size_t>(x) * _cells.y + y) * _cells.z + z;
                for (int i = _firsts[cell]; i < _firsts[cell + 1]; ++i) {
                    const Obstacle& obstacle = _obstacles[_members[i]];
                    if (glm::all(glm::lessThan(obstacle.low, high)) && glm::all(glm::lessThan(low, obstacle.high)))
                        found.push_back(_members[i]);
                }
            }
        }
    }
    // A triangle that overlaps several cells was found once in each.
    std::ranges::sort(found);
    found.erase(std::ranges::unique(found).begin(), found.end());
}

std::optional<Clearance::Contact> Clearance::Nearest(const PosedModel& model) const {
    if (_obstacles.empty()) return std::nullopt;
    const float step = std::min(_within / 2, FinestStep);
    // Starting at the limit leaves out anything exactly that far away, and as the value shrinks it
    // rules out more obstacles.
    float nearest = _within;
    const Obstacle* touched = nullptr;
    Vec3 where;
    std::vector<int> near;
    for (const PosedModel::Triangle& triangle : model.triangles) {
        const auto& [a, b, c] = triangle.corners;
        Gather(glm::min(glm::min(a, b), c), glm::max(glm::max(a, b), c), near);
        if (near.empty()) continue;
        const float longest = std::max({glm::length(b - a), glm::length(c - b), glm::length(a - c)});
        // A longest edge of 2 and a step of 0.5 give 4 steps and 15 points. At least one step is
        // taken, so that even a tiny triangle has its three corners measured.
        const int steps = std::max(1, static_cast<int>(std::ceil(longest / step)));
        for (int i = 0; i <= steps; ++i) {
            for (int j = 0; i + j <= steps; ++j) {
                const Vec3 point =
                    a + (b - a) * (static_cast<float>(i) / steps) + (c - a) * (static_cast<float>(j) / steps);
                for (const int index : near) {
                    const Obstacle& obstacle = _obstacles[index];
                    // How far the point lies outside the box along each axis, 0 where it is
                    // within. The triangle inside the box cannot be nearer than that.
                    const Vec3 outside = glm::max(glm::max(obstacle.low - point, point - obstacle.high), Vec3(0));
                    if (glm::dot(outside, outside) >= nearest * nearest) continue;  // Its box is too far already.
                    const float distance = glm::length(point - NearestOnTriangle(point, obstacle.corners));
                    if (distance < nearest) {
                        nearest = distance;
                        touched = &obstacle;
                        where = point;
                    }
                }
            }
        }
    }
    if (!touched) return std::nullopt;
    return Contact{nearest, where, touched->model->name, touched->model->bones[touched->bone]};
}

}  // namespace Vorn
