/*
 * Runs a shell command as a child process whose input, output and errors are files in a temporary
 * folder, so it never stalls on a full pipe and can be read while it runs. The id is kept until
 * the child is waited for and is then zero, which lets Wait, Stop and Kill be called again without
 * effect. The exit status is kept for those later calls.
 */
#include "play/harness/Process.h"

#include <chrono>
#include <csignal>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <utility>

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Files.h"

namespace Vorn {

Process::Process(const std::string& command, const std::string& input) {
    // The input must be on disk before the shell opens it.
    _streams.Write("in", input);
    const std::string bin = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // The user's own configuration stays out of it, and `exec` gives the command the shell's id.
    std::string script =
        fmt::format("PATH='{0}':$PATH XDG_CONFIG_HOME='{1}' exec env {2} <'{1}/in' >'{1}/out' 2>'{1}/err'", bin,
                    _streams.Path().string(), command);
    std::string shell = "/bin/sh", flag = "-c";
    char* const arguments[] = {shell.data(), flag.data(), script.data(), nullptr};
    if (posix_spawn(&_id, shell.c_str(), nullptr, nullptr, arguments, environ) != 0) {
        throw std::runtime_error("cannot run " + command);
    }
}

int Process::Wait() {
    int status = 0;
    // The id is cleared before the wait, so a number that the system may give to another process
    // is never signalled later.
    if (_id && waitpid(std::exchange(_id, 0), &status, 0) > 0 && WIFEXITED(status)) _status = WEXITSTATUS(status);
    return _status;
}

int Process::Stop() {
    if (_id) kill(_id, SIGTERM);
    return Wait();
}

void Process::Kill() {
    if (_id) kill(_id, SIGKILL);
    Wait();
}

double Process::ProcessorSeconds() const {
    // Its name, in brackets, may hold spaces; the user and system times are the 12th and 13th fields after it.
    const std::string stat = Files::Read(fmt::format("/proc/{}/stat", _id)).value_or("");
    // For an empty text rfind gives npos, and adding 1 wraps to 0, so a process already waited for
    // counts as 0 seconds.
    std::istringstream fields(stat.substr(stat.rfind(')') + 1));
    std::string field;
    double ticks = 0;
    for (int i = 1; i <= 13 && fields >> field; ++i) {
        if (i >= 12) ticks += std::stod(field);
    }
    // At 100 ticks a second, 250 ticks are 2.5 seconds.
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

std::string Process::Output() const { return Files::Read(_streams / "out").value_or(""); }

std::string Process::Errors() const { return Files::Read(_streams / "err").value_or(""); }

bool Eventually(const std::function<bool()>& condition) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 1min;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

}  // namespace Vorn
