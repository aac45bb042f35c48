#pragma once
// A named-state machine: its states are the child objects of its own object that carry a
// State. Exactly the current state's object is switched on by the machine.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine::toolkit {

class State;

class StateMachine : public Component {
    ENGINE_TYPE_NAME("Engine.Toolkit.StateMachine")
public:
    // Leaves the current state (exit actions, object off), then turns the named state's object
    // on, makes it current and runs its enter actions; also when it already is current. An
    // unknown name writes a warning and changes nothing. Asked from inside a transition's
    // actions, the entry runs once that transition has finished.
    void EnterState(std::string_view name);
    // The current state, or nullptr before the first entry.
    State* CurrentState() const;
    // The current state's name (its object's name), empty when there is none.
    std::string CurrentStateName() const;
    // The state with that name among the object's children, inactive ones included, or nullptr.
    State* FindState(std::string_view name) const;

private:
    void Transition(State& next);

    Ref<State> _current;
    bool _transitioning = false;
    std::vector<std::string> _queued;
};

} // namespace engine::toolkit
