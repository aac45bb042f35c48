#include "engine/physics/OverlapAlgorithms.h"

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletCollisionCommon.h>

#include <deque>
#include <new>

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

// Trigger pairs get the overlap test; every other pair the algorithm Bullet would have chosen.
struct TriggerAwareFunc : btCollisionAlgorithmCreateFunc {
    btCollisionAlgorithmCreateFunc* solid = nullptr;
    float touchSlop = 0.0f;

    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                   const btCollisionObjectWrapper* a,
                                                   const btCollisionObjectWrapper* b) override {
        if (!IsTrigger(*a) && !IsTrigger(*b)) return solid->CreateCollisionAlgorithm(ci, a, b);
        void* memory = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(OverlapAlgorithm));
        return new (memory) OverlapAlgorithm(ci, a, b, touchSlop);
    }
};

} // namespace

struct OverlapAlgorithms::Funcs {
    std::deque<TriggerAwareFunc> funcs;
};

OverlapAlgorithms::OverlapAlgorithms(float touchSlop)
    : _funcs(std::make_unique<Funcs>()), _touchSlop(touchSlop) {}

OverlapAlgorithms::~OverlapAlgorithms() = default;

void OverlapAlgorithms::Install(btCollisionDispatcher& dispatcher, btCollisionConfiguration& configuration) {
    // Only the pairs Bullet sends to its general convex test (distance, then penetration depth)
    // change; sphere-sphere and box-box keep their own exact and cheap tests.
    btCollisionAlgorithmCreateFunc* convex = configuration.getCollisionAlgorithmCreateFunc(
        CONVEX_HULL_SHAPE_PROXYTYPE, CONVEX_HULL_SHAPE_PROXYTYPE);
    const int kinds[] = {SPHERE_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE,
                         CONVEX_HULL_SHAPE_PROXYTYPE};
    for (const int a : kinds)
        for (const int b : kinds) {
            btCollisionAlgorithmCreateFunc* solid = configuration.getCollisionAlgorithmCreateFunc(a, b);
            if (solid != convex) continue;
            TriggerAwareFunc& func = _funcs->funcs.emplace_back();
            func.solid = solid;
            func.touchSlop = _touchSlop;
            dispatcher.registerCollisionCreateFunc(a, b, &func);
        }
}

} // namespace engine::physics
