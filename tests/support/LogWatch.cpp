/*
 * Gathers log lines through a capture, lets a test take the ones it expects, and reports the
 * remaining errors on destruction.
 */
#include "support/LogWatch.h"

#include <gtest/gtest.h>

namespace Vorn {

// The lines are declared before the capture, so they exist before it and outlive it.
LogWatch::LogWatch()
    : _capture([this](Log::Level level, std::string_view text) {
          _lines.push_back({level, std::string(text)});
      }) {}

LogWatch::~LogWatch() {
    for (const Line& line : _lines) {
        if (line.level == Log::Level::Error) ADD_FAILURE() << "unexpected error in the log: " << line.text;
    }
}

bool LogWatch::Take(Log::Level level, std::string_view text) {
    const auto matches = [&](const Line& line) {
        return line.level == level && line.text.find(text) != std::string::npos;
    };
    return std::erase_if(_lines, matches) > 0;
}

}  // namespace Vorn
