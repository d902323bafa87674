/*
 * Answers from a sorted copy, so that _times keeps the order of measuring and one check for
 * emptiness serves every question.
 */
#include "bench/Timings.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include <fmt/core.h>

namespace Vorn {

double Timings::Sum() const {
    const std::vector<double> times = Sorted();
    return std::accumulate(times.begin(), times.end(), 0.0);
}

std::vector<double> Timings::Sorted() const {
    if (_times.empty()) throw std::logic_error("nothing was timed");
    std::vector<double> times = _times;
    std::ranges::sort(times);
    return times;
}

// Name and unit are written unescaped, so they must hold no quotes or backslashes.
void Report(std::string_view name, double value, std::string_view unit) {
    fmt::print("{{\"name\": \"{}\", \"value\": {:.2f}, \"unit\": \"{}\"}}\n", name, value, unit);
}

}  // namespace Vorn
