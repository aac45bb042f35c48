#include "engine/physics/OverlapAlgorithms.h"

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btConvexConvexAlgorithm.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletCollisionCommon.h>

#include <bit>
#include <cstdint>
#include <deque>
#include <memory>
#include <new>
#include <vector>

namespace engine::physics {

namespace {

bool IsTrigger(const btCollisionObjectWrapper& wrap) {
    return wrap.getCollisionObject()->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE;
}

// GJK on the shapes' inner cores, their margins added afterwards: the same rounded surfaces
// Bullet's convex test measures. Cores that overlap mean overlap; how deep is never asked.
class OverlapAlgorithm : public btActivatingCollisionAlgorithm {
public:
    OverlapAlgorithm(const btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* a,
                     const btCollisionObjectWrapper* b, float touchSlop)
        : btActivatingCollisionAlgorithm(ci, a, b), _manifold(ci.m_manifold), _touchSlop(touchSlop) {}

    ~OverlapAlgorithm() override {
        if (_ownManifold && _manifold) m_dispatcher->releaseManifold(_manifold);
    }

    void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                          const btDispatcherInfo&, btManifoldResult* result) override {
        if (!_manifold) {
            _manifold = m_dispatcher->getNewManifold(a->getCollisionObject(), b->getCollisionObject());
            _ownManifold = true;
        }
        result->setPersistentManifold(_manifold);
        const auto* shapeA = static_cast<const btConvexShape*>(a->getCollisionShape());
        const auto* shapeB = static_cast<const btConvexShape*>(b->getCollisionShape());
        const btTransform& ta = a->getWorldTransform();
        const btTransform& tb = b->getWorldTransform();
        const btScalar margins = shapeA->getMargin() + shapeB->getMargin();
        btGjkEpaSolver2::sResults gjk;
        btVector3 normalOnB(0.0f, 1.0f, 0.0f);
        btVector3 pointOnB = tb.getOrigin();
        // The depth of an overlap is not measured; any value below the slop marks it.
        btScalar separation = -margins;
        if (btGjkEpaSolver2::Distance(shapeA, ta, shapeB, tb, ta.getOrigin() - tb.getOrigin(), gjk)) {
            separation = gjk.distance - margins;
            if (separation >= _touchSlop) return;
            normalOnB = gjk.normal;
            pointOnB = gjk.witnesses[1] + normalOnB * shapeB->getMargin();
        }
        // No distance means the cores overlap, or (rarely) GJK could not settle at a grazing,
        // degenerate pose; both count as touching rather than let a trigger lapse for a step.
        result->addContactPoint(normalOnB, pointOnB, separation);
    }

    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return btScalar(1.0);
    }

    void getAllContactManifolds(btManifoldArray& manifolds) override {
        if (_manifold && _ownManifold) manifolds.push_back(_manifold);
    }

private:
    btPersistentManifold* _manifold = nullptr;
    bool _ownManifold = false;
    float _touchSlop;
};

bool SameBits(const btVector3& a, const btVector3& b) {
    for (int i = 0; i < 3; ++i)
        if (std::bit_cast<std::uint32_t>(a[i]) != std::bit_cast<std::uint32_t>(b[i])) return false;
    return true;
}

bool SameBits(const btTransform& a, const btTransform& b) {
    return SameBits(a.getOrigin(), b.getOrigin()) && SameBits(a.getBasis()[0], b.getBasis()[0]) &&
           SameBits(a.getBasis()[1], b.getBasis()[1]) && SameBits(a.getBasis()[2], b.getBasis()[2]);
}

// What a still trigger pair remembers of its last test. Records are recycled through a free list
// kept for the life of the physics system, so pairs coming and going cost no allocation once the
// level has had its most pairs at once.
struct StillRecord {
    static constexpr int MaxPoints = MANIFOLD_CACHE_SIZE;
    btPersistentManifold* manifold = nullptr;
    bool valid = false;
    btTransform poseA;
    btTransform poseB;
    int count = 0;
    btManifoldPoint points[MaxPoints];
};

struct StillRecords {
    std::vector<std::unique_ptr<StillRecord>> all;
    std::vector<StillRecord*> free;
    btManifoldArray scratch; // shared by every pair: the tests run one at a time

    StillRecord* Take() {
        if (free.empty()) {
            all.push_back(std::make_unique<StillRecord>());
            return all.back().get();
        }
        StillRecord* record = free.back();
        free.pop_back();
        *record = StillRecord();
        return record;
    }
    void Give(StillRecord* record) { free.push_back(record); }
};

// Most trigger pairs of a level never move: a pickup standing on a block, a zone around a piece
// of path. Their manifold is emptied after every step, and the test that refills it sees the same
// shapes at the same poses, so its points are copied back instead of measured again. Any change
// of either pose, however small, measures afresh. A pair's shapes stay as they were for the
// algorithm's life: a changed shape rebuilds the collision object, and with it the pair.
class StillTriggerAlgorithm : public btCollisionAlgorithm {
public:
    StillTriggerAlgorithm(const btCollisionAlgorithmConstructionInfo& ci, btCollisionAlgorithm* inner,
                          StillRecords& records)
        : btCollisionAlgorithm(ci), _inner(inner), _records(&records), _last(records.Take()) {}

