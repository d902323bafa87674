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
    pixels.Premultiply();
    const auto count =
        static_cast<std::size_t>(std::bit_width(static_cast<unsigned>(std::max(pixels.Width(), pixels.Height()))));
    std::vector<Bitmap> levels{std::move(pixels)};
    while (levels.size() < count) levels.push_back(levels.back().Halved(glm::max(levels.back().Size() / 2, 1)));
    return levels;
}

}  // namespace

MeshPicture::MeshPicture(std::string bytes, std::string file) : _bytes(std::move(bytes)), _file(std::move(file)) {
    if (Png::Matches(_bytes)) Png::ReadHeader(_bytes, _file);
    _helper = std::jthread([this] {
        if (const std::scoped_lock lock(_mutex); std::exchange(_begun, true)) return;
        Make();
    });
}

MeshPicture::MeshPicture(Bitmap pixels) : _begun(true), _done(true), _levels(LevelsOf(std::move(pixels))) {}

MeshPicture::~MeshPicture() {
    const std::scoped_lock lock(_mutex);
    _begun = true;  // A helper that has yet to begin has nobody left to work for.
}

const std::vector<Bitmap>& MeshPicture::Levels() const {
    std::unique_lock lock(_mutex);
    if (!std::exchange(_begun, true)) {
        lock.unlock();
        Make();
        return Made();
    }
    _made.wait(lock, [this] { return _done; });
    lock.unlock();
    return Made();
}

const std::vector<Bitmap>& MeshPicture::Made() const {
    std::call_once(_joined, [this] {
        if (_helper.joinable()) _helper.join();
    });
    return _levels;
}

void MeshPicture::Make() const {
    std::vector<Bitmap> levels;
    try {
        levels = LevelsOf(Bitmap::Decode(_bytes, _file));
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        levels = LevelsOf(Bitmap({1, 1}, {255, 255, 255, 255}));
    }
    {
        const std::scoped_lock lock(_mutex);
        _levels = std::move(levels);
        _done = true;
    }
    _made.notify_all();
}

}  // namespace Vorn
