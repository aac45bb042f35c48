#pragma once
// Storage for what a run makes and unmakes all the time: the frames of routines and tasks, scene
// objects and components. Starting a sound, a fade or a block's building routine, or a one-shot
// sound object, happens many times a minute in a run; each used to cost a heap allocation. The pool
// hands out blocks from free lists of fixed size classes and keeps every block it gets back, so
// once a run has reached its high-water mark, these no longer touch the heap. A class that runs dry
// takes a quarter more blocks than it has made so far, so the later peaks of a long run, a little
// above the earlier ones, are served from kept blocks too. Anything larger than the biggest class
// goes to the heap.
//
// Each thread has its own lists (routines and tasks run on the main thread, but tests start worlds
// on others); a block freed on another thread than the one it came from simply joins that thread's
// lists. A thread's kept blocks are returned to the heap when the thread ends.

#include <cstddef>
#include <new>
#include <vector>

namespace engine {

class BlockPool {
public:
    // Blocks come in multiples of this many bytes.
    static constexpr std::size_t Granularity = 64;
    // The biggest pooled block; larger ones go to the heap directly.
    static constexpr std::size_t LargestPooled = 4096;

    // A block of at least `size` bytes, aligned as the heap's own blocks.
    static void* Allocate(std::size_t size);
    // Takes back a block from Allocate of the same `size`.
    static void Free(void* block, std::size_t size) noexcept;

    // On the calling thread: pooled blocks handed out and not yet freed, minus those freed here
    // that came from elsewhere (a diagnostic for tests).
    static std::ptrdiff_t InUse();
    // On the calling thread: blocks kept on the free lists.
    static std::size_t Kept();
};

// Mixed into a coroutine promise (the compiler then puts the coroutine's frame in the pool) or a
// class whose objects come and go often (a class with a virtual destructor frees by its real size).
struct PooledStorage {
    static void* operator new(std::size_t size) { return BlockPool::Allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept { BlockPool::Free(block, size); }
    // Over-aligned types keep the heap's aligned forms.
    static void* operator new(std::size_t size, std::align_val_t align) {
        return ::operator new(size, align);
    }
    static void operator delete(void* block, std::align_val_t align) noexcept {
        ::operator delete(block, align);
    }
};

// A container allocator over the pool, for the small lists that come and go with pooled objects
// (an object's components, a component's routines).
template <class T> struct BlockAllocator {
    using value_type = T;

    BlockAllocator() = default;
    template <class U> BlockAllocator(const BlockAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) { return static_cast<T*>(BlockPool::Allocate(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) noexcept { BlockPool::Free(block, count * sizeof(T)); }

    template <class U> bool operator==(const BlockAllocator<U>&) const noexcept { return true; }
};

// A vector whose storage comes from the pool.
template <class T> using PooledVector = std::vector<T, BlockAllocator<T>>;

} // namespace engine
