#include <iostream>
#include <string>

#include "app/Program.h"
#include "drive/Driver.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace Vorn {
namespace {

bool AnswerEveryLine(const LaunchOptions& options) {
    Driver driver(options);
    bool allWell = true;
    for (std::string line; std::getline(std::cin, line);) {
        if (const auto answer = driver.Run(line)) {
            std::cout << Json::Write(*answer) << '\n' << std::flush;
            allWell &= (*answer)["ok"].AsBool();
        }
    }
    return allWell;
}

/// Counts the errors only once the game has ended, since its end can log one too.
int Drive(const LaunchOptions& options) { return AnswerEveryLine(options) && Log::ErrorCount() == 0 ? 0 : 1; }

}  // namespace
}  // namespace Vorn

int main(int argc, char** argv) { return Vorn::RunProgram(Vorn::Program::Driver, argc, argv, Vorn::Drive); }
