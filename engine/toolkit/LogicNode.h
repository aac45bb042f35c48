#pragma once
// Logic nodes: actions that decide which of their callable lists to run (a command-line test,
// a condition). Being actions, they sit in any action list, and lists can nest them.

#include "engine/toolkit/Action.h"

#include <memory>
#include <vector>

namespace engine::toolkit {

// An ordered list of callables a logic node runs; any action (logic nodes included) is callable.
class CallableList {
public:
    // The callables in order (editor-set).
    std::vector<std::unique_ptr<Action>> callables;

    // Calls each one with the instigator, in order; a failing one is logged and the rest run.
    void Call(SceneObject* instigator, const EngineObject* context = nullptr) const;
    // Appends a callable built in code.
    template <class T, class... Args> T& Add(Args&&... args) {
        auto callable = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *callable;
        callables.push_back(std::move(callable));
        return ref;
    }
    // True when there is nothing to call.
    bool Empty() const { return callables.empty(); }
};

// Base of the logic nodes; Execute picks and calls the node's lists.
class LogicNode : public Action {};

} // namespace engine::toolkit
