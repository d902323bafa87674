#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/core/BakeHash.h"
#include "bake/core/BakeKind.h"

namespace Vorn {

struct BakeOptions {
    BakeFolders folders;
    /// Where results are shared with other build trees; empty for nowhere.
    std::filesystem::path cache;
    /// Only the jobs whose "kind:name" holds this text are looked at.
    std::string only;
    /// Runs the jobs even when they are current or cached.
    bool force = false;
    /// Stands for the code that runs the jobs. What other code has baked is stale.
    std::string tool = BakeToolHash();
};

struct BakeReport {
    int baked = 0;
    int fromCache = 0;
    int current = 0;
    /// Sorted. A job that fails keeps its old files and is tried again by the next bake.
    std::vector<std::string> errors;
};

/// Brings the share folder up to date with the assets. It stops after the first stage in which something failed.
BakeReport Bake(const std::vector<BakeKind>& kinds, const BakeOptions& options);

}  // namespace Vorn
