/*
 * Turns an encoded picture into a chain of mipmaps, on a worker thread where possible. The
 * constructor queues a job that puts the levels on the shelf; TakeLevels either fetches them from
 * there or runs Make on the calling thread. The ticket decides which, and the destructor uses it
 * too before it clears the shelf.
 */
#include "engine/render/model/MeshPicture.h"

#include <algorithm>
#include <bit>
#include <exception>
#include <utility>

#include "engine/core/Log.h"
#include "engine/image/Png.h"

namespace Vorn {

namespace {

std::vector<Bitmap> LevelsOf(Bitmap pixels) {
    // Before the halving, so that the colour of transparent pixels does not bleed into the smaller
    // levels.
    pixels.Premultiply();
    // One level per halving of the longer side: 256 by 64 gives 9, and 5 by 3 gives 3, namely 5x3,
    // 2x1 and 1x1.
    const auto count =
        static_cast<std::size_t>(std::bit_width(static_cast<unsigned>(std::max(pixels.Width(), pixels.Height()))));
    std::vector<Bitmap> levels;
    levels.reserve(count);
    levels.push_back(std::move(pixels));
    while (levels.size() < count) levels.push_back(levels.back().Halved(glm::max(levels.back().Size() / 2, 1)));
    return levels;
}

}  // namespace

MeshPicture::MeshPicture(std::string bytes, std::string file, std::shared_ptr<PictureShelf> shelf)
    : _bytes(std::move(bytes)), _file(std::move(file)), _pool(WorkerPool::Shared()), _shelf(std::move(shelf)) {
    // Ahead of the Add, because a constructor that throws runs no destructor, and a queued job
    // would be left with a dangling pointer.
    if (Png::Matches(_bytes)) Png::ReadHeader(_bytes, _file);
    _ticket = _pool->Add([this] { _shelf->Put(this, Make()); });
}

MeshPicture::MeshPicture(Bitmap pixels) : _pixels(std::move(pixels)) {}

MeshPicture::~MeshPicture() {
    if (!_pool) return;
    _pool->TakeBack(_ticket);  // Out of the queue, or waited for: either way no thread is left using us.
    _shelf->Take(this);
}

std::vector<Bitmap> MeshPicture::TakeLevels() const {
    if (_taken.exchange(true) || !_pool || _pool->TakeBack(_ticket)) return Make();
    std::vector<Bitmap> levels = _shelf->Take(this);
    return levels.empty() ? Make() : std::move(levels);
}

std::vector<Bitmap> MeshPicture::Make() const {
    if (!_pool) return LevelsOf(_pixels);
    if (!_damaged) {
        try {
            return LevelsOf(Bitmap::Decode(_bytes, _file));
        } catch (const std::exception& error) {
            // Two threads may fail at the same time; the exchange lets one of them log.
            if (!_damaged.exchange(true)) Log::Error("{}", error.what());
        }
    }
    return LevelsOf(Bitmap({1, 1}, {255, 255, 255, 255}));
}

}  // namespace Vorn
