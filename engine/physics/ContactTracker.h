#pragma once
// Keeps the contacts going on between colliders and runs their begin and end steps (physics
// module only). Contacts are keyed by the two colliders' handles, so a collider whose Bullet
// object is rebuilt keeps its contacts.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/Collision.h"

#include <compare>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <span>
#include <vector>

namespace engine::physics {

// A pair found touching after a step. `first` is the collider with the lower handle; the
// normals and the impulse are those of the first side.
struct ContactSample {
    Collider* first = nullptr;
    Collider* second = nullptr;
    std::vector<ContactPoint> points;
    Vector3 impulse;
    // Where the pair came in the step's list, so equal pairs sort the same way every run.
    std::uint32_t sequence = 0;
};

class ContactTracker {
public:
    // The velocity of a collider's body (zero for a static one), for the collision records.
    using VelocityOf = std::function<Vector3(const Collider&)>;

    explicit ContactTracker(VelocityOf velocity) : _velocity(std::move(velocity)) {}

    // Orders a sample's pair the way the tracker keys it.
    static void Order(ContactSample& sample);
    // The pairs touching after a step: ends for the pairs no longer in it, then begins for the
    // new ones; the steps run before this returns.
    void Update(std::span<ContactSample> touching);
    // The collider leaves: its contacts end now (their steps run unless told otherwise).
    void Forget(const Collider& collider, bool runSteps);
    // Contacts whose begin has run.
    std::size_t Count() const;
    // Drops every contact without steps.
    void Clear() { _entries.clear(); }

private:
    struct Key {
        std::uint64_t first;
        std::uint64_t second;
        auto operator<=>(const Key&) const = default;
    };
    struct Entry {
        Ref<Collider> first;
        Ref<Collider> second;
        bool trigger = false;
        bool begun = false;
        bool seen = false;
        std::uint64_t serial = 0;
    };
    struct Event {
        Key key;
        std::uint64_t serial = 0;
        bool begin = false;
        bool trigger = false;
        Ref<Collider> first;
        Ref<Collider> second;
        std::vector<ContactPoint> points;
        Vector3 impulse;
        Vector3 firstVelocity;
        Vector3 secondVelocity;
    };

    // What one side's steps are handed; a step may end contacts and so run sides again inside.
    struct SideScratch {
        std::vector<Ref<Component>> targets;
        Collision record;
    };

    static Key KeyOf(const Collider& a, const Collider& b);
    static void EndInto(Event& end, const Key& key, const Entry& entry);
    Event& NextEvent(std::size_t& count);
    std::map<Key, Entry>::iterator Add(const Key& key);
    std::map<Key, Entry>::iterator Drop(std::map<Key, Entry>::iterator it);
    void Run(std::span<Event> events);
    void RunSide(const Event& event, bool firstSide);

    VelocityOf _velocity;
    std::map<Key, Entry> _entries;
    std::uint64_t _serial = 0;
    // Kept from step to step so steady contact changes allocate nothing: the step's events (their
    // point lists trade places with the samples'), the samples that began, ended entries' nodes,
    // one side scratch per depth.
    std::vector<Event> _events;
    std::vector<std::map<Key, Entry>::node_type> _spareEntries; // the map's nodes, for reuse
    std::vector<std::size_t> _began;
    std::deque<SideScratch> _sides;
    // The ends that forgetting a collider runs, one list per depth (an end step may switch off
    // another collider).
    std::deque<std::vector<Event>> _forgotten;
    std::size_t _forgetDepth = 0;
    std::size_t _sideDepth = 0;
};

} // namespace engine::physics
