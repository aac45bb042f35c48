/*
 * Keeps the slot table behind weak handles. Constructing an object claims a slot and gives it a
 * new generation, destroying it empties the slot and returns it for reuse, and resolving an id
 * compares the two generations. The table and the instance counter take no lock.
 */
#include "engine/core/Object.h"

#include <vector>

namespace engine {

namespace {

struct Slot {
    EngineObject* object = nullptr;
    std::uint32_t generation = 0;
};

// Slot 0 stays unused so that a zero id never resolves.
struct SlotTable {
    std::vector<Slot> slots{Slot{}};
    std::vector<std::uint32_t> free;
};

SlotTable& Table() {
    static SlotTable table;
    return table;
}

const std::string& UnnamedType() {
    static const std::string name = "Engine.Object";
    return name;
}

} // namespace

EngineObject* ResolveHandle(HandleId id) {
    const auto& slots = Table().slots;
    if (id.slot == 0 || id.slot >= slots.size()) return nullptr;
    const Slot& slot = slots[id.slot];
    return slot.generation == id.generation ? slot.object : nullptr;
}

EngineObject::EngineObject() {
    static int lastInstanceId = 0;
    _instanceId = ++lastInstanceId;
    auto& table = Table();
    std::uint32_t index;
    if (!table.free.empty()) {
        index = table.free.back();
        table.free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(table.slots.size());
        table.slots.push_back(Slot{});
    }
    // Taken only after the table has grown, because push_back may move the slots.
    Slot& slot = table.slots[index];
    slot.object = this;
    // Generations start at 1 and skip 0 on wrap-around, so a default id never matches.
    if (++slot.generation == 0) slot.generation = 1;
    _id = HandleId{index, slot.generation};
}

EngineObject::~EngineObject() {
    auto& table = Table();
    Slot& slot = table.slots[_id.slot];
    slot.object = nullptr;
    // Outdates old ids at once: a slot first used with generation 1 is left at 2, and its next
    // object gets 3.
    if (++slot.generation == 0) slot.generation = 1;
    table.free.push_back(_id.slot);
}

const std::string& EngineObject::TypeName() const { return UnnamedType(); }

} // namespace engine
