/*
 * Lists one job for each source file that is passed on unchanged. A job reads its file only when
 * it runs, and returns the bytes with their target path instead of writing them.
 */
#include "bake/copy/CopyKind.h"

#include "bake/core/BakeFiles.h"

namespace Vorn {
namespace {

namespace fs = std::filesystem;

struct CopiedFolder {
    const char* from;
    const char* suffix;
    const char* to;
};

constexpr CopiedFolder CopiedFolders[] = {
    {"tables", ".csv", "resources/CSVData"},
    {"scenes", "", "resources/Scenes"},
    {"prefabs", "", "resources/Prefabs"},
    {"authored", "", "resources"},
};

std::vector<BakeJob> ListJobs(const BakeFolders& folders) {
    std::vector<BakeJob> jobs;
    const auto copy = [&](const fs::path& source, const fs::path& target) {
        // Captures by value, since the job runs after these local paths are gone.
        jobs.push_back({.name = folders.NameOf(source), .inputs = {source}, .run = [=] {
                            return BakedFiles{{target.generic_string(), BakeFiles::Read(source)}};
                        }});
    };
    for (const CopiedFolder& folder : CopiedFolders) {
        const fs::path root = folders.assets / folder.from;
        for (const fs::path& source : BakeFiles::List(root, folder.suffix)) {
            // Subfolders are kept: "tables/a/b.csv" becomes "resources/CSVData/a/b.csv".
            copy(source, folder.to / source.lexically_relative(root));
        }
    }
    // The configuration is optional, and lands beside the resources folder, not in it.
    if (const fs::path config = folders.assets / "config.yaml"; exists(config)) copy(config, config.filename());
    return jobs;
}

}  // namespace

BakeKind CopyKind() { return {.name = "copy", .cached = false, .listJobs = ListJobs}; }

}  // namespace Vorn
