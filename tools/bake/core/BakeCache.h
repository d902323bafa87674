#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "bake/core/BakeJob.h"

namespace Vorn {

/// Results of jobs, one file for each key, in a folder that any number of bakes may use at once.
class BakeCache {
public:
    explicit BakeCache(std::filesystem::path folder) : _folder(std::move(folder)) {}

    /// Nothing when the entry is missing or damaged.
    std::optional<BakedFiles> Find(const std::string& key) const;
    /// A cache that cannot be written only earns a warning.
    void Store(const std::string& key, const BakedFiles& files) const;

private:
    std::filesystem::path _folder;
};

}  // namespace Vorn
