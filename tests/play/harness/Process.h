#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "support/TempFolder.h"

namespace Vorn {

/// A shell command running beside the test, with the game's programs on its path. It is stopped at the end.
class Process {
public:
    explicit Process(const std::string& command, const std::string& input = "");
    ~Process() { Stop(); }

    /// Gives its exit status, or -1 when a signal ended it.
    int Wait();
    /// Asks it to end, and waits.
    int Stop();
    /// Ends it with no chance to tidy up.
    void Kill();

    /// The processor time that it and all its threads have used so far, while it runs.
    double ProcessorSeconds() const;

    /// What it has written so far.
    std::string Output() const;
    std::string Errors() const;

private:
    TempFolder _streams;
    int _id = 0;
    int _status = -1;
};

/// Whether the condition came true within a minute of real time.
bool Eventually(const std::function<bool()>& condition);

}  // namespace Vorn
