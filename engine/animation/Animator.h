#pragma once
// Plays the state graph of an animator controller on its object and the children below it.
// States and parameters are addressed by name hashes (StringToHash). Stepped by the
// AnimationSystem in step 4 of the frame, on scaled time; a paused game holds the pose.
//
// One layer (index 0; -1 means the same). A cross-fade makes its target the current state at
// once and mixes the previous state's values into it linearly over the transition; the
// transition's length is given in lengths of the target state. Events of a clip fire once each
// time the playhead passes them, on every pass of a looping state, for the fading-out state too;
// they call the named operation on the animator's object, or when it has no receiver, on the
// nearest parent that has one.
// The state and the parameters survive disabling the component.

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/ContentAssets.h"
#include "engine/core/Component.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine::animation {

class Animator : public Component {
    ENGINE_TYPE_NAME("Engine.Animation.Animator")
public:
    // What the current state is doing.
    struct StateInfo {
        int nameHash = 0;            // StringToHash of the state's name; 0 without a state
        float length = 0.0f;         // seconds one pass takes at the state's speed
        float normalizedTime = 0.0f; // passes played; the whole part counts finished loops
        bool loop = false;
    };

    // The controller record to run (editor-set).
    AssetRef<DataAsset> controller;

    // The stable 32-bit hash of a state or parameter name (FNV-1a over its UTF-8 bytes).
    static int StringToHash(std::string_view name);

    // Runs a controller built in code instead of the `controller` field; null goes back to the field.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    // The controller in use, or nullptr.
    const AnimatorController* Controller() const;

    // Sets an integer parameter; an unknown one is a warning.
    void SetInteger(int nameHash, int value);
    // Sets an integer parameter by name.
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    // An integer parameter's value; 0 and a warning for an unknown one.
    int GetInteger(int nameHash) const;
    // An integer parameter's value by name.
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }

    // Switches to a state at once, its playhead at normalizedTime (0: its start).
    void Play(int stateHash, int layer = -1, float normalizedTime = 0.0f);
    // Blends into a state over normalizedTransitionDuration lengths of that state, starting its
    // playhead at normalizedTimeOffset.
    void CrossFade(int stateHash, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = 0.0f);
    // Play by the state's name (how content calls it: "Play" with a text, then layer and time).
    void PlayState(std::string_view stateName, int layer = -1, float normalizedTime = 0.0f);
    // CrossFade by the state's name.
    void CrossFadeState(std::string_view stateName, float normalizedTransitionDuration, int layer = -1,
                        float normalizedTimeOffset = 0.0f);
    // The current state (during a cross-fade: the state being faded into).
    StateInfo CurrentState(int layer = 0) const;
    // True while a cross-fade runs.
    bool InTransition(int layer = 0) const;

    // Takes transitions whose conditions hold, advances the playheads by `seconds`, writes the
    // pose and fires the events passed.
    void Advance(float seconds);

    void CreationStep() override;
    void EnableStep() override;
    void DisableStep() override;

private:
    struct RuntimeState {
        int hash = 0;
        const AnimatorState* state = nullptr;
        const AnimationClip* clip = nullptr;
        float clipLength = 0.0f;
    };
    enum class Mode { Equals, Greater, Less };
    struct RuntimeCondition {
        int parameter = 0; // index into _parameters
        Mode mode = Mode::Equals;
        int value = 0;
    };
    struct RuntimeTransition {
        int from = -1; // -1: from any state
        int to = 0;
        std::vector<RuntimeCondition> conditions;
        float exitTime = -1.0f;
        float duration = 0.0f;
    };
    struct Parameter {
        int hash = 0;
        int value = 0;
    };
    struct Playhead {
        int state = -1;
        float clipTime = 0.0f; // clip seconds since the state started, not wrapped
    };

    void EnsureBound();
    // Queries bind too: content may name the controller after the component was attached.
    void EnsureBound() const { const_cast<Animator*>(this)->EnsureBound(); }
    void Bind(std::shared_ptr<const AnimatorController> bound);
    bool CheckLayer(int layer) const;
    // The state a Play or CrossFade enters, or -1 (logged) for a bad layer or an unknown state.
    int StateToEnter(int stateHash, int layer);
    int FindState(int hash) const;
    float StateLength(int state) const;
    float Normalized(const Playhead& playhead) const;
    bool TransitionReady(const RuntimeTransition& transition) const;
    void Step(Playhead& playhead, float seconds);
    void Sample(const Playhead& playhead, Pose& out);

    std::shared_ptr<const AnimatorController> _controller;
    const void* _boundFrom = nullptr; // the asset the field named when it was bound
    bool _codeController = false;
    std::vector<RuntimeState> _states;
    std::vector<RuntimeTransition> _transitions;
    std::vector<Parameter> _parameters;
    Playhead _current;
    Playhead _previous;
    bool _fading = false;
    float _fadeElapsed = 0.0f;
    float _fadeDuration = 0.0f;
    Pose _from;
    Pose _to;
    Pose _mixed;
    Pose _held;
    std::vector<const AnimationEvent*> _passed;
};

} // namespace engine::animation
