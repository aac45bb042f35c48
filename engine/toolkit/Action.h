#pragma once
// Scene-configured behaviour: small objects with one operation, run by receivers, states and
// logic nodes. Game code derives its own action types from Action.

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class EngineObject;
class SceneObject;
} // namespace engine

namespace engine::toolkit {

// Base of every action; the instigator is the object that set the chain off, or none.
class Action {
public:
    Action() = default;
    virtual ~Action() = default;
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;

    // Full type name: the one declared with ENGINE_TYPE_NAME, else the registered one.
    virtual const std::string& TypeName() const;
    // Does the action's work.
    virtual void Execute(SceneObject* instigator) = 0;
};

// Thrown by an action whose editor-set reference is empty.
class MissingReferenceError : public std::runtime_error {
public:
    // "<field> of <type> is not set."
    MissingReferenceError(std::string_view field, std::string_view typeName);
};

// Runs each action in order; one that throws is logged and the next still runs, so a single
// broken entry in a scene does not silently take the rest of the wiring down with it.
void RunActions(const std::vector<std::unique_ptr<Action>>& actions, SceneObject* instigator,
                const EngineObject* context);

// An ordered list of actions, as receivers and states hold them.
class ActionList {
public:
    // The actions in order (editor-set).
    std::vector<std::unique_ptr<Action>> actions;

    // Runs every action with the instigator; failures are logged with the context (else the
    // instigator) and the rest still run. Empty entries are skipped.
    void Execute(SceneObject* instigator, const EngineObject* context = nullptr) const;
    // Appends an action built in code.
    template <class T, class... Args> T& Add(Args&&... args) {
        auto action = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *action;
        actions.push_back(std::move(action));
        return ref;
    }
    // True when there is nothing to run.
    bool Empty() const { return actions.empty(); }
};

} // namespace engine::toolkit
