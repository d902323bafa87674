#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Vorn {

/// One file that a job made.
struct BakedFile {
    std::string path;  ///< Below the share folder, such as "resources/UI/gear.png".
    std::string bytes;
};

using BakedFiles = std::vector<BakedFile>;

/// A file below the share folder's resources/, where the game looks for its built-in assets.
inline BakedFile BakedResource(const std::filesystem::path& path, std::string bytes) {
    return {("resources" / path).generic_string(), std::move(bytes)};
}

/// The least that is rebuilt at once. Its result must follow from its name, inputs and settings alone.
struct BakeJob {
    /// Unique within the kind and the same in every checkout: usually the main source's path below assets/.
    std::string name;
    /// Every file it reads, whether a source or an output of an earlier stage.
    std::vector<std::filesystem::path> inputs;
    /// Whatever else decides the result, such as the one table row that it is made from.
    std::string settings;
    /// Returns the files and writes none. Throws on failure, a BakeError where it can name the place.
    std::function<BakedFiles()> run;
};

}  // namespace Vorn
