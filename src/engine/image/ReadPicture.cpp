#include "engine/image/ReadPicture.h"

#include <cerrno>
#include <cstring>
#include <new>
#include <string>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Value.h"

namespace Vorn {
namespace {

/// Closes the file when it ends.
class OpenFile {
public:
    explicit OpenFile(const std::filesystem::path& file)
        // Without blocking, so that opening a pipe with nobody at its other end does not wait for one.
        : _descriptor(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)) {}
    ~OpenFile() {
        if (_descriptor >= 0) ::close(_descriptor);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    int Descriptor() const { return _descriptor; }

private:
    int _descriptor;
};

/// The whole of a regular file that is judged small enough, or a DataError that says why not.
std::string ReadJudged(const std::filesystem::path& file, const std::string& name) {
    // Judged by name first too, as some devices do something when they are opened.
    if (struct stat named{}; ::stat(file.c_str(), &named) == 0 && !S_ISREG(named.st_mode)) {
        throw DataError(name + ": is not a picture file but a pipe, a device or a folder");
    }
    const OpenFile input(file);
    if (input.Descriptor() < 0) throw DataError(name + ": cannot be read: " + std::strerror(errno));
    // The open file is judged, not its name, which a link could point elsewhere in the meantime.
    struct stat status {};
    if (::fstat(input.Descriptor(), &status) != 0) throw DataError(name + ": cannot be read: " + std::strerror(errno));
    if (!S_ISREG(status.st_mode)) throw DataError(name + ": is not a picture file but a pipe, a device or a folder");
    if (status.st_size > LargestPictureFile) {
        throw DataError(fmt::format("{}: is too large for a picture, at {} MB; the largest is {} MB", name,
                                    status.st_size >> 20, LargestPictureFile >> 20));
    }

    std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t count = ::read(input.Descriptor(), bytes.data() + filled, bytes.size() - filled);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) throw DataError(name + ": cannot be read: " + std::strerror(errno));
        if (count == 0) break;  // It was cut short since, which the decoder finds out.
        filled += static_cast<std::size_t>(count);
    }
    bytes.resize(filled);
    return bytes;
}

}  // namespace

Bitmap ReadPicture(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    try {
        return Bitmap::Decode(ReadJudged(file, name), name);
    } catch (const std::bad_alloc&) {
        throw DataError(name + ": is too large to open now");
    }
}

}  // namespace Vorn
