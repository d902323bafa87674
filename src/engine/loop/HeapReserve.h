#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

namespace Vorn {

/// Keeps a stretch of free heap backed by real pages, which a thread of its own asks the kernel for. The first touch of
/// a page can cost more than decoding the pixels that go into it, above all in a virtual machine, and would otherwise
/// fall into the very frame that loads a picture. From its making on, the process keeps the memory that it frees.
class HeapReserve {
public:
    HeapReserve();

    /// Between frames, on the main thread. It costs next to nothing unless the heap has grown.
    void TopUp();

private:
    void Populate(const std::stop_token& stop);

    std::mutex _mutex;
    std::condition_variable_any _grown;
    std::uintptr_t _next = 0;  // The addresses that the thread has yet to populate.
    std::uintptr_t _end = 0;
    std::jthread _thread;  // Last, so that it ends first.
};

}  // namespace Vorn
