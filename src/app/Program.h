#pragma once

#include <functional>

#include "app/LaunchOptions.h"

namespace Vorn {

enum class Program { Game, Driver };

/// What the two programs' main functions share: reads the flags and calls `run` with them. Gives the exit status, which
/// is that of `run`, or of --help, --version or a wrong flag. What `run` throws is printed as one line.
int RunProgram(Program program, int argc, const char* const* argv, const std::function<int(const LaunchOptions&)>& run);

}  // namespace Vorn
