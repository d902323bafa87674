#pragma once

#include <cstddef>
#include <list>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/image/Bitmap.h"

namespace Vorn {

/// The mipmaps that the shared WorkerPool made of model pictures ahead of their first drawing, within a budget. A model
/// may be loaded and never drawn, as a part put on and taken off in one tap, and models stay loaded: so beyond the
/// budget the oldest are dropped, to be decoded again should they be drawn after all. Safe on any thread.
class PictureShelf {
public:
    /// Three dolls' clothes, loaded at once.
    static constexpr std::size_t DefaultBudget = std::size_t{16} << 20;

    /// The one that MeshPicture uses. It holds no game state, so it lives outside the Runtime, like the pool.
    static const std::shared_ptr<PictureShelf>& Shared();

    explicit PictureShelf(std::size_t budgetBytes = DefaultBudget) : _budget(budgetBytes) {}

    /// Keeps the levels for `owner`, an address that stands for it until it takes them or forgets them.
    void Put(const void* owner, std::vector<Bitmap> levels);
    /// Empty when there are none, or they were dropped.
    std::vector<Bitmap> Take(const void* owner);

    std::size_t Bytes() const;

private:
    mutable std::mutex _mutex;
    std::list<std::pair<const void*, std::vector<Bitmap>>> _held;  // The oldest first.
    std::size_t _bytes = 0;
    const std::size_t _budget;
};

}  // namespace Vorn
