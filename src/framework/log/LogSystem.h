#pragma once

#include <filesystem>
#include <iosfwd>
#include <memory>

#include "engine/core/Runtime.h"
#include "framework/log/UString.h"

namespace Vorn {

/// A file of time-stamped lines, "[5/3/2024 9:7:3.45] message". An existing file is continued.
class LogSystem {
public:
    /// The shared log.
    static LogSystem& Instance() { return Runtime::Get<LogSystem>(); }

    LogSystem();
    explicit LogSystem(const std::string& fileName, const std::filesystem::path& folder = {});
    ~LogSystem();

    /// Closes the open file and opens this one. An empty folder is Log/ in the data folder. A failure is logged as a
    /// warning and leaves the log closed.
    bool CreateFile(const std::string& fileName, const std::filesystem::path& folder = {});
    void Begin(const std::string& fileName, const std::filesystem::path& folder = {}) { CreateFile(fileName, folder); }
    void End();
    bool bCreateFile() const { return _output != nullptr; }

    /// Writes a line, to "Log.txt" when no file is open. One of more than 64000 characters throws std::out_of_range.
    void Log(const TextArgument& message) { Log("{}", {&message, 1}); }
    void Log(std::string_view format, const TextArgument& argument) { Log(format, {&argument, 1}); }
    void Log(std::string_view format, std::span<const TextArgument> arguments);
    /// To the engine's log instead.
    static void DebugLog(std::string_view format, std::span<const TextArgument> arguments);

private:
    std::unique_ptr<std::ofstream> _output;
    UString _msg{64000};
};

}  // namespace Vorn
