#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace Vorn {

/// Collects the log, and at its end fails the test for every error that the test did not take.
class LogWatch {
public:
    LogWatch();
    ~LogWatch();

    /// Whether a line of that level held the text. Those lines are forgotten.
    bool TakeError(std::string_view text) { return Take(Log::Level::Error, text); }
    bool TakeWarning(std::string_view text) { return Take(Log::Level::Warning, text); }
    bool TakeInfo(std::string_view text) { return Take(Log::Level::Info, text); }

private:
    struct Line {
        Log::Level level;
        std::string text;
    };
    bool Take(Log::Level level, std::string_view text);

    std::vector<Line> _lines;
    Log::Capture _capture;
};

}  // namespace Vorn
