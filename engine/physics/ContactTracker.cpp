/*
 * Turns the list of touching pairs found after a step into begin and end steps on the components
 * of both sides. Update compares the list with the map of ongoing contacts, queues an event for
 * each difference and passes the queue to Run, which calls RunSide for one side and then the
 * other. Forget sends the contacts of one leaving collider down the same path, and a running step
 * may call it, so its event lists and the side scratch are kept per depth. Samples must go through
 * Order first, because an entry takes its sides from the sample while its key sorts the handles
 * itself.
 */
#include "engine/physics/ContactTracker.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Wait.h"
#include "engine/physics/Collider.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <utility>

namespace engine::physics {

namespace {

std::uint64_t Packed(HandleId id) {
    // The slot fills the high half, so pairs sort by slot first: slot 2, generation 5 gives
    // 0x0000000200000005.
    return (std::uint64_t(id.slot) << 32) | id.generation;
}

// Only enabled components of live, active objects hear of contacts. The own flags up the
// chain are read as well, because while a parent is being switched off its children still
// count as active until their turn comes.
bool Receives(const Component& component) {
    if (!component.Running() || component.DestroyRequested()) return false;
    if (!component.Owner().ActiveInTree()) return false;
    for (const SceneObject* o = &component.Owner(); o; o = o->Parent())
        if (!o->OwnActive() || o->DestroyRequested()) return false;
    return true;
}

} // namespace

void ContactTracker::Order(ContactSample& sample) {
    if (Packed(sample.first->Id()) <= Packed(sample.second->Id())) return;
    std::swap(sample.first, sample.second);
    // Normals and impulse belong to the first side, so a swap reverses them: (0, 1, 0) becomes (0,
    // -1, 0).
    for (ContactPoint& p : sample.points)
        p.normal = -p.normal;
    sample.impulse = -sample.impulse;
}

ContactTracker::Key ContactTracker::KeyOf(const Collider& a, const Collider& b) {
    const std::uint64_t x = Packed(a.Id()), y = Packed(b.Id());
    return x <= y ? Key{x, y} : Key{y, x};
}

std::size_t ContactTracker::Count() const {
    // Update adds entries before their begin steps run, so those still waiting are left out here.
    return static_cast<std::size_t>(
        std::count_if(_entries.begin(), _entries.end(), [](const auto& e) { return e.second.begun; }));
}

void ContactTracker::EndInto(Event& end, const Key& key, const Entry& entry) {
    end.key = key;
    end.serial = entry.serial;
    end.begin = false;
    end.trigger = entry.trigger;
    end.first = entry.first;
    end.second = entry.second;
    end.points.clear();
    // The slot may hold an older event, so each field is overwritten. The velocities stay zero
    // until Run reads them just before the end steps.
    end.impulse = Vector3();
    end.firstVelocity = Vector3();
    end.secondVelocity = Vector3();
}

ContactTracker::Event& ContactTracker::NextEvent(std::size_t& count) {
    if (count == _events.size()) _events.emplace_back();
    return _events[count++];
}

std::map<ContactTracker::Key, ContactTracker::Entry>::iterator ContactTracker::Add(const Key& key) {
    if (_spareEntries.empty()) return _entries.try_emplace(key).first;
    auto node = std::move(_spareEntries.back());
    _spareEntries.pop_back();
    node.key() = key;
    // A reused node still carries its last contact; a leftover begun flag would give the new one
    // an end without a begin.
    node.mapped() = Entry{};
    return _entries.insert(std::move(node)).position;
}

std::map<ContactTracker::Key, ContactTracker::Entry>::iterator
ContactTracker::Drop(std::map<Key, Entry>::iterator it) {
    // Taken first, because extracting the node invalidates the iterator for the map.
    const auto next = std::next(it);
    _spareEntries.push_back(_entries.extract(it));
    return next;
}

void ContactTracker::Update(std::span<ContactSample> touching) {
    for (auto& [key, entry] : _entries)
        entry.seen = false;
    _began.clear();
    for (std::size_t i = 0; i < touching.size(); ++i) {
        ContactSample& sample = touching[i];
        const Key key = KeyOf(*sample.first, *sample.second);
        auto it = _entries.find(key);
        const bool added = it == _entries.end();
        if (added) it = Add(key);
        Entry& entry = it->second;
        entry.seen = true;
        // An ongoing or repeated pair is only marked as seen. Its trigger flag stays as it was at
        // the start, so switching a collider in mid-contact does not change which kind of end step
        // runs.
        if (!added) continue;
        entry.first = sample.first;
        entry.second = sample.second;
        entry.trigger = sample.first->trigger || sample.second->trigger;
        entry.serial = ++_serial;
        // Begins later run in the order of these indices, so they follow key order only if the
        // caller passes a sorted list.
        _began.push_back(i);
    }
    // Ends first, then begins, each in key order.
    std::size_t count = 0;
    for (auto it = _entries.begin(); it != _entries.end();) {
        if (it->second.seen) {
            ++it;
            continue;
        }
        // A contact whose begin never ran is dropped without end steps.
        if (it->second.begun) EndInto(NextEvent(count), it->first, it->second);
        it = Drop(it);
    }
    for (const std::size_t i : _began) {
        ContactSample& sample = touching[i];
        const Key key = KeyOf(*sample.first, *sample.second);
        const Entry& entry = _entries.at(key);
        Event& begin = NextEvent(count);
        begin.key = key;
        begin.serial = entry.serial;
        begin.begin = true;
        begin.trigger = entry.trigger;
        begin.first = entry.first;
        begin.second = entry.second;
        begin.points.clear();
        // The swap hands the event's old buffer to the sample, so both keep their capacity.
        begin.points.swap(sample.points);
        begin.impulse = sample.impulse;
        begin.firstVelocity = _velocity(*sample.first);
        begin.secondVelocity = _velocity(*sample.second);
    }
    Run(std::span<Event>(_events.data(), count));
}

void ContactTracker::Forget(const Collider& collider, bool runSteps) {
    const std::uint64_t id = Packed(collider.Id());
    if (_forgetDepth == _forgotten.size()) _forgotten.emplace_back();
    // A nested call may append another list; a deque keeps this reference valid when it does.
    std::vector<Event>& ends = _forgotten[_forgetDepth];
    ends.clear();
    for (auto it = _entries.begin(); it != _entries.end();) {
        if (it->first.first != id && it->first.second != id) {
            ++it;
            continue;
        }
        if (runSteps && it->second.begun) EndInto(ends.emplace_back(), it->first, it->second);
        // Entries leave the map before any step runs, so a nested Forget cannot end the same
        // contact twice.
        it = Drop(it);
    }
    struct Depth {
        std::size_t& depth;
        explicit Depth(std::size_t& d) : depth(d) { ++depth; }
        ~Depth() { --depth; }
    } depth(_forgetDepth);
    Run(ends);
}

void ContactTracker::Run(std::span<Event> events) {
    for (Event& event : events) {
        if (!event.first || !event.second) continue;
        if (event.begin) {
            // A step run before this one may have ended the contact already (a side left).
            auto live = [&] {
                // The key alone could match a later contact of the same pair; the serial tells
                // them apart.
                auto it = _entries.find(event.key);
                return it != _entries.end() && it->second.serial == event.serial ? &it->second : nullptr;
            };
            Entry* entry = live();
            if (!entry) continue;
            // Set before the steps run, so that if one of them ends this contact, Forget still
            // queues its end.
            entry->begun = true;
            RunSide(event, true);
            // The first side's step may have dropped the entry, so it is looked up again instead
            // of going through the old pointer.
            if (!live()) continue;
            RunSide(event, false);
        } else {
            event.firstVelocity = _velocity(*event.first);
            event.secondVelocity = _velocity(*event.second);
            RunSide(event, true);
            RunSide(event, false);
        }
    }
}

void ContactTracker::RunSide(const Event& event, bool firstSide) {
    const Ref<Collider>& selfRef = firstSide ? event.first : event.second;
    const Ref<Collider>& otherRef = firstSide ? event.second : event.first;
    Collider* self = selfRef.Get();
    if (!self || !otherRef) return;

    if (_sideDepth == _sides.size()) _sides.emplace_back();
    // Raising the depth gives a RunSide started from inside a step its own scratch, so this record
    // and target list stay intact; Leave lowers it on every way out.
    SideScratch& scratch = _sides[_sideDepth++];
    struct Leave {
        std::size_t& depth;
        ~Leave() { --depth; }
    } leave{_sideDepth};

    Collision& record = scratch.record;
    record.collider = nullptr;
    record.body = nullptr;
    record.object = nullptr;
    record.relativeVelocity = Vector3();
    record.impulse = Vector3();
    record.contacts.clear();
    if (!event.trigger) {
        Collider& other = *otherRef;
        record.collider = &other;
        record.body = other.AttachedBody();
        record.object = &other.Owner();
        // With a first velocity of (0, -3, 0) and a second of zero, the first side is told (0, -3,
        // 0) and the second (0, 3, 0).
        const float sign = firstSide ? 1.0f : -1.0f;
        record.relativeVelocity = (event.firstVelocity - event.secondVelocity) * sign;
        record.impulse = event.impulse * sign;
        record.contacts = event.points;
        for (ContactPoint& p : record.contacts)
            p.normal = p.normal * sign;
    }

    // The steps may add or remove components and objects; walk a snapshot of handles.
    std::vector<Ref<Component>>& targets = scratch.targets;
    targets.clear();
    for (const auto& c : self->Owner().Components())
        targets.emplace_back(c.get());
    for (const Ref<Component>& target : targets) {
        Component* c = target.Get();
        Collider* other = otherRef.Get();
        // An earlier component's step may have destroyed either collider; the remaining components
        // are then skipped, as the record could point at a dead one.
        if (!other || !selfRef) return;
        if (!c || !Receives(*c)) continue;
        OwnerScope scope(c->Id());
        // A failure is logged and the loop goes on, so one component's exception does not keep the
        // others from their step.
        try {
            if (event.trigger) {
                if (event.begin)
                    c->TriggerBegin(*other);
                else
                    c->TriggerEnd(*other);
            } else if (event.begin) {
                c->CollisionBegin(record);
            } else {
                c->CollisionEnd(record);
            }
        } catch (const std::exception& e) {
            Log::Exception(e, c);
        } catch (...) {
            Log::Exception("Unknown failure in a contact step of " + c->TypeName(), c);
        }
    }
}

} // namespace engine::physics
