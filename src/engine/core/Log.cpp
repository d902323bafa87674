/*
 * Sends each line to the current sink or, without one, to standard error, under one lock that
 * keeps lines from mixing. Captures form a chain through _previous, so they must end in the
 * reverse order of their making.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <utility>

namespace Vorn::Log {
namespace {

// Recursive because the sink runs under the lock and may itself log.
std::recursive_mutex mutex;
Capture::Sink capture;
std::atomic<int> errorCount;

}  // namespace

void Write(Level level, std::string_view text) {
    if (level == Level::Error) ++errorCount;
    const std::scoped_lock lock(mutex);
    if (capture) return capture(level, text);
    constexpr const char* labels[] = {"info", "warning", "error"};
    std::fputs(fmt::format("{}: {}\n", labels[static_cast<int>(level)], text).c_str(), stderr);
}

int ErrorCount() { return errorCount; }

Capture::Capture(Sink sink) {
    const std::scoped_lock lock(mutex);
    _previous = std::exchange(capture, std::move(sink));
}

Capture::~Capture() {
    const std::scoped_lock lock(mutex);
    capture = std::move(_previous);
}

}  // namespace Vorn::Log
