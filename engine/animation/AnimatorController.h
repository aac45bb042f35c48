#pragma once
// The state graph an animator runs, as content describes it in a data record
// ({"$type": "Engine.Animation.AnimatorController", ...}): integer parameters, states that play a
// clip, and transitions that cross-fade to another state when parameter conditions hold.

#include "engine/assets/ContentAssets.h"
#include "engine/reflect/AssetRef.h"

#include <string>
#include <vector>

namespace engine::animation {

class AnimationClip;

// An integer parameter and the value it starts with (editor-set).
struct AnimatorParameter {
    std::string name;
    int defaultValue = 0;
};

// A state: the clip it plays, how fast, and whether it wraps at its end (editor-set).
struct AnimatorState {
    std::string name;
    AssetRef<DataAsset> clip; // an AnimationClip record; none: the state animates nothing
    float speed = 1.0f;       // clip seconds per second; 0 freezes the playhead
    bool loop = true;

    // The clip, or nullptr when none is set or the record is another type.
    const AnimationClip* Clip() const;
};

// A test of one parameter (editor-set); mode is "Equals", "Greater" or "Less".
struct AnimatorCondition {
    std::string parameter;
    std::string mode = "Equals";
    int value = 0;
};

// A cross-fade from one state (empty: from any state) to another (editor-set). It starts when all
// conditions hold and, with an exit time of 0 or more, once the source state's normalised time
// has reached it; a transition into the state already playing is never taken.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    float exitTime = -1.0f;
    float duration = 0.25f; // in lengths of the target state
};

class AnimatorController {
public:
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::string defaultState; // empty: the first state

    // The state of that name, or nullptr.
    const AnimatorState* FindState(const std::string& name) const;
    // Content mistakes (unknown state or parameter names, unknown condition modes, clips that
    // are no animation clips), one line each; empty when the graph is sound.
    std::vector<std::string> Problems() const;
};

} // namespace engine::animation
