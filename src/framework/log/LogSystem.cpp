/*
 * Writes timestamped lines to a file that is opened for appending. CreateFile replaces the current
 * file and End closes it; Log opens a default file when there is none. DebugLog goes to the
 * engine's log instead and touches no file.
 */
#include "framework/log/LogSystem.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "engine/core/Log.h"
#include "framework/log/UStringStreamExtensions.h"
#include "framework/util/TimeUtility.h"
#include "platform/Folders.h"

namespace Vorn {

LogSystem::LogSystem() = default;
LogSystem::LogSystem(const std::string& fileName, const std::filesystem::path& folder) { CreateFile(fileName, folder); }
LogSystem::~LogSystem() = default;

bool LogSystem::CreateFile(const std::string& fileName, const std::filesystem::path& folder) {
    End();
    const std::filesystem::path place = folder.empty() ? Folders::Instance().Data() / "Log" : folder;
    std::error_code error;
    std::filesystem::create_directories(place, error);
    // Appending keeps the lines of earlier runs, and binary mode writes line ends unchanged.
    auto output = std::make_unique<std::ofstream>(place / fileName, std::ios::app | std::ios::binary);
    if (!*output) {
        // A failure to create the folder does not stop the attempt by itself, but it explains a
        // failed opening better than errno, so it is reported first. As the old file was closed
        // above, none is open after a failure.
        const std::string reason = error ? error.message() : std::strerror(errno);
        Vorn::Log::Warning("[Error] CreateFile Fail / Message : {}: {} / StackTrace : LogSystem::CreateFile",
                           (place / fileName).string(), reason);
        return false;
    }
    _output = std::move(output);
    return true;
}

void LogSystem::End() { _output.reset(); }

void LogSystem::Log(std::string_view format, std::span<const TextArgument> arguments) {
    if (!bCreateFile() && !CreateFile("Log.txt")) return;
    const DateTime now = TimeUtility::GetCurrentTime();
    // Multiplies before dividing, since whole-number division the other way round would give 0: a
    // quarter of a second in ticks becomes 250.
    const std::int64_t millisecond = now.Ticks() % TimeSpan::TicksPerSecond * 1000 / TimeSpan::TicksPerSecond;

    _msg.Clear();  // Here rather than after the write, so that a refused line leaves nothing for the next.
    _msg.AppendFormat("[{0}/{1}/{2} {3}:{4}:{5}.{6}] ", now.Day(), now.Month(), now.Year(), now.Hour(), now.Minute(),
                      now.Second(), millisecond);
    _msg.AppendFormat(format, arguments).AppendLine();
    UStringStreamExtensions::Write(*_output, _msg);
    // Hands the line to the system at once, so it is not lost in the stream's buffer if the
    // program crashes.
    _output->flush();
}

void LogSystem::DebugLog(std::string_view format, std::span<const TextArgument> arguments) {
    // The finished text is passed as an argument, so braces in it are not read as placeholders a
    // second time.
    Vorn::Log::Info("{}", UString::Format(format, arguments));
}

}  // namespace Vorn
