#pragma once
// Storage for the frames of routines and tasks. Starting a sound, a fade or a block's building
// routine happens many times a minute in a run; each used to cost a heap allocation for its
// coroutine frame. The pool hands out blocks from free lists of fixed size classes and keeps
// every block it gets back, so once a run has reached its high-water mark of live frames, starting
// a routine no longer touches the heap. Frames larger than the biggest class go to the heap.
//
// Each thread has its own lists (routines and tasks run on the main thread, but tests start worlds
// on others); a block freed on another thread than the one it came from simply joins that thread's
// lists. A thread's kept blocks are returned to the heap when the thread ends.

#include <cstddef>

namespace engine {

class FramePool {
public:
    // Blocks come in multiples of this many bytes.
    static constexpr std::size_t Granularity = 64;
    // The biggest pooled block; larger frames go to the heap directly.
    static constexpr std::size_t LargestPooled = 4096;

    // A block of at least `size` bytes, aligned for any frame.
    static void* Allocate(std::size_t size);
    // Takes back a block from Allocate of the same `size`.
    static void Free(void* block, std::size_t size) noexcept;

    // On the calling thread: pooled blocks handed out and not yet freed, minus those freed here
    // that came from elsewhere (a diagnostic for tests).
    static std::ptrdiff_t InUse();
    // On the calling thread: blocks kept on the free lists.
    static std::size_t Kept();
};

// Mixed into a coroutine promise, so the compiler puts the coroutine's frame in the pool.
struct PooledFrame {
    static void* operator new(std::size_t size) { return FramePool::Allocate(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { FramePool::Free(frame, size); }
};

} // namespace engine
