/*
 * Brings the share folder up to date stage by stage. Plan compares each job's key with the ledger
 * and collects the stale ones, RunAll spreads those over threads, and RunOne takes each result
 * from the cache or runs the job, then hands it to the ledger. Attempt turns exceptions into lines
 * of the report, so one failed job does not stop the others of its stage. Planning stays on the
 * calling thread, which is why the input hashes need no lock.
 */
#include "bake/core/Baker.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include <fmt/core.h>

#include "bake/core/BakeCache.h"
#include "bake/core/BakeError.h"
#include "bake/core/BakeFiles.h"
#include "bake/core/BakeHash.h"
#include "bake/core/BakeLedger.h"

namespace Vorn {
namespace {

class Baker {
public:
    Baker(const std::vector<BakeKind>& kinds, const BakeOptions& options)
        : _kinds(kinds), _options(options), _ledger(options.folders.share) {}

    BakeReport Run() {
        // Plan only looks after kinds that still exist, so the jobs of dropped kinds have to go
        // here.
        RemoveJobs([&](const std::string& id) {
            return std::ranges::none_of(_kinds, [&](const BakeKind& kind) { return id.starts_with(IdPrefix(kind)); });
        });
        for (BakeStage stage : {BakeStage::Sources, BakeStage::Drawn, BakeStage::Packed}) {
            std::vector<Work> stale;
            for (const BakeKind& kind : _kinds) {
                if (kind.stage == stage) Attempt(kind.name, [&] { Plan(kind, stale); });
            }
            // hardware_concurrency may return 0; the calling thread then does all the work.
            RunAll(stale, stage == BakeStage::Drawn ? 1 : std::thread::hardware_concurrency());
            if (!_report.errors.empty()) break;
        }
        // Comes before Save, so that the keys it clears reach the disk.
        for (std::string& clash : _ledger.TakeClashes()) _report.errors.push_back(std::move(clash));
        Attempt("ledger", [&] { _ledger.Save(); });

        // A broken file that many jobs read is reported once.
        const std::set<std::string> errors(_report.errors.begin(), _report.errors.end());
        _report.errors.assign(errors.begin(), errors.end());
        return _report;
    }

private:
    struct Work {
        std::string id;
        std::string key;
        bool cached;
        std::function<BakedFiles()> run;
    };

    // The colon keeps a kind named "map" from claiming the jobs of one named "mapicon".
    static std::string IdPrefix(const BakeKind& kind) { return kind.name + ':'; }

    void Plan(const BakeKind& kind, std::vector<Work>& stale) {
        std::set<std::string> listed;
        for (BakeJob& job : kind.listJobs(_options.folders)) {
            const std::string id = IdPrefix(kind) + job.name;
            // Leaves Plan altogether, so nothing is removed for this kind, but work already put in
            // `stale` still runs.
            if (!listed.insert(id).second) throw BakeError(job.name, "is listed twice");
            // Comes after the insertion into `listed`, or the jobs passed over would lose their
            // files below.
            if (id.find(_options.only) == std::string::npos) continue;
            Attempt(id, [&] {
                const std::string key = KeyOf(kind, job);
                if (!_options.force && _ledger.IsCurrent(id, key)) {
                    ++_report.current;
                } else {
                    stale.push_back({id, key, kind.cached && !_options.cache.empty(), std::move(job.run)});
                }
            });
        }
        RemoveJobs([&](const std::string& id) { return id.starts_with(IdPrefix(kind)) && !listed.contains(id); });
    }

    void RemoveJobs(const std::function<bool(const std::string&)>& isGone) {
        for (const std::string& id : _ledger.Jobs()) {
            if (isGone(id)) _ledger.Remove(id);
        }
    }

    // The folders of the inputs are left out, so that two checkouts agree on the key.
    std::string KeyOf(const BakeKind& kind, const BakeJob& job) {
        // The settings go in as a hash of fixed length, so line breaks in them cannot blur the
        // fields.
        std::string text = fmt::format("{}\n{}\n{}\n{}\n", _options.tool, kind.name, job.name, BakeHash(job.settings));
        for (const std::filesystem::path& input : job.inputs) {
            // Each input is read once however many jobs share it. If reading throws, the hash
            // stays empty and the next job tries again, which gives the same error.
            std::string& hash = _inputHashes[input.string()];
            if (hash.empty()) hash = BakeHash(BakeFiles::Read(input));
            text += input.filename().string() + '\n' + hash;
        }
        return BakeHash(text);
    }

    // Threads claim work by raising a shared counter. The caller is one of them: 8 threads and 3
    // stale jobs make 2 others. The jthreads join when `others` is destroyed, so all work is done
    // on return.
    void RunAll(const std::vector<Work>& stale, size_t threadCount) {
        std::atomic<size_t> next = 0;
        const auto drain = [&] {
            for (size_t i = next++; i < stale.size(); i = next++) Attempt(stale[i].id, [&] { RunOne(stale[i]); });
        };
        std::vector<std::jthread> others;
        while (others.size() + 1 < std::min(threadCount, stale.size())) others.emplace_back(drain);
        drain();
    }

    void RunOne(const Work& work) {
        const BakeCache cache(_options.cache);
        std::optional<BakedFiles> files;
        // Forcing skips the lookup, but the fresh result is still stored.
        if (work.cached && !_options.force) files = cache.Find(work.key);
        const bool found = files.has_value();
        if (!found) {
            files = work.run();
            if (work.cached) cache.Store(work.key, *files);
        }
        // Taken only after the job has run, so jobs overlap while the ledger's writes go one at a
        // time.
        const std::scoped_lock lock(_mutex);
        _ledger.Put(work.id, work.key, *files);
        ++(found ? _report.fromCache : _report.baked);
    }

    void Attempt(const std::string& subject, const std::function<void()>& action) {
        try {
            action();
        } catch (const std::exception& error) {
            const bool namesItsFile = dynamic_cast<const BakeError*>(&error) != nullptr;
            // By now unwinding has released the lock that RunOne held, so taking the same mutex
            // cannot deadlock.
            const std::scoped_lock lock(_mutex);
            _report.errors.push_back(namesItsFile ? error.what() : subject + ": " + error.what());
        }
    }

    const std::vector<BakeKind>& _kinds;
    const BakeOptions& _options;
    std::map<std::string, std::string> _inputHashes;
    std::mutex _mutex;  // Guards the ledger and the report while jobs run.
    BakeLedger _ledger;
    BakeReport _report;
};

}  // namespace

BakeReport Bake(const std::vector<BakeKind>& kinds, const BakeOptions& options) { return Baker(kinds, options).Run(); }

}  // namespace Vorn
