#pragma once
// The update system's hub: registered tick systems are called from here once per frame, once
// per physics step and once late in the frame, in registration order. One per scene; it keeps
// its object across scene loads.
//
// Lists may change while they are being called: a removal takes effect at once (the removed
// entry is not called any more in that pass), an addition from the next pass on.

#include "game/foundation/framework/MonoCacheExceptionsChecker.h"
#include "game/foundation/framework/Singleton.h"
#include "game/foundation/framework/TickSystems.h"

#include <cstddef>
#include <vector>

namespace Vantorel::Api::UpdateSystem {

class GlobalUpdate : public Utilities::Singleton<GlobalUpdate> {
    ENGINE_TYPE_NAME("Vantorel.Api.UpdateSystem.GlobalUpdate")
public:
    GlobalUpdate();

    // Appends to the frame list (nullptr is ignored).
    void AddTickSystem(Interfaces::ITickSystem* system);
    // Appends to the physics-step list.
    void AddFixedTickSystem(Interfaces::IFixedTickSystem* system);
    // Appends to the late-frame list.
    void AddLateTickSystem(Interfaces::ILateTickSystem* system);
    // Removes the first occurrence from the frame list; none: nothing happens.
    void RemoveTickSystem(Interfaces::ITickSystem* system);
    // Removes the first occurrence from the physics-step list.
    void RemoveFixedTickSystem(Interfaces::IFixedTickSystem* system);
    // Removes the first occurrence from the late-frame list.
    void RemoveLateTickSystem(Interfaces::ILateTickSystem* system);

    // Checks the SingleMono types, then keeps the own object across scene loads.
    void CreationStep() override;
    // Calls the frame list.
    void FrameStep() override;
    // Calls the physics-step list.
    void PhysicsStep() override;
    // Calls the late-frame list.
    void LateFrameStep() override;

private:
    // A registration list that tolerates changes made by the calls it makes.
    template <class System> class TickList {
    public:
        explicit TickList(std::size_t capacity);
        void Add(System* system);
        void Remove(System* system);
        // Calls every entry present at the start, skipping those removed meanwhile.
        void Run(void (System::*tick)());

    private:
        std::vector<System*> _entries;
        int _passes = 0;
        bool _holes = false;
    };

    TickList<Interfaces::ITickSystem> _tickSystems;
    TickList<Interfaces::IFixedTickSystem> _fixedTickSystems;
    TickList<Interfaces::ILateTickSystem> _lateTickSystems;
    MonoCacheExceptionsChecker _monoCacheExceptionsChecker;
};

} // namespace Vantorel::Api::UpdateSystem
