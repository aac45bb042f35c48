#include "engine/physics/PhysicsSystem.h"

#include "engine/core/BlockPool.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/BulletShapes.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/OverlapAlgorithms.h"
#include "engine/physics/RigidBody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine::physics {

namespace {

PhysicsSystem* g_system = nullptr;

// Collision groups: level geometry never tests against itself; triggers hear everything.
constexpr int GroupStatic = 1;
constexpr int GroupTrigger = 2;
constexpr int GroupBody = 4;
constexpr int GroupAll = GroupStatic | GroupTrigger | GroupBody;

// Bullet keeps contact points a little before the surfaces meet; a pair touches once a point
// is closer than this. A resting body hovers around zero, so a little slack keeps it touching.
constexpr float TouchSlop = 0.005f;

struct BodyEntry;

struct ColliderEntry {
    Collider* collider = nullptr;
    ShapeDescription description;
    Vector3 scale;
    bool trigger = false;
    bool described = false;
    bool shapeDirty = true;
    bool flagsDirty = false;
    BuiltShape shape;
    std::unique_ptr<btCollisionObject> object; // when the collider stands alone
    BodyEntry* body = nullptr;                 // when it is the shape of a body
    Vector3 placedPosition;
    Quaternion placedRotation;
};

struct BodyEntry {
    RigidBody* body = nullptr;
    std::unique_ptr<btRigidBody> rigid;
    std::unique_ptr<btCollisionShape> placeholder;
    ColliderEntry* primary = nullptr;
    float builtMass = 0.0f;
    bool builtKinematic = false;
    Vector3 writtenPosition;
    Quaternion writtenRotation;
    // Before the step for dynamic bodies, from the step for kinematic ones.
    Vector3 meetingVelocity;
    // The centre of mass from the object's origin, in the object's axes.
    Vector3 centre;
};

struct Pose {
    Vector3 position;
    Quaternion rotation;
};

Pose PoseOf(const SceneObject& object) {
    const Transform& t = object.GetTransform();
    return {t.Position(), t.Rotation()};
}

// Round trips through a parent's transform change the last bits; only a real move counts.
bool Moved(const Pose& now, const Vector3& position, const Quaternion& rotation) {
    const float scale = 1.0f + now.position.SqrMagnitude();
    return (now.position - position).SqrMagnitude() > 1e-10f * scale ||
           std::fabs(Quaternion::Dot(now.rotation.Normalized(), rotation.Normalized())) < 1.0f - 1e-6f;
}

// Bullet places a body by its centre of mass; the object's origin may lie elsewhere.
btTransform BodyTransform(const Pose& pose, const Vector3& centre) {
    return ToBullet(pose.position + pose.rotation.Normalized() * centre, pose.rotation);
}

bool SameVector(const Vector3& a, const Vector3& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

// Colliders of one body never meet: a body's trigger, or a second collider on its object or
// below it, would otherwise report or even push the body itself.
struct SameBodyFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
            !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
            return false;
        const auto* a = static_cast<const Collider*>(
            static_cast<const btCollisionObject*>(p0->m_clientObject)->getUserPointer());
        const auto* b = static_cast<const Collider*>(
            static_cast<const btCollisionObject*>(p1->m_clientObject)->getUserPointer());
        if (!a || !b) return true;
        if (&a->Owner() == &b->Owner()) return false;
        const RigidBody* body = a->Owner().FindInParents<RigidBody>();
        return !body || body != b->Owner().FindInParents<RigidBody>();
    }
};

} // namespace

struct PhysicsSystem::State {
    btDefaultCollisionConfiguration configuration;
    OverlapAlgorithms overlaps{TouchSlop}; // outlives the dispatcher that points at it
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    SameBodyFilter sameBody;

