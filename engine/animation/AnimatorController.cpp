/*
 * Registers the animator's data types for reflection and gives the loaded graph its lookups and
 * its check. States, transitions and conditions refer to one another by name only, so nothing ties
 * them together until FindState scans the list. Problems walks the whole graph through the same
 * lookups and turns each broken name, clip or mode into a line of text, leaving the graph
 * unchanged.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/animation/AnimationClip.h"
#include "engine/reflect/Reflect.h"

#include <algorithm>

namespace engine::animation {

ENGINE_REFLECT(AnimatorParameter, "Engine.Animation.AnimatorParameter") {
    type.Field("name", &AnimatorParameter::name);
    type.Field("defaultValue", &AnimatorParameter::defaultValue);
}

ENGINE_REFLECT(AnimatorState, "Engine.Animation.AnimatorState") {
    type.Field("name", &AnimatorState::name);
    type.Field("clip", &AnimatorState::clip);
    type.Field("speed", &AnimatorState::speed);
    type.Field("loop", &AnimatorState::loop);
}

ENGINE_REFLECT(AnimatorCondition, "Engine.Animation.AnimatorCondition") {
    type.Field("parameter", &AnimatorCondition::parameter);
    type.Field("mode", &AnimatorCondition::mode);
    type.Field("value", &AnimatorCondition::value);
}

ENGINE_REFLECT(AnimatorTransition, "Engine.Animation.AnimatorTransition") {
    type.Field("from", &AnimatorTransition::from);
    type.Field("to", &AnimatorTransition::to);
    type.Field("conditions", &AnimatorTransition::conditions);
    type.Field("exitTime", &AnimatorTransition::exitTime);
    type.Field("duration", &AnimatorTransition::duration);
}

// The registered string is the one a record gives in its $type, so it and the records have to
// change together.
ENGINE_REFLECT(AnimatorController, "Engine.Animation.AnimatorController") {
    type.Field("parameters", &AnimatorController::parameters);
    type.Field("states", &AnimatorController::states);
    type.Field("transitions", &AnimatorController::transitions);
    type.Field("defaultState", &AnimatorController::defaultState);
}

const AnimationClip* AnimatorState::Clip() const {
    DataAsset* asset = clip.Get();
    // Two different misses end in the same nullptr: no asset behind the reference, and an asset
    // that is another type.
    return asset ? asset->As<AnimationClip>() : nullptr;
}

// A linear scan in which the first match wins, so a second state with the same name can't be
// reached. The pointer aims into the states vector and dangles once that vector grows or is
// replaced.
const AnimatorState* AnimatorController::FindState(const std::string& name) const {
    for (const AnimatorState& state : states)
        if (state.name == name) return &state;
    return nullptr;
}

std::vector<std::string> AnimatorController::Problems() const {
    std::vector<std::string> problems;
    auto hasParameter = [&](const std::string& name) {
        return std::any_of(parameters.begin(), parameters.end(),
                           [&](const AnimatorParameter& p) { return p.name == name; });
    };
    // Reports a clip only when the reference is set and resolves but isn't an animation clip; an
    // unset or unresolved one adds no line here.
    for (const AnimatorState& state : states)
        if (state.clip && state.clip.Get() && !state.Clip())
            problems.push_back("state '" + state.name + "': '" + state.clip.Address() +
                               "' is not an animation clip");
    // An empty default is valid, as it stands for the first state.
    if (!defaultState.empty() && !FindState(defaultState))
        problems.push_back("default state '" + defaultState + "' does not exist");
    for (const AnimatorTransition& transition : transitions) {
        const std::string label = "transition '" + transition.from + "' -> '" + transition.to + "'";
        // An empty source means any state and passes, while the target below has no such
        // exception.
        if (!transition.from.empty() && !FindState(transition.from))
            problems.push_back(label + ": no state '" + transition.from + "'");
        if (!FindState(transition.to)) problems.push_back(label + ": no state '" + transition.to + "'");
        // The two checks are independent, so one condition with an unknown parameter and the mode
        // "equals" adds two lines; the mode comparison is case-sensitive.
        for (const AnimatorCondition& condition : transition.conditions) {
            if (!hasParameter(condition.parameter))
                problems.push_back(label + ": no parameter '" + condition.parameter + "'");
            if (condition.mode != "Equals" && condition.mode != "Greater" && condition.mode != "Less")
                problems.push_back(label + ": unknown condition mode '" + condition.mode + "'");
        }
    }
    return problems;
}

} // namespace engine::animation