    ~StillTriggerAlgorithm() override {
        _inner->~btCollisionAlgorithm();
        m_dispatcher->freeCollisionAlgorithm(_inner);
        _records->Give(_last);
    }

    void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                          const btDispatcherInfo& info, btManifoldResult* result) override {
        const btTransform& ta = a->getWorldTransform();
        const btTransform& tb = b->getWorldTransform();
        StillRecord& last = *_last;
        btPersistentManifold* manifold = OwnManifold();
        // Only a test that starts from an empty manifold is replayed, so nothing left by another
        // test (a shared manifold, points kept across steps) is taken for this one's.
        const bool startsEmpty = manifold != nullptr && manifold->getNumContacts() == 0;
        if (last.valid && startsEmpty && manifold == last.manifold && SameBits(ta, last.poseA) &&
            SameBits(tb, last.poseB)) {
            for (int i = 0; i < last.count; ++i)
                manifold->addManifoldPoint(last.points[i]);
            return;
        }
        _inner->processCollision(a, b, info, result);
        last.manifold = OwnManifold();
        last.valid = startsEmpty && last.manifold == manifold &&
                     last.manifold->getNumContacts() <= StillRecord::MaxPoints;
        if (!last.valid) return;
        last.poseA = ta;
        last.poseB = tb;
        last.count = last.manifold->getNumContacts();
        for (int i = 0; i < last.count; ++i)
            last.points[i] = last.manifold->getContactPoint(i);
    }

    btScalar calculateTimeOfImpact(btCollisionObject* a, btCollisionObject* b, const btDispatcherInfo& info,
                                   btManifoldResult* result) override {
        return _inner->calculateTimeOfImpact(a, b, info, result);
    }

    void getAllContactManifolds(btManifoldArray& manifolds) override {
        _inner->getAllContactManifolds(manifolds);
    }

private:
    // The manifold the inner test owns and fills, or null when it writes into a shared one.
    btPersistentManifold* OwnManifold() {
        btManifoldArray& scratch = _records->scratch;
        scratch.resize(0);
        _inner->getAllContactManifolds(scratch);
        return scratch.size() == 1 ? scratch[0] : nullptr;
    }

    btCollisionAlgorithm* _inner;
    StillRecords* _records;
    StillRecord* _last;
};

// The dispatcher's pool hands out slots that fit Bullet's own algorithms.
static_assert(sizeof(StillTriggerAlgorithm) <= sizeof(btConvexConvexAlgorithm));
static_assert(sizeof(OverlapAlgorithm) <= sizeof(btConvexConvexAlgorithm));

// Trigger pairs get the overlap test (or, for the kinds Bullet tests exactly, Bullet's own), behind
// the still-pair replay; every other pair the algorithm Bullet would have chosen.
struct TriggerAwareFunc : btCollisionAlgorithmCreateFunc {
    btCollisionAlgorithmCreateFunc* solid = nullptr;
    bool overlapTest = false;
    float touchSlop = 0.0f;
    StillRecords* records = nullptr;

    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                   const btCollisionObjectWrapper* a,
                                                   const btCollisionObjectWrapper* b) override {
        if (!IsTrigger(*a) && !IsTrigger(*b)) return solid->CreateCollisionAlgorithm(ci, a, b);
        btCollisionAlgorithm* inner = nullptr;
        if (overlapTest) {
            void* memory = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(OverlapAlgorithm));
            inner = new (memory) OverlapAlgorithm(ci, a, b, touchSlop);
        } else {
            inner = solid->CreateCollisionAlgorithm(ci, a, b);
        }
        if (!inner) return nullptr;
        void* memory = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(StillTriggerAlgorithm));
        return new (memory) StillTriggerAlgorithm(ci, inner, *records);
    }
};

} // namespace

struct OverlapAlgorithms::Funcs {
    std::deque<TriggerAwareFunc> funcs;
    StillRecords records;
};

OverlapAlgorithms::OverlapAlgorithms(float touchSlop)
    : _funcs(std::make_unique<Funcs>()), _touchSlop(touchSlop) {}

OverlapAlgorithms::~OverlapAlgorithms() = default;

void OverlapAlgorithms::Install(btCollisionDispatcher& dispatcher, btCollisionConfiguration& configuration) {
    // Only the pairs Bullet sends to its general convex test (distance, then penetration depth)
    // get the overlap test; sphere-sphere and box-box keep their own exact and cheap tests.
    btCollisionAlgorithmCreateFunc* convex = configuration.getCollisionAlgorithmCreateFunc(
        CONVEX_HULL_SHAPE_PROXYTYPE, CONVEX_HULL_SHAPE_PROXYTYPE);
    const int kinds[] = {SPHERE_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE,
                         CONVEX_HULL_SHAPE_PROXYTYPE};
    for (const int a : kinds)
        for (const int b : kinds) {
            btCollisionAlgorithmCreateFunc* solid = configuration.getCollisionAlgorithmCreateFunc(a, b);
            TriggerAwareFunc& func = _funcs->funcs.emplace_back();
            func.solid = solid;
            func.overlapTest = solid == convex;
            func.touchSlop = _touchSlop;
            func.records = &_funcs->records;
            dispatcher.registerCollisionCreateFunc(a, b, &func);
        }
}

} // namespace engine::physics
