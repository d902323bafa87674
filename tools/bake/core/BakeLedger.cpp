/*
 * Remembers, in a text file inside the share folder, which files each job made and under which
 * key. The constructor loads it into a map, and Put and Remove then change the map and the made
 * files together. The ledger file itself changes only in Save, which therefore has to come last.
 */
#include "bake/core/BakeLedger.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <fmt/core.h>

#include "bake/core/BakeFiles.h"

namespace Vorn {
namespace {

// A line for each job: its name, its key and its files, with tabs between.
constexpr const char* FileName = ".bake-ledger";

}  // namespace

BakeLedger::BakeLedger(std::filesystem::path share) : _share(std::move(share)) {
    // Without a ledger the stream fails to open and the map stays empty, so no job is current.
    std::ifstream stream(_share / FileName);
    for (std::string line; std::getline(stream, line);) {
        std::istringstream fields(line);
        std::string job;
        std::getline(fields, job, '\t');
        Entry& entry = _entries[job];
        std::getline(fields, entry.key, '\t');
        for (std::string file; std::getline(fields, file, '\t');) entry.files.push_back(file);
    }
}

bool BakeLedger::IsCurrent(const std::string& job, const std::string& key) const {
    const auto found = _entries.find(job);
    return found != _entries.end() && found->second.key == key &&
           std::ranges::all_of(found->second.files, [&](const std::string& file) { return exists(_share / file); });
}

void BakeLedger::Put(const std::string& job, const std::string& key, const BakedFiles& files) {
    Entry entry{key};
    for (const BakedFile& file : files) {
        // A failed write throws before the map changes, so the job keeps its old entry.
        BakeFiles::Write(_share / file.path, file.bytes);
        entry.files.push_back(file.path);
    }
    // Now `entry` holds the job's former files and the map its new ones. If it made a and b before
    // and makes b and c now, only a can lose its owner.
    std::swap(_entries[job], entry);
    RemoveUnowned(entry.files);
}

void BakeLedger::Remove(const std::string& job) {
    // The entry leaves the map first, or the job would still count as the owner of its files.
    if (const auto node = _entries.extract(job)) RemoveUnowned(node.mapped().files);
}

std::vector<std::string> BakeLedger::TakeClashes() {
    std::vector<std::string> clashes;
    std::map<std::string, std::string> makers;
    for (auto& [job, entry] : _entries) {
        for (const std::string& file : entry.files) {
            // When the file is already there, emplace keeps the first maker, so a third one is
            // reported against the first too.
            const auto [maker, first] = makers.emplace(file, job);
            if (first) continue;
            clashes.push_back(fmt::format("{}: made by both {} and {}", file, maker->second, job));
            // No hash is empty, so both jobs run again in the next bake.
            entry.key.clear();
            _entries.at(maker->second).key.clear();
        }
    }
    return clashes;
}

std::vector<std::string> BakeLedger::Jobs() const {
    std::vector<std::string> jobs;
    for (const auto& [job, entry] : _entries) jobs.push_back(job);
    return jobs;
}

void BakeLedger::Save() const {
    std::string text;
    for (const auto& [job, entry] : _entries) {
        text += job + '\t' + entry.key;
        for (const std::string& file : entry.files) text += '\t' + file;
        text += '\n';
    }
    BakeFiles::Write(_share / FileName, text);
}

// A file may have passed from one job to another, as when a picture moves into a sheet.
void BakeLedger::RemoveUnowned(const std::vector<std::string>& files) const {
    for (const std::string& file : files) {
        const auto owns = [&](const auto& job) { return std::ranges::count(job.second.files, file) > 0; };
        if (std::ranges::none_of(_entries, owns)) std::filesystem::remove(_share / file);
    }
}

}  // namespace Vorn
