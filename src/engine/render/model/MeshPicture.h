#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/image/Bitmap.h"

namespace Vorn {

/// The picture on a mesh, as the mipmaps that it is drawn with. Decoding it is most of what loading a model costs, and
/// nothing needs it before the model's first frame, so a thread of its own makes the levels meanwhile. Whoever wants
/// them before that thread has begun makes them there and then, so that a busy machine waits no longer than if they
/// had been made at loading. Safe on any thread.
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
    const std::vector<Bitmap>& Made() const;

    const std::string _bytes;
    const std::string _file;
    mutable std::mutex _mutex;
    mutable std::condition_variable _made;
    mutable bool _begun = false;
    mutable bool _done = false;
    mutable std::vector<Bitmap> _levels;
    mutable std::once_flag _joined;  // A finished thread holds on to its stack until it is joined.
    mutable std::jthread _helper;    // Last, so that it ends first.
};

}  // namespace Vorn
