/*
 * Reads and replaces whole files with POSIX calls. Write puts the new bytes in a hidden neighbour
 * file, syncs it and renames it over the target, then syncs the folder so that the rename itself
 * reaches the disk; that order is what makes a crash harmless to the old content. Replace asks the
 * shared hook, set by a living WriteFault, before it goes on to the next step.
 */
#include "engine/core/Files.h"

#include <cerrno>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace Vorn::Files {
namespace {

WriteFault::Test injectedFault;

class Descriptor {
public:
    // The mode is narrowed by the process's umask, and O_CLOEXEC keeps the descriptor from
    // programs that this one starts.
    Descriptor(const std::filesystem::path& path, int flags) : _number(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    ~Descriptor() {
        if (IsOpen()) ::close(_number);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool IsOpen() const { return _number >= 0; }
    bool Sync() const { return ::fsync(_number) == 0; }

    bool ReadAll(std::string& bytes) const {
        char buffer[1 << 16];
        while (true) {
            const ssize_t count = ::read(_number, buffer, sizeof buffer);
            if (count == 0) return true;
            // EINTR means a signal came before any byte was read, so the loop simply tries again.
            if (count < 0 && errno != EINTR) return false;
            if (count > 0) bytes.append(buffer, static_cast<std::size_t>(count));
        }
    }

    bool WriteAll(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t count = ::write(_number, bytes.data(), bytes.size());
            if (count < 0 && errno != EINTR) return false;
            // The system may take fewer bytes than offered: of 10 with 4 taken, the next round
            // offers the last 6.
            if (count > 0) bytes.remove_prefix(static_cast<std::size_t>(count));
        }
        return true;
    }

private:
    int _number;
};

/// The errno of the step that failed, or 0.
int Replace(const std::filesystem::path& file, const std::filesystem::path& temporary, std::string_view bytes) {
    // The hook is tested first because calling an empty std::function throws.
    const auto broken = [&file](WriteStep step) { return injectedFault && injectedFault(step, file); };

    if (broken(WriteStep::Open)) return EACCES;
    const Descriptor output(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    // The result is copied from errno before the destructor closes the descriptor, which could
    // change errno.
    if (!output.IsOpen() || !output.WriteAll(bytes)) return errno;
    if (broken(WriteStep::Write)) return ENOSPC;
    if (broken(WriteStep::Sync)) return EIO;
    // Without this sync, a crash after the rename could leave the target's name on content that
    // never reached the disk.
    if (!output.Sync()) return errno;
    if (broken(WriteStep::Rename)) return EIO;
    return ::rename(temporary.c_str(), file.c_str()) == 0 ? 0 : errno;
}

}  // namespace

std::optional<std::string> Read(const std::filesystem::path& file) {
    const Descriptor input(file, O_RDONLY);
    std::string bytes;
    // An error halfway drops what was already read; an empty file gives an empty string, not
    // nullopt.
    if (!input.IsOpen() || !input.ReadAll(bytes)) return std::nullopt;
    return bytes;
}

bool Write(const std::filesystem::path& file, std::string_view bytes) {
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    std::error_code ignored;
    // A failure here needs no handling of its own, since opening the temporary file then fails and
    // reports why.
    std::filesystem::create_directories(folder, ignored);

    // Always the same name, so that what a crash leaves behind is cleared by the next write.
    const std::filesystem::path temporary = folder / ("." + file.filename().string() + ".part");
    if (const int failure = Replace(file, temporary, bytes)) {
        ::unlink(temporary.c_str());
        Log::Warning("cannot write {}: {}", file.string(), std::generic_category().message(failure));
        return false;
    }
    // The new content is in place by now, so the write counts even where a folder cannot be synced.
    Descriptor(folder, O_RDONLY | O_DIRECTORY).Sync();
    return true;
}

bool Remove(const std::filesystem::path& file) { return ::unlink(file.c_str()) == 0 || errno == ENOENT; }

WriteFault::WriteFault(Test fails) { injectedFault = std::move(fails); }
WriteFault::~WriteFault() { injectedFault = nullptr; }

}  // namespace Vorn::Files
