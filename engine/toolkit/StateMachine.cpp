#include "engine/toolkit/StateMachine.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "engine/toolkit/State.h"

namespace engine::toolkit {

ENGINE_REFLECT(StateMachine, "Engine.Toolkit.StateMachine", Component) {
    type.Operation("EnterState", &StateMachine::EnterState);
}

State* StateMachine::FindState(std::string_view name) const {
    for (auto& child : Owner().Children())
        if (child->Name() == name)
            if (State* state = child->Get<State>()) return state;
    return nullptr;
}

State* StateMachine::CurrentState() const {
    return _current.Get();
}

std::string StateMachine::CurrentStateName() const {
    State* current = _current.Get();
    return current ? current->StateName() : std::string();
}

void StateMachine::EnterState(std::string_view name) {
    if (!FindState(name)) {
        Log::Warning("State machine " + Owner().Name() + " has no state named \"" + std::string(name) + "\".",
                     this);
        return;
    }
    // An enter or exit action that switches state again would otherwise leave the machine
    // between two states; such requests wait for the running transition and run in order.
    if (_transitioning) {
        _queued.emplace_back(name);
        return;
    }
    _transitioning = true;
    if (State* next = FindState(name)) Transition(*next);
    for (std::size_t i = 0; i < _queued.size(); ++i)
        if (State* next = FindState(_queued[i])) Transition(*next);
    _queued.clear();
    _transitioning = false;
}

void StateMachine::Transition(State& next) {
    const Ref<State> target(next);
    if (State* current = _current.Get()) {
        current->RunExitActions();
        if (State* still = _current.Get()) still->Owner().SetActive(false);
    }
    // An exit action may have closed the target's scene outright (not deferred); the handle tells.
    State* entering = target.Get();
    if (!entering) return;
    entering->Owner().SetActive(true);
    _current = target;
    if ((entering = target.Get())) entering->RunEnterActions();
}

} // namespace engine::toolkit
