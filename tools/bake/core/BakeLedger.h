#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bake/core/BakeJob.h"

namespace Vorn {

/// The files in a share folder, and which job made each from what. It is kept in the folder from one bake to the next.
/// Not safe to use from two threads at once.
class BakeLedger {
public:
    explicit BakeLedger(std::filesystem::path share);

    /// Whether the job last ran with this key and its files are still there.
    bool IsCurrent(const std::string& job, const std::string& key) const;
    /// Writes the job's files and removes those it no longer makes.
    void Put(const std::string& job, const std::string& key, const BakedFiles& files);
    /// Forgets the job and removes its files.
    void Remove(const std::string& job);
    /// One line for each file that two jobs made. Those jobs are no longer current afterwards.
    std::vector<std::string> TakeClashes();
    std::vector<std::string> Jobs() const;
    void Save() const;

private:
    struct Entry {
        std::string key;
        std::vector<std::string> files;
    };

    void RemoveUnowned(const std::vector<std::string>& files) const;

    std::filesystem::path _share;
    std::map<std::string, Entry> _entries;
};

}  // namespace Vorn
