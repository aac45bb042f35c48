#pragma once
// A narrow-phase test for pairs where either side is a trigger (physics module only; the
// physics system installs it on its dispatcher). A trigger only needs to know that it overlaps,
// so the pair gets a boolean distance test between the rounded shapes instead of Bullet's
// manifold building and penetration depth; solid pairs keep Bullet's own algorithms. A trigger
// pair whose two poses are bit for bit those of its last test gets that test's points again.

#include <memory>

class btCollisionDispatcher;
class btCollisionConfiguration;

namespace engine::physics {

class OverlapAlgorithms {
public:
    // The shapes' rounded surfaces count as touching below this distance, the slop the contact
    // collection applies to every pair.
    explicit OverlapAlgorithms(float touchSlop);
    ~OverlapAlgorithms();
    OverlapAlgorithms(const OverlapAlgorithms&) = delete;
    OverlapAlgorithms& operator=(const OverlapAlgorithms&) = delete;

    // Routes trigger pairs of the shape kinds Bullet tests by convex distance through the overlap
    // test, and every trigger pair of the game's shape kinds through the still-pair replay; the
    // dispatcher must not outlive this.
    void Install(btCollisionDispatcher& dispatcher, btCollisionConfiguration& configuration);

private:
    struct Funcs;
    std::unique_ptr<Funcs> _funcs;
    float _touchSlop;
};

} // namespace engine::physics
