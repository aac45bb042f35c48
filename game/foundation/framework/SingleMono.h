#pragma once
// Base of components that take their per-frame work from GlobalUpdate rather than from the
// engine: put the work in Tick, FixedTick and LateTick, and enable/disable work in OnEnabled and
// OnDisabled. Derive through CheckedSingleMono<Self> so the start-up check knows the type.
//
// When enabled the component waits for GlobalUpdate (polling every 100 ms) and then joins its
// three lists, provided it is still running by then; when disabled or destroyed it leaves them,
// so a disabled or destroyed component is never ticked. Enabled again, it joins at the end.

#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "game/foundation/framework/GlobalUpdate.h"
#include "game/foundation/framework/MonoCacheExceptionsChecker.h"
#include "game/foundation/framework/MonoShortCuts.h"
#include "game/foundation/framework/TickSystems.h"

namespace Vantorel::Api::UpdateSystem {

class SingleMono : public MonoShortCuts,
                   public Interfaces::ITickSystem,
                   public Interfaces::IFixedTickSystem,
                   public Interfaces::ILateTickSystem {
public:
    // Calls Tick.
    void OnTick() override;
    // Calls FixedTick.
    void OnFixedTick() override;
    // Calls LateTick.
    void OnLateTick() override;

    // Calls OnEnabled, then sets up or subscribes; failures are dropped without a line.
    void EnableStep() override;
    // Leaves the lists, then calls OnDisabled.
    void DisableStep() override;
    // Leaves the lists; overrides must call it.
    void DestroyStep() override;

    // True once GlobalUpdate was found.
    bool IsSetUp() const { return _isSetup; }
    // True while it is in GlobalUpdate's lists.
    bool IsSubscribed() const { return _isSubscribed; }

protected:
    SingleMono() = default;

    // Enable work of the subclass.
    virtual void OnEnabled() {}
    // Disable work of the subclass.
    virtual void OnDisabled() {}
    // Per-frame work.
    virtual void Tick() {}
    // Per-physics-step work.
    virtual void FixedTick() {}
    // Late-frame work.
    virtual void LateTick() {}

private:
    engine::Task<> SetUp();
    void Subscribe();
    void Unsubscribe();

    engine::Ref<GlobalUpdate> _globalUpdate;
    engine::Task<> _setUpTask;
    bool _isSetup = false;
    bool _isSubscribed = false;
};

// SingleMono whose type is entered in the start-up check:
//   class AutoActivateComponent : public CheckedSingleMono<AutoActivateComponent> { ... };
template <class Derived> class CheckedSingleMono : public SingleMono {
protected:
    CheckedSingleMono() { (void)_registered; }

private:
    // Using it in the constructor makes every program that builds a Derived register it before main.
    static inline const bool _registered =
        MonoCacheExceptionsChecker::Register(SingleMonoTypeInfo::Of<Derived>());
};

} // namespace Vantorel::Api::UpdateSystem
