#pragma once

#include <vector>

namespace Vorn::Modelling {

/// A smooth curve through the points, `steps` samples to each span. A point given twice is a corner.
template <class Point>
std::vector<Point> Spline(const std::vector<Point>& points, int steps) {
    std::vector<Point> curve;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Point from = points[i], to = points[i + 1];
        const Point leaving = i == 0 ? to - from : (to - points[i - 1]) / 2.0f;
        const Point arriving = i + 2 == points.size() ? to - from : (points[i + 2] - from) / 2.0f;
        for (int step = 0; step < (from == to ? 1 : steps); ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps), rest = 1 - t;
            curve.push_back(from + (to - from) * (t * t * (3 - 2 * t)) + (leaving * rest - arriving * t) * (t * rest));
        }
    }
    curve.push_back(points.back());
    return curve;
}

}  // namespace Vorn::Modelling
