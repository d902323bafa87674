#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/WorkerPool.h"
#include "engine/image/Bitmap.h"

namespace Vorn {

/// The picture on a mesh, as the mipmaps that it is drawn with. Decoding it is most of what loading a model costs, and
/// nothing needs it before the model's first frame, so the shared WorkerPool makes the levels meanwhile. Whoever wants
/// them before a thread of the pool has begun makes them there and then, so that a busy machine waits no longer than if
/// they had been made at loading. Safe on any thread.
class MeshPicture {
public:
    /// From the bytes of a PNG or JPEG file. Throws DataError, which names `file`, for a PNG whose header is damaged.
    /// Damage further in is logged as an error once it is found, and the picture is then white.
    MeshPicture(std::string bytes, std::string file);
    /// From pixels with straight alpha, at once.
    explicit MeshPicture(Bitmap pixels);
    ~MeshPicture();
    MeshPicture(const MeshPicture&) = delete;
    MeshPicture& operator=(const MeshPicture&) = delete;

    /// Premultiplied, largest first, each half the one before, down to a single pixel. Waits until they are made.
    const std::vector<Bitmap>& Levels() const;

private:
    /// By whoever took the work on.
    void Make() const;

    const std::string _bytes;
    const std::string _file;
    mutable std::vector<Bitmap> _levels;
    mutable std::once_flag _taken;      // By the first caller of Levels(), who makes them unless the pool has.
    std::shared_ptr<WorkerPool> _pool;  // Held, so that it outlives the job that it may still run for us.
    WorkerPool::Ticket _ticket = 0;
};

}  // namespace Vorn
