#include "platform/desktop/DataFolderLock.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Vorn {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    const std::string problem = "cannot use the data folder " + folder.string();
    std::error_code error;
    create_directories(folder, error);
    if (error) throw std::system_error(error, problem);

    _descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_descriptor < 0) throw std::system_error(errno, std::generic_category(), problem);
    // Any other failure is a file system that has no locks, which is no reason not to play.
    if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(_descriptor);
        throw std::runtime_error("another copy of the game is already running on " + folder.string());
    }
}

DataFolderLock::~DataFolderLock() { close(_descriptor); }

}  // namespace Vorn
