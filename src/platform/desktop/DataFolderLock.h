#pragma once

#include <filesystem>

namespace Vorn {

/// Keeps a second copy of the game out of a data folder for as long as it lives. The lock is on the folder itself, so
/// it writes nothing and cannot outlast a crash.
class DataFolderLock {
public:
    /// Makes the folder if need be. Throws std::runtime_error, with a line for the player, when it cannot be had.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    int _descriptor = -1;
};

}  // namespace Vorn
