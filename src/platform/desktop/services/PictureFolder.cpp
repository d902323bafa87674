/*
 * The constructor walks the folder once and sorts what it finds; later changes on disk are not
 * seen. Preview then serves sprites from a cache, and decodes missing ones in a few background
 * jobs. Jobs are started and collected only inside Preview, so a caller has to keep asking.
 */
#include "platform/desktop/services/PictureFolder.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Value.h"
#include "engine/image/ReadPicture.h"
#include "platform/desktop/ScriptedAnswers.h"

namespace Vorn {
namespace {

namespace fs = std::filesystem;

constexpr int MostEntriesVisited = 20'000;  // The walk holds up a frame.
constexpr int PreviewSide = 320;
constexpr std::size_t MostPending = 3;
constexpr std::size_t MostPreviews = 150;

bool IsPictureName(const fs::path& file) {
    std::string extension = file.extension().string();
    // Through unsigned char, since std::tolower is undefined for negative values, which bytes
    // outside ASCII may have.
    for (char& letter : extension) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return extension == ".png" || extension == ".jpg" || extension == ".jpeg";
}

/// An empty bitmap for a file that is no picture, or too large a one, whatever the reason: it is not tried again.
Bitmap MakePreview(const fs::path& file) {
    // Caught here because an exception kept in the future would otherwise come out of get() in
    // Preview.
    try {
        return ReadPicture(file).Fitted(PreviewSide);
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace

PictureFolder::PictureFolder(const fs::path& folder) {
    std::vector<std::pair<fs::file_time_type, fs::path>> found;
    std::error_code error;
    fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
    // A folder that cannot be opened sets `error` and ends the loop at once. Hidden entries and
    // other files count towards the limit too.
    for (int visited = 0; !error && entry != end(entry) && visited < MostEntriesVisited; ++visited) {
        if (std::error_code ignored; entry->path().filename().string().starts_with('.')) {
            entry.disable_recursion_pending();
        } else if (IsPictureName(entry->path()) && entry->is_regular_file(ignored)) {
            found.emplace_back(entry->last_write_time(ignored), entry->path());
        }
        entry.increment(error);
    }
    // Pairs compare by time first, then by path, so equal times still give a fixed order.
    std::ranges::sort(found, std::greater());
    for (auto& [time, file] : found) _pictures.push_back(std::move(file));
}

std::optional<Asset<Sprite>> PictureFolder::Preview(const fs::path& file) {
    if (const auto made = _previews.find(file); made != _previews.end()) return made->second;
    // The whole cache goes at once, and previews still wanted are made again when asked for.
    if (_previews.size() >= MostPreviews) _previews.clear();
    if (ScriptedAnswers::Instance().unattended) return _previews[file] = Sprite::FromBitmap(MakePreview(file));

    // With all places taken, nothing is queued: the file gets its turn when a later call finds one
    // free.
    if (_pending.size() < MostPending && !_pending.contains(file))
        _pending[file] = std::async(std::launch::async, MakePreview, file);
    for (auto job = _pending.begin(); job != _pending.end();) {
        const bool ready = job->second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        // The job only makes the bitmap; the sprite is created here, on the caller's thread. It is
        // returned from the next call on.
        if (ready) _previews[job->first] = Sprite::FromBitmap(job->second.get());
        job = ready ? _pending.erase(job) : std::next(job);
    }
    return std::nullopt;
}

}  // namespace Vorn
