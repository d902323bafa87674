/*
 * Holds the levels of pictures by owner until they are taken, and drops the oldest once their
 * bytes exceed the budget. Put and Take change the list and the byte count under one lock, so the
 * two agree.
 */
#include "engine/render/model/PictureShelf.h"

#include <algorithm>

namespace Vorn {

namespace {

std::size_t BytesOf(const std::vector<Bitmap>& levels) {
    std::size_t bytes = 0;
    for (const Bitmap& level : levels) bytes += level.Pixels().size() * sizeof(Pixel);
    return bytes;
}

}  // namespace

const std::shared_ptr<PictureShelf>& PictureShelf::Shared() {
    static const auto shelf = std::make_shared<PictureShelf>();
    return shelf;
}

void PictureShelf::Put(const void* owner, std::vector<Bitmap> levels) {
    std::list<std::pair<const void*, std::vector<Bitmap>>> dropped;  // Freed outside the lock.
    const std::scoped_lock lock(_mutex);
    _bytes += BytesOf(levels);
    _held.emplace_back(owner, std::move(levels));
    // Levels larger than the whole budget push out everything, themselves last, which brings the
    // count to 0 and ends the loop before the list is read empty.
    while (_bytes > _budget) {
        _bytes -= BytesOf(_held.front().second);
        dropped.splice(dropped.end(), _held, _held.begin());
    }
}

std::vector<Bitmap> PictureShelf::Take(const void* owner) {
    const std::scoped_lock lock(_mutex);
    // An owner that put twice gets the older levels first.
    const auto found = std::ranges::find(_held, owner, &decltype(_held)::value_type::first);
    if (found == _held.end()) return {};
    std::vector<Bitmap> levels = std::move(found->second);
    _bytes -= BytesOf(levels);
    _held.erase(found);
    return levels;
}

std::size_t PictureShelf::Bytes() const {
    const std::scoped_lock lock(_mutex);
    return _bytes;
}

}  // namespace Vorn