    std::vector<std::unique_ptr<ColliderEntry>> colliders;
    std::vector<std::unique_ptr<BodyEntry>> bodies;
    using ColliderMap = std::unordered_map<const Component*, ColliderEntry*, std::hash<const Component*>,
                                           std::equal_to<const Component*>,
                                           BlockAllocator<std::pair<const Component* const, ColliderEntry*>>>;
    ColliderMap colliderOf;
    std::unordered_map<const Component*, BodyEntry*> bodyOf;
    // Entries and map nodes of colliders that were switched off, for the next ones switched on:
    // pooled objects toggle their colliders with every use.
    std::vector<std::unique_ptr<ColliderEntry>> spareColliders;
    std::vector<ColliderMap::node_type> spareColliderNodes;
    std::vector<Ref<Component>> destroyScratch;
    ContactTracker contacts;
    std::vector<ContactSample> samples;
    std::size_t sampleCount = 0;

    explicit State(ContactTracker::VelocityOf velocity) : contacts(std::move(velocity)) {
        world.setGravity(btVector3(0.0f, -9.81f, 0.0f));
        // Static colliders get their bounds refreshed when they move, not every step.
        world.setForceUpdateAllAabbs(false);
        world.getPairCache()->setOverlapFilterCallback(&sameBody);
        overlaps.Install(dispatcher, configuration);
    }

