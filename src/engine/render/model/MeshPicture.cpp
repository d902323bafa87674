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

MeshPicture::MeshPicture(std::string bytes, std::string file)
    : _bytes(std::move(bytes)), _file(std::move(file)), _pool(WorkerPool::Shared()) {
    if (Png::Matches(_bytes)) Png::ReadHeader(_bytes, _file);
    _ticket = _pool->Add([this] { Make(); });
}

MeshPicture::MeshPicture(Bitmap pixels) : _levels(LevelsOf(std::move(pixels))) {}

MeshPicture::~MeshPicture() {
    if (_pool) _pool->TakeBack(_ticket);  // Out of the queue, or waited for: either way no thread is left using us.
}

const std::vector<Bitmap>& MeshPicture::Levels() const {
    std::call_once(_taken, [this] {
        if (_pool && _pool->TakeBack(_ticket)) Make();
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
    _levels = std::move(levels);
}

}  // namespace Vorn
