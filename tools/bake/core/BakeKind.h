#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bake/core/BakeJob.h"

namespace Vorn {

/// Where a bake reads and writes.
struct BakeFolders {
    std::filesystem::path assets;
    std::filesystem::path share;

    std::filesystem::path Resources() const { return share / "resources"; }
    /// The path of a source below assets/, which makes a good job name.
    std::string NameOf(const std::filesystem::path& source) const {
        return source.lexically_relative(assets).generic_string();
    }
};

/// Stages run in this order. A stage's jobs are listed only once the earlier ones have written their files.
enum class BakeStage {
    Sources,  ///< In parallel.
    Drawn,    ///< One at a time on the calling thread, so that the jobs can share a GL context.
    Packed,   ///< In parallel.
};

/// One way of turning sources into files, such as SVG into PNG.
struct BakeKind {
    std::string name;
    BakeStage stage = BakeStage::Sources;
    /// Whether results go through the cache. Not worth it for work as quick as a copy.
    bool cached = true;
    /// Runs in every bake, so it leaves the real work to the jobs. May throw.
    std::function<std::vector<BakeJob>(const BakeFolders&)> listJobs;
};

}  // namespace Vorn
