#include "engine/physics/Collider.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/reflect/Reflect.h"

namespace engine {

ENGINE_REFLECT(Collider, "Engine.Physics.Collider", Component) {
    type.Field("trigger", &Collider::trigger);
}

Collider::~Collider() {
    // A collider freed without its disable step (its object never left the world properly)
    // must not stay behind in the simulation.
    if (World* world = World::CurrentOrNull())
        if (auto* physics = physics::PhysicsSystem::Of(*world)) physics->Forget(*this);
}

physics::RigidBody* Collider::AttachedBody() const {
    return Owner().Get<physics::RigidBody>();
}

const std::string& Collider::Tag() const {
    return Owner().Tag();
}

void Collider::EnableStep() {
    if (auto* physics = physics::PhysicsSystem::Of(GetWorld())) physics->AddCollider(*this);
}

void Collider::DisableStep() {
    if (auto* physics = physics::PhysicsSystem::Of(GetWorld())) physics->RemoveCollider(*this);
}

} // namespace engine
