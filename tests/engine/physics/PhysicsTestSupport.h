#pragma once
// A headless world stepped one physics step per frame, with a physics system, and a component
// that writes down the contact steps its object receives.

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/testing/TestWorld.h"

#include <string>
#include <vector>

namespace physics_test {

// Frames as long as the fixed step, so every frame runs exactly one physics step.
constexpr double Step = 0.02;

struct Heard {
    std::string what; // "TriggerBegin Gate", "CollisionEnd Floor", ...
    engine::Collision record;
    engine::Vector3 ownPosition; // where the receiving object was
};

// Writes into a list the test owns, so the list outlives a destroyed object.
class ContactLog : public engine::Component {
public:
    explicit ContactLog(std::vector<Heard>& into) : _into(&into) {}

    void TriggerBegin(engine::Collider& other) override { Note("TriggerBegin", other, {}); }
    void TriggerEnd(engine::Collider& other) override { Note("TriggerEnd", other, {}); }
    void CollisionBegin(const engine::Collision& c) override { Note("CollisionBegin", *c.collider, c); }
    void CollisionEnd(const engine::Collision& c) override { Note("CollisionEnd", *c.collider, c); }

private:
    void Note(const char* what, engine::Collider& other, const engine::Collision& record) {
        _into->push_back({std::string(what) + " " + other.Owner().Name(), record, GetTransform().Position()});
    }
    std::vector<Heard>* _into;
};

// Just the step names, for comparing sequences.
inline std::vector<std::string> Names(const std::vector<Heard>& heard) {
    std::vector<std::string> out;
    for (const Heard& h : heard)
        out.push_back(h.what);
    return out;
}

struct PhysicsWorld {
    engine::testing::TestWorld world{Step};
    engine::physics::PhysicsSystem physics{world.GetWorld()};

    engine::SceneObject& Object(const std::string& name, const engine::Vector3& position) {
        engine::SceneObject& o = world.Object(name);
        o.GetTransform().SetPosition(position);
        return o;
    }
    void Steps(int count) { world.StepFrames(count); }
};

} // namespace physics_test
