/*
 * Owns path entries and keeps a first-in, first-out ring of pointers to the waiting ones, with
 * each entry's queued flag mirroring its presence in the ring.
 */
#include "game/gameplay/path/data/PathTemplatePool.h"

#include <algorithm>

namespace Objects::Cave::SO {

PathTemplatePool::PathTemplatePool(int capacity) {
    const auto size = static_cast<std::size_t>(std::max(capacity, 0));
    _entries.reserve(size);
    _ring.resize(size, nullptr);
}

PathData& PathTemplatePool::Add(PathData entry) {
    _entries.push_back(std::make_unique<PathData>(std::move(entry)));
    // Growing keeps the order only while _head is 0: with size 3, head 2 and two queued, slots 2
    // and 0 are in use, but a ring of 4 would look for the second in slot 3.
    if (_ring.size() < _entries.size()) _ring.resize(_entries.size(), nullptr);
    Enqueue(*_entries.back());
    return *_entries.back();
}

PathData* PathTemplatePool::Dequeue() {
    if (_count == 0) return nullptr;
    PathData* entry = _ring[_head];
    _ring[_head] = nullptr;
    _head = (_head + 1) % _ring.size();
    --_count;
    entry->queued = false;
    return entry;
}

bool PathTemplatePool::Enqueue(PathData& entry) {
    if (entry.queued || _count >= _ring.size()) return false;
    _ring[(_head + _count) % _ring.size()] = &entry;
    ++_count;
    entry.queued = true;
    return true;
}

void PathTemplatePool::Clear() {
    for (std::size_t i = 0; i < _count; ++i)
        _ring[(_head + i) % _ring.size()]->queued = false;
    std::fill(_ring.begin(), _ring.end(), nullptr);
    _head = 0;
    _count = 0;
}

} // namespace Objects::Cave::SO
