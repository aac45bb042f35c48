#pragma once
// One pool of path blocks of a kind: owns its entries for the scene's lifetime and hands them out
// first in, first out. The queue is a ring over the entries, so taking and returning never
// allocate and the pool never grows. Owned by PathSystem; main thread only.

#include "game/gameplay/path/data/CaveData.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace Objects::Cave::SO {

class PathTemplatePool {
public:
    // Makes room for `capacity` entries.
    explicit PathTemplatePool(int capacity);

    // Takes ownership of a new entry and queues it (while the pool is filled, before any Dequeue).
    PathData& Add(PathData entry);
    // The oldest queued entry, taken out of the queue; nullptr when the queue is empty.
    PathData* Dequeue();
    // Queues an entry of this pool; false (nothing changes) when it is queued already.
    bool Enqueue(PathData& entry);
    // Entries waiting in the queue.
    std::size_t Count() const { return _count; }
    // Every entry the pool owns, queued or handed out.
    const std::vector<std::unique_ptr<PathData>>& Entries() const { return _entries; }
    // Forgets the queue (the entries stay owned until the pool goes).
    void Clear();

private:
    std::vector<std::unique_ptr<PathData>> _entries;
    std::vector<PathData*> _ring;
    std::size_t _head = 0;
    std::size_t _count = 0;
};

} // namespace Objects::Cave::SO
