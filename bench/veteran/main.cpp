/*
 * Makes the veteran's data folder as a driver program, and exits with 1 if errors were logged,
 * even when nothing was thrown.
 */
#include "app/Program.h"
#include "bench/veteran/VeteranProfile.h"
#include "engine/core/Log.h"

/// Takes the driver's flags.
int main(int argc, char** argv) {
    return Vorn::RunProgram(Vorn::Program::Driver, argc, argv, [](const Vorn::LaunchOptions& options) {
        Vorn::VeteranProfile::Make(options);
        return Vorn::Log::ErrorCount() == 0 ? 0 : 1;
    });
}
