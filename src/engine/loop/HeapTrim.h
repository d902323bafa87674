#pragma once

namespace Vorn {

/// Keeps the process's memory close to what it uses. Blocks of pixels come and go in every size, and in the heap they
/// would leave holes that smaller blocks only partly fill, so each large block is mapped on its own and handed back to
/// the system when it is freed. What the rest of the heap frees is handed back now and then between frames.
class HeapTrim {
public:
    HeapTrim();

    /// Between frames, on the main thread. Most calls do nothing.
    void BetweenFrames();

private:
    bool _trims = false;  // Another allocator, such as a sanitizer's, has its own ways.
    int _frames = 0;
};

}  // namespace Vorn
