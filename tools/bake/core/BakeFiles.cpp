/*
 * Reads, replaces and lists files for the bake, turning failed reads and writes into a BakeError
 * that carries the path.
 */
#include "bake/core/BakeFiles.h"

#include <algorithm>
#include <fstream>

#include <unistd.h>

#include "bake/core/BakeError.h"

namespace Vorn::BakeFiles {

namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error) throw BakeError(file, error.message());
    std::string bytes(size, '\0');
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
        throw BakeError(file, "cannot be read");
    }
    return bytes;
}

// Unlike a save file, a baked one can be made again, so it is not worth waiting for the disk.
void Write(const fs::path& file, std::string_view bytes) {
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    // Lies in the target's own folder, because a rename replaces a file in one step only within
    // one file system. The thread's id keeps apart threads that write there at once.
    const fs::path temporary = file.parent_path() / (".writing-" + std::to_string(gettid()));
    std::ofstream stream(temporary, std::ios::binary);
    stream.write(bytes.data(), std::ssize(bytes));
    // Closing flushes what is still buffered, so a full disk shows in the stream's state before
    // the rename.
    stream.close();
    if (stream) fs::rename(temporary, file, error);
    if (!stream || error) {
        fs::remove(temporary, error);
        throw BakeError(file, "cannot be written");
    }
}

std::vector<fs::path> List(const fs::path& folder, std::string_view suffix) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && !name.starts_with('.') && name.ends_with(suffix)) files.push_back(entry.path());
    }
    // Folders are walked in no set order, and sorting gives callers the same list each time.
    std::ranges::sort(files);
    return files;
}

}  // namespace Vorn::BakeFiles