    // Bodies resting on or against an object that moves or goes away must not sleep on in the air.
    void WakeTouching(const btCollisionObject* object) {
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
            btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            if (m->getBody0() == object) const_cast<btCollisionObject*>(m->getBody1())->activate();
            if (m->getBody1() == object) const_cast<btCollisionObject*>(m->getBody0())->activate();
        }
    }

    void RemoveStandalone(ColliderEntry& e) {
        if (!e.object) return;
        WakeTouching(e.object.get());
        world.removeCollisionObject(e.object.get());
        e.object.reset();
    }

    void TearDown(BodyEntry& b) {
        if (b.rigid) {
            WakeTouching(b.rigid.get());
            world.removeRigidBody(b.rigid.get());
            b.rigid.reset();
        }
        if (b.primary) b.primary->body = nullptr;
        b.primary = nullptr;
        b.centre = Vector3::Zero;
    }

    void AddStandalone(ColliderEntry& e) {
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(e.shape.shape.get());
        object->setUserPointer(e.collider);
        int flags = object->getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT;
        if (e.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        object->setCollisionFlags(flags);
        // Keeps the pair tested while the body inside sleeps, so the overlap never lapses.
        if (e.trigger) object->setActivationState(DISABLE_DEACTIVATION);
        const Pose pose = PoseOf(e.collider->Owner());
        object->setWorldTransform(ToBullet(pose.position, pose.rotation));
        e.placedPosition = pose.position;
        e.placedRotation = pose.rotation;
        if (e.trigger)
            world.addCollisionObject(object.get(), GroupTrigger, GroupAll);
        else
            world.addCollisionObject(object.get(), GroupStatic, GroupTrigger | GroupBody);
        e.object = std::move(object);
    }

    void Build(BodyEntry& b) {
        RigidBody& body = *b.body;
        btCollisionShape* shape = b.primary ? b.primary->shape.shape.get() : nullptr;
        b.centre = Vector3::Zero;
        // A hull that lies off the origin turns about its own middle, as a solid piece would.
        if (shape && b.primary->description.kind == ShapeKind::ConvexHull && b.primary->shape.inner) {
            shape = b.primary->shape.inner.get();
            b.centre = b.primary->shape.centre;
        }
        if (!shape) {
            // A body without a collider still moves; its inertia is that of a ball of unit size.
            if (!b.placeholder) b.placeholder = std::make_unique<btSphereShape>(0.5f);
            shape = b.placeholder.get();
        }
        if (!body.kinematic && body.mass < 1e-4f)
            Log::Warning("RigidBody: a mass of " + std::to_string(body.mass) + " is taken as 0.0001", &body);
        const float mass = body.kinematic ? 0.0f : body.EffectiveMass();
        btVector3 inertia(0.0f, 0.0f, 0.0f);
        if (!body.kinematic) shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
        const Pose pose = PoseOf(body.Owner());
        info.m_startWorldTransform = BodyTransform(pose, b.centre);
        auto rigid = std::make_unique<btRigidBody>(info);
        rigid->setUserPointer(b.primary ? b.primary->collider : nullptr);
        if (body.kinematic) {
            rigid->setCollisionFlags(rigid->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            rigid->setActivationState(DISABLE_DEACTIVATION);
        } else {
            rigid->setLinearVelocity(ToBullet(body._velocity));
            rigid->setAngularVelocity(ToBullet(body._angularVelocity));
        }
        world.addRigidBody(rigid.get(), GroupBody, b.primary ? GroupAll : 0);
        b.writtenPosition = pose.position;
        b.writtenRotation = pose.rotation;
        b.builtMass = body.mass;
        b.builtKinematic = body.kinematic;
        b.rigid = std::move(rigid);
    }

    ColliderEntry* PrimaryFor(const BodyEntry& b) const {
        for (const auto& c : b.body->Owner().Components()) {
            auto it = colliderOf.find(c.get());
            if (it == colliderOf.end()) continue;
            ColliderEntry* e = it->second;
            // A second body on the same object must not take the first one's collider away.
            if (!e->trigger && e->shape.shape && (!e->body || e->body == &b)) return e;
        }
        return nullptr;
    }

    Vector3 VelocityOf(const Collider& collider) const {
        auto it = bodyOf.find(collider.AttachedBody());
        return it == bodyOf.end() ? Vector3::Zero : it->second->meetingVelocity;
    }

    void Sync();
    void Push();
    void WriteBack();
    void Collect();
};

// ---------------------------------------------------------------- life

PhysicsSystem::PhysicsSystem(World& world) : _world(world) {
    if (g_system) throw std::logic_error("Only one physics system may exist at a time.");
    _state = std::make_unique<State>([this](const Collider& c) { return _state->VelocityOf(c); });
    g_system = this;
    _world.AddSystem(*this);
    for (Collider* c : world.FindAll<Collider>(false))
        if (c->Running()) AddCollider(*c);
    for (RigidBody* b : world.FindAll<RigidBody>(false))
        if (b->Running()) AddBody(*b);
}

PhysicsSystem::~PhysicsSystem() {
    _world.RemoveSystem(*this);
    for (auto& b : _state->bodies)
        _state->TearDown(*b);
    for (auto& c : _state->colliders)
        _state->RemoveStandalone(*c);
    _state->contacts.Clear();
    g_system = nullptr;
}

PhysicsSystem* PhysicsSystem::Of(const World& world) {
    return g_system && &g_system->_world == &world ? g_system : nullptr;
}

std::size_t PhysicsSystem::ColliderCount() const {
    return _state->colliders.size();
}

std::size_t PhysicsSystem::ContactCount() const {
    return _state->contacts.Count();
}

// ---------------------------------------------------------------- membership

void PhysicsSystem::AddCollider(Collider& collider) {
    if (_state->colliderOf.contains(&collider)) return;
    if (_state->spareColliders.empty()) {
        // More colliders on at once than ever before: a quarter more entries than are in use, and
        // room for all of them in the lists, so the slowly rising peak of a long run (one more
        // pooled coin on at once) finds a spare instead of the heap.
        const std::size_t made = _state->colliders.size() + 1 + _state->colliders.size() / 4;
        _state->colliders.reserve(made);
        _state->spareColliders.reserve(made);
        _state->spareColliderNodes.reserve(made);
        _state->colliderOf.reserve(made);
        while (_state->colliders.size() + _state->spareColliders.size() < made)
            _state->spareColliders.push_back(std::make_unique<ColliderEntry>());
    }
    std::unique_ptr<ColliderEntry> entry = std::move(_state->spareColliders.back());
    _state->spareColliders.pop_back();
    entry->collider = &collider;
    entry->trigger = collider.trigger;
    if (_state->spareColliderNodes.empty()) {
        _state->colliderOf[&collider] = entry.get();
    } else {
        auto node = std::move(_state->spareColliderNodes.back());
        _state->spareColliderNodes.pop_back();
        node.key() = &collider;
        node.mapped() = entry.get();
        _state->colliderOf.insert(std::move(node));
    }
    _state->colliders.push_back(std::move(entry));
}

void PhysicsSystem::RemoveCollider(Collider& collider) {
    auto it = _state->colliderOf.find(&collider);
    if (it == _state->colliderOf.end()) return;
    ColliderEntry* e = it->second;
    if (e->body) _state->TearDown(*e->body);
    _state->RemoveStandalone(*e);
    _state->spareColliderNodes.push_back(_state->colliderOf.extract(it));
    if (auto kept = std::find_if(_state->colliders.begin(), _state->colliders.end(),
                                 [&](const std::unique_ptr<ColliderEntry>& c) { return c.get() == e; });
        kept != _state->colliders.end()) {
        *e = ColliderEntry{};
        _state->spareColliders.push_back(std::move(*kept));
        _state->colliders.erase(kept);
    }
    // Last, so that the steps it runs find the simulation without this collider.
    _state->contacts.Forget(collider, true);
}

void PhysicsSystem::AddBody(RigidBody& body) {
    if (_state->bodyOf.contains(&body)) return;
    auto entry = std::make_unique<BodyEntry>();
    entry->body = &body;
    _state->bodyOf[&body] = entry.get();
    _state->bodies.push_back(std::move(entry));
}

void PhysicsSystem::RemoveBody(RigidBody& body) {
    auto it = _state->bodyOf.find(&body);
    if (it == _state->bodyOf.end()) return;
    BodyEntry* b = it->second;
    _state->TearDown(*b);
    _state->bodyOf.erase(it);
    std::erase_if(_state->bodies, [&](const std::unique_ptr<BodyEntry>& e) { return e.get() == b; });
}

void PhysicsSystem::Forget(Component& component) {
    if (auto it = _state->colliderOf.find(&component); it != _state->colliderOf.end()) {
        ColliderEntry* e = it->second;
        if (e->body) _state->TearDown(*e->body);
        _state->RemoveStandalone(*e);
        _state->colliderOf.erase(it);
        std::erase_if(_state->colliders,
                      [&](const std::unique_ptr<ColliderEntry>& c) { return c.get() == e; });
        _state->contacts.Forget(static_cast<Collider&>(component), false);
    }
    if (_state->bodyOf.contains(&component)) RemoveBody(static_cast<RigidBody&>(component));
}

void PhysicsSystem::OnObjectDestroyed(World&, SceneObject& object) {
    // The components of the moment on a scratch stack kept from call to call, read by index: the
    // end steps that a removal runs may destroy more.
    auto& components = _state->destroyScratch;
    const std::size_t first = components.size();
    for (const auto& c : object.Components())
        components.emplace_back(c.get());
    const std::size_t end = components.size();
    for (std::size_t i = first; i < end; ++i)
        if (auto* collider = dynamic_cast<Collider*>(components[i].Get())) RemoveCollider(*collider);
    for (std::size_t i = first; i < end; ++i)
        if (auto* body = dynamic_cast<RigidBody*>(components[i].Get())) RemoveBody(*body);
    components.resize(first);
}

// ---------------------------------------------------------------- the step

void PhysicsSystem::OnPhysicsStep(World&, float fixedStep) {
    _state->Sync();
    _state->Push();
    _state->world.stepSimulation(fixedStep, 0, fixedStep);
    _state->WriteBack();
    _state->Collect();
    _state->contacts.Update(std::span(_state->samples.data(), _state->sampleCount));
}

void PhysicsSystem::State::Sync() {
    // What every collider wants now; a changed shape is rebuilt with whatever used it taken out.
    for (auto& e : colliders) {
        ShapeDescription d = e->collider->Describe();
        const Vector3 scale = e->collider->GetTransform().LossyScale();
        if (!e->described || !d.SameAs(e->description) || !SameVector(scale, e->scale)) {
            e->description = std::move(d);
            e->scale = scale;
            e->described = true;
            e->shapeDirty = true;
        }
        if (e->collider->trigger != e->trigger) {
            e->trigger = e->collider->trigger;
            e->flagsDirty = true;
        }
        if (!e->shapeDirty) continue;
        if (e->body) TearDown(*e->body);
        RemoveStandalone(*e);
        std::string problem;
        e->shape = BuildShape(e->description, e->scale, problem);
        if (!e->shape.shape)
            Log::Warning(e->collider->TypeName() + ": " + problem + "; it collides with nothing",
                         e->collider);
        e->shapeDirty = false;
    }
    // Each body takes the first solid collider of its object; any change rebuilds the body.
    for (auto& b : bodies) {
        ColliderEntry* want = PrimaryFor(*b);
        const bool changed = !b->rigid || want != b->primary || b->body->kinematic != b->builtKinematic ||
                             (!b->body->kinematic && b->body->mass != b->builtMass);
        if (!changed) continue;
        TearDown(*b);
        b->primary = want;
        if (want) {
            RemoveStandalone(*want);
            want->body = b.get();
        }
    }
    for (auto& e : colliders) {
        if (e->flagsDirty) RemoveStandalone(*e);
        e->flagsDirty = false;
        if (!e->body && !e->object && e->shape.shape) AddStandalone(*e);
    }
    for (auto& b : bodies)
        if (!b->rigid) Build(*b);
}

void PhysicsSystem::State::Push() {
    for (auto& e : colliders) {
        if (!e->object) continue;
        const Pose pose = PoseOf(e->collider->Owner());
        if (!Moved(pose, e->placedPosition, e->placedRotation)) continue;
        e->object->setWorldTransform(ToBullet(pose.position, pose.rotation));
        e->placedPosition = pose.position;
        e->placedRotation = pose.rotation;
        world.updateSingleAabb(e->object.get());
        WakeTouching(e->object.get());
    }
    for (auto& b : bodies) {
        RigidBody& body = *b->body;
        btRigidBody& rigid = *b->rigid;
        const Pose pose = PoseOf(body.Owner());
        if (body.kinematic) {
            // Bullet derives the kinematic body's velocity from this move.
            rigid.setWorldTransform(BodyTransform(pose, b->centre));
        } else {
            if (Moved(pose, b->writtenPosition, b->writtenRotation)) {
                // Code moved the body: it jumps there, keeping its velocity.
                rigid.setCenterOfMassTransform(BodyTransform(pose, b->centre));
                rigid.activate(true);
                world.updateSingleAabb(&rigid);
            }
            if (body.affectedByGravity) {
                rigid.setFlags(rigid.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
                rigid.setGravity(world.getGravity());
            } else {
                rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
                rigid.setGravity(btVector3(0.0f, 0.0f, 0.0f));
            }
            rigid.setDamping(std::clamp(body.linearDamping, 0.0f, 1.0f),
                             std::clamp(body.angularDamping, 0.0f, 1.0f));
            if (body._velocitySet) rigid.setLinearVelocity(ToBullet(body._velocity));
            if (body._angularVelocitySet) rigid.setAngularVelocity(ToBullet(body._angularVelocity));
            if (body._velocitySet || body._angularVelocitySet) rigid.activate(true);
            if (body._sleepRequest == 2) rigid.activate(true);
            const bool pushed = body._force.SqrMagnitude() > 0.0f || body._torque.SqrMagnitude() > 0.0f ||
                                body._impulse.SqrMagnitude() > 0.0f ||
                                body._angularImpulse.SqrMagnitude() > 0.0f;
            if (pushed) {
                rigid.activate(true);
                rigid.applyCentralForce(ToBullet(body._force));
                // Turns given about the origin, taken about the centre of mass.
                const Vector3 arm = pose.rotation.Normalized() * b->centre;
                rigid.applyTorque(ToBullet(body._torque - Vector3::Cross(arm, body._forceAtPoints)));
                rigid.applyCentralImpulse(ToBullet(body._impulse));
                rigid.applyTorqueImpulse(
                    ToBullet(body._angularImpulse - Vector3::Cross(arm, body._impulseAtPoints)));
            }
            if (body._sleepRequest == 1) {
                rigid.setLinearVelocity(btVector3(0.0f, 0.0f, 0.0f));
                rigid.setAngularVelocity(btVector3(0.0f, 0.0f, 0.0f));
                rigid.forceActivationState(ISLAND_SLEEPING);
            }
            b->meetingVelocity = FromBullet(rigid.getLinearVelocity());
        }
        body._velocitySet = body._angularVelocitySet = false;
        body._force = body._torque = body._impulse = body._angularImpulse = Vector3::Zero;
        body._forceAtPoints = body._impulseAtPoints = Vector3::Zero;
        body._sleepRequest = 0;
    }
}

void PhysicsSystem::State::WriteBack() {
    for (auto& b : bodies) {
        RigidBody& body = *b->body;
        btRigidBody& rigid = *b->rigid;
        body._velocity = FromBullet(rigid.getLinearVelocity());
        body._angularVelocity = FromBullet(rigid.getAngularVelocity());
        body._asleep = rigid.getActivationState() == ISLAND_SLEEPING;
        if (body.kinematic) {
            b->meetingVelocity = body._velocity;
            continue;
        }
        const btTransform& t = rigid.getWorldTransform();
        b->writtenRotation = FromBullet(t.getRotation());
        b->writtenPosition = FromBullet(t.getOrigin()) - b->writtenRotation * b->centre;
        body.GetTransform().SetPositionAndRotation(b->writtenPosition, b->writtenRotation);
    }
}

void PhysicsSystem::State::Collect() {
    // The samples and their point lists are kept from step to step, so resting contacts cost no
    // allocation.
    std::size_t count = 0;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        auto* a = static_cast<Collider*>(m->getBody0()->getUserPointer());
        auto* b = static_cast<Collider*>(m->getBody1()->getUserPointer());
        if (!a || !b || a == b) continue;
        // Bullet keeps a manifold's points from step to step and drops one only when the
        // surfaces drift apart, never when one sinks deeper into the other. Nothing stops a body
        // inside a trigger, so its points would go stale and the end would come late: a
        // trigger's points are measured afresh every step.
        const bool overlapOnly = (m->getBody0()->getCollisionFlags() | m->getBody1()->getCollisionFlags()) &
                                 btCollisionObject::CF_NO_CONTACT_RESPONSE;
        if (count == samples.size()) samples.emplace_back();
        ContactSample& sample = samples[count];
        sample.points.clear();
        sample.impulse = Vector3::Zero;
        for (int p = 0; p < m->getNumContacts(); ++p) {
            const btManifoldPoint& point = m->getContactPoint(p);
            if (point.getDistance() >= TouchSlop) continue;
            // Bullet's normal lies on the second object and points at the first.
            const Vector3 normal = FromBullet(point.m_normalWorldOnB);
            sample.points.push_back(
                {(FromBullet(point.getPositionWorldOnA()) + FromBullet(point.getPositionWorldOnB())) * 0.5f,
                 normal, point.getDistance()});
            sample.impulse += normal * point.getAppliedImpulse();
        }
        if (overlapOnly) m->clearManifold();
        if (sample.points.empty()) continue;
        sample.first = a;
        sample.second = b;
        sample.sequence = static_cast<std::uint32_t>(count);
        ContactTracker::Order(sample);
        ++count;
    }
    // An offset shape has a manifold per part: one sample per pair, in a repeatable order.
    const auto key = [](const ContactSample& s) {
        const auto packed = [](HandleId id) { return (std::uint64_t(id.slot) << 32) | id.generation; };
        return std::tuple(packed(s.first->Id()), packed(s.second->Id()), s.sequence);
    };
    std::sort(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(count),
              [&](const ContactSample& x, const ContactSample& y) { return key(x) < key(y); });
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (kept > 0 && samples[kept - 1].first == samples[i].first &&
            samples[kept - 1].second == samples[i].second) {
            ContactSample& into = samples[kept - 1];
            into.points.insert(into.points.end(), samples[i].points.begin(), samples[i].points.end());
            into.impulse += samples[i].impulse;
        } else {
            if (kept != i) std::swap(samples[kept], samples[i]);
            ++kept;
        }
    }
    sampleCount = kept;
}

} // namespace engine::physics
