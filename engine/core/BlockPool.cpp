// Free lists of kept blocks by size class, one set per thread.

#include "engine/core/BlockPool.h"

#include <array>
#include <new>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define CAVE_PAWS_POISON(block, size) ASAN_POISON_MEMORY_REGION(block, size)
#define CAVE_PAWS_UNPOISON(block, size) ASAN_UNPOISON_MEMORY_REGION(block, size)
#else
#define CAVE_PAWS_POISON(block, size) ((void)(block), (void)(size))
#define CAVE_PAWS_UNPOISON(block, size) ((void)(block), (void)(size))
#endif

namespace engine {
namespace {

constexpr std::size_t ClassCount = BlockPool::LargestPooled / BlockPool::Granularity;

// A kept block links to the next one through its own first bytes. Under the address sanitizer a
// kept block is poisoned, so a frame used after its routine ended is still reported.
struct FreeBlock {
    FreeBlock* next;
};

struct ThreadLists {
    std::array<FreeBlock*, ClassCount> heads{};
    // Blocks of each class taken from the heap so far.
    std::array<std::size_t, ClassCount> made{};
    std::ptrdiff_t inUse = 0;
    std::size_t kept = 0;

    ~ThreadLists() {
        for (std::size_t index = 0; index < ClassCount; ++index)
            while (FreeBlock* block = heads[index]) {
                CAVE_PAWS_UNPOISON(block, (index + 1) * BlockPool::Granularity);
                heads[index] = block->next;
                ::operator delete(block);
            }
        kept = 0;
        gone = true;
    }
    // Set once this thread's lists are torn down: frames freed later (by other thread-exit or
    // static destructors) go straight back to the heap.
    static thread_local bool gone;
};

thread_local bool ThreadLists::gone = false;
thread_local ThreadLists t_lists;

// The class of a pooled size, 0 for 1..64 bytes.
std::size_t ClassOf(std::size_t size) {
    return size == 0 ? 0 : (size - 1) / BlockPool::Granularity;
}

} // namespace

void* BlockPool::Allocate(std::size_t size) {
    if (size > LargestPooled) return ::operator new(size);
    const std::size_t index = ClassOf(size);
    // Always the whole class: a block may end up on any thread's lists.
    const std::size_t blockSize = (index + 1) * Granularity;
    if (ThreadLists::gone) return ::operator new(blockSize);
    ThreadLists& lists = t_lists;
    if (FreeBlock* block = lists.heads[index]) {
        CAVE_PAWS_UNPOISON(block, blockSize);
        lists.heads[index] = block->next;
        --lists.kept;
        ++lists.inUse;
        return block;
    }
    // A dry class grows by a quarter of what it has made, so the slowly rising peaks of a long run
    // (one more sound or fade alive at once than ever before) find a kept block instead of the heap.
    const std::size_t spares = lists.made[index] / 4;
    for (std::size_t i = 0; i < spares; ++i) {
        auto* spare = ::new (::operator new(blockSize)) FreeBlock{lists.heads[index]};
        lists.heads[index] = spare;
        CAVE_PAWS_POISON(spare, blockSize);
    }
    lists.made[index] += spares + 1;
    lists.kept += spares;
    void* block = ::operator new(blockSize);
    ++lists.inUse;
    return block;
}

void BlockPool::Free(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (size > LargestPooled || ThreadLists::gone) {
        ::operator delete(block);
        return;
    }
    ThreadLists& lists = t_lists;
    const std::size_t index = ClassOf(size);
    auto* kept = ::new (block) FreeBlock{lists.heads[index]};
    lists.heads[index] = kept;
    CAVE_PAWS_POISON(block, (index + 1) * Granularity);
    ++lists.kept;
    --lists.inUse;
}

std::ptrdiff_t BlockPool::InUse() {
    return ThreadLists::gone ? 0 : t_lists.inUse;
}

std::size_t BlockPool::Kept() {
    return ThreadLists::gone ? 0 : t_lists.kept;
}

} // namespace engine
