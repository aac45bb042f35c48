#pragma once
// Counts every heap allocation of the benchmark binary, so a benchmark can show what its hot
// path allocates per frame or per raise. It replaces the global allocation functions: include it
// from exactly one .cpp per benchmark executable (replacement functions may not be inline, so
// this header holds their definitions).
//
// To find where a hot path still allocates, set CAVE_PAWS_ALLOCATION_STACKS to a file name and
// call bench::TraceAllocationsFromHere() after the warm-up: every allocation up to
// bench::StopTracingAllocations() appends its call stack to that file (module+offset lines, a
// blank line after each; addr2line -f -C -i turns them into names). Tracing is off unless the
// variable is set.

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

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

// The file that call stacks go to while tracing, or -1.
inline std::atomic<int> g_stackFile{-1};
// Set while this thread writes a stack, so the allocations of backtrace itself are not traced.
inline thread_local bool t_inTrace = false;

inline void TraceStack() noexcept {
    const int fd = g_stackFile.load(std::memory_order_relaxed);
    if (fd < 0 || t_inTrace) return;
    t_inTrace = true;
    void* frames[48];
    const int count = ::backtrace(frames, 48);
    ::backtrace_symbols_fd(frames, count, fd);
    [[maybe_unused]] const auto written = ::write(fd, "\n", 1);
    t_inTrace = false;
}

inline void* CountedAlloc(std::size_t size) noexcept {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    TraceStack();
    return std::malloc(size ? size : 1);
}

inline void* CountedAlignedAlloc(std::size_t size, std::align_val_t align) noexcept {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    TraceStack();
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

// Starts writing the call stack of every allocation, when CAVE_PAWS_ALLOCATION_STACKS names a
// file; each start empties the file, so it holds the last traced stretch (the benchmark library
// runs a benchmark several times while it picks the iteration count).
inline void TraceAllocationsFromHere() {
    const char* path = std::getenv("CAVE_PAWS_ALLOCATION_STACKS");
    if (!path || !*path) return;
    // backtrace loads its unwinder on first use; do that before tracing starts.
    void* frame[1];
    ::backtrace(frame, 1);
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_APPEND, 0644);
    const int previous = detail::g_stackFile.exchange(fd);
    if (previous >= 0) ::close(previous);
}

// Stops writing call stacks.
inline void StopTracingAllocations() {
    const int previous = detail::g_stackFile.exchange(-1);
    if (previous >= 0) ::close(previous);
}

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
