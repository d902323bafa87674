#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

/// The engine log. Lines go to standard error unless a Capture is alive. Safe to call from any thread.
///
/// An error is a fault of the program or of its own data, and fails any test that did not expect it. What the outside
/// world does to a sound program (a server that is down, a damaged download) is a warning.
namespace Vorn::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view text);

/// How many errors this process has logged, captured or not.
int ErrorCount();

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Takes every line for as long as it lives. The newest one wins.
class Capture {
public:
    using Sink = std::function<void(Level, std::string_view)>;

    explicit Capture(Sink sink);
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

private:
    Sink _previous;
};

}  // namespace Vorn::Log
