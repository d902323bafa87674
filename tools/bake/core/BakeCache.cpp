/*
 * Keeps the results of bake jobs as one file per key. Storing packs all of a job's files into one
 * entry, and finding unpacks them again. Trouble with the cache does not stop a bake: an
 * unreadable or damaged entry counts as a miss, and a failed write is only a warning.
 */
#include "bake/core/BakeCache.h"

#include "bake/core/BakeError.h"
#include "bake/core/BakeFiles.h"
#include "bake/core/BakeHash.h"
#include "engine/core/Log.h"

// An entry is the hash of its body, then the body: for each file its path and its size, a line each, and its bytes.
namespace Vorn {
namespace {

std::string_view Take(std::string_view& text, size_t count) {
    // A count past the end takes what is left, so a missing newline yields the whole rest.
    const std::string_view taken = text.substr(0, count);
    text.remove_prefix(taken.size());
    return taken;
}

std::string TakeLine(std::string_view& text) {
    std::string line(Take(text, text.find('\n')));
    Take(text, 1);
    return line;
}

}  // namespace

std::optional<BakedFiles> BakeCache::Find(const std::string& key) const {
    std::string entry;
    try {
        entry = BakeFiles::Read(_folder / key);
    } catch (const BakeError&) {
        return std::nullopt;
    }
    std::string_view body = entry;
    const std::string_view hash = Take(body, BakeHashLength);
    // Checked before parsing, so the sizes below come from an intact body.
    if (hash != BakeHash(body)) return std::nullopt;

    BakedFiles files;
    while (!body.empty()) {
        std::string path = TakeLine(body);
        const size_t size = std::stoull(TakeLine(body));
        files.push_back({std::move(path), std::string(Take(body, size))});
    }
    return files;
}

void BakeCache::Store(const std::string& key, const BakedFiles& files) const {
    std::string body;
    // A file "a.txt" holding "hi" becomes "a.txt\n2\nhi".
    for (const BakedFile& file : files) body += fmt::format("{}\n{}\n", file.path, file.bytes.size()) + file.bytes;
    try {
        BakeFiles::Write(_folder / key, BakeHash(body) + body);
    } catch (const BakeError& error) {
        Log::Warning("{}", error.what());
    }
}

}  // namespace Vorn
