#pragma once

#include <chrono>
#include <string_view>
#include <vector>

namespace Vorn {

class Stopwatch {
public:
    double Milliseconds() const { return std::chrono::duration<double, std::milli>(Clock::now() - _start).count(); }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _start = Clock::now();
};

/// Times in milliseconds. Asking anything of an empty set throws: then nothing was measured.
class Timings {
public:
    void Add(double milliseconds) { _times.push_back(milliseconds); }

    double Median() const { return Sorted()[_times.size() / 2]; }
    double Longest() const { return Sorted().back(); }
    double Sum() const;

private:
    std::vector<double> Sorted() const;

    std::vector<double> _times;
};

/// Prints a figure as a line of JSON.
void Report(std::string_view name, double value, std::string_view unit = "ms");

}  // namespace Vorn
