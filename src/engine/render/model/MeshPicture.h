#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/WorkerPool.h"
#include "engine/image/Bitmap.h"
#include "engine/render/model/PictureShelf.h"

namespace Vorn {

/// The picture on a mesh, as the file that it comes from. Decoding it is most of what loading a model costs, and
/// nothing needs it before the model's first frame, so the shared WorkerPool makes its mipmaps meanwhile. Whoever wants
/// them before a thread of the pool has begun makes them there and then, so that a busy machine waits no longer than if
/// they had been made at loading. The mipmaps are handed over, not kept: once they are in a texture that is their only
/// copy, and a texture that was let go is made from a decoding of its own. Safe on any thread.
class MeshPicture {
public:
    /// From the bytes of a PNG or JPEG file. Throws DataError, which names `file`, for a PNG whose header is damaged.
    /// Damage further in is logged as an error once it is found, and the picture is then white.
    MeshPicture(std::string bytes, std::string file, std::shared_ptr<PictureShelf> shelf = PictureShelf::Shared());
    /// From pixels with straight alpha, which it keeps.
    explicit MeshPicture(Bitmap pixels);
    ~MeshPicture();
    MeshPicture(const MeshPicture&) = delete;
    MeshPicture& operator=(const MeshPicture&) = delete;

    /// Premultiplied, largest first, each half the one before, down to a single pixel. The first call takes those that
    /// the pool made, if they are still on the shelf, or makes them, waiting as little as it can; each later one makes
    /// them anew on its own thread.
    std::vector<Bitmap> TakeLevels() const;

private:
    std::vector<Bitmap> Make() const;

    const std::string _bytes;
    const std::string _file;
    const Bitmap _pixels;                        // For one that has no file to decode.
    mutable std::atomic<bool> _damaged = false;  // Found so once, and so logged once.
    mutable std::atomic<bool> _taken = false;    // Once, by the first caller of TakeLevels.
    std::shared_ptr<WorkerPool> _pool;           // Held, so that it outlives the job that it may still run for us.
    std::shared_ptr<PictureShelf> _shelf;
    WorkerPool::Ticket _ticket = 0;
};

}  // namespace Vorn
