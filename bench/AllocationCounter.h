#pragma once
// Counts every heap allocation of the benchmark binary, so a benchmark can show what its hot
// path allocates per frame or per raise. It replaces the global allocation functions: include it
// from exactly one .cpp per benchmark executable (replacement functions may not be inline, so
// this header holds their definitions).

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace bench {

// Allocations since the program started (every form of operator new counts once).
inline std::atomic<std::uint64_t> g_allocations{0};

// The count so far.
inline std::uint64_t Allocations() {
    return g_allocations.load(std::memory_order_relaxed);
}

namespace detail {

inline void* CountedAlloc(std::size_t size) noexcept {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}

inline void* CountedAlignedAlloc(std::size_t size, std::align_val_t align) noexcept {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    const auto alignment = static_cast<std::size_t>(align);
    // aligned_alloc wants a size that is a multiple of the alignment.
    const std::size_t rounded = (size + alignment - 1) / alignment * alignment;
    return std::aligned_alloc(alignment, rounded ? rounded : alignment);
}

inline void* OrThrow(void* p) {
    if (!p) throw std::bad_alloc();
    return p;
}

} // namespace detail
} // namespace bench

void* operator new(std::size_t size) {
    return bench::detail::OrThrow(bench::detail::CountedAlloc(size));
}
void* operator new[](std::size_t size) {
    return bench::detail::OrThrow(bench::detail::CountedAlloc(size));
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return bench::detail::CountedAlloc(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return bench::detail::CountedAlloc(size);
}
void* operator new(std::size_t size, std::align_val_t align) {
    return bench::detail::OrThrow(bench::detail::CountedAlignedAlloc(size, align));
}
void* operator new[](std::size_t size, std::align_val_t align) {
    return bench::detail::OrThrow(bench::detail::CountedAlignedAlloc(size, align));
}
void* operator new(std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    return bench::detail::CountedAlignedAlloc(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    return bench::detail::CountedAlignedAlloc(size, align);
}

void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}
