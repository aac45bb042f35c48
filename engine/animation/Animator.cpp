#include "engine/animation/Animator.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/ComponentCalls.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace engine::animation {

ENGINE_REFLECT(Animator, "Engine.Animation.Animator", Component) {
    type.Field("controller", &Animator::controller);
    // Content names states and parameters; code passes their hashes.
    type.Operation("Play", &Animator::PlayState, -1, 0.0f);
    type.Operation("Play", static_cast<void (Animator::*)(int, int, float)>(&Animator::Play), -1, 0.0f);
    type.Operation("CrossFade", &Animator::CrossFadeState, -1, 0.0f);
    type.Operation("CrossFade", &Animator::CrossFade, -1, 0.0f);
    type.Operation("SetInteger",
                   static_cast<void (Animator::*)(std::string_view, int)>(&Animator::SetInteger));
}

namespace {
// A long frame on a short looping clip must not spin for ever.
constexpr int MaxPassesPerStep = 1000;
} // namespace

int Animator::StringToHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    _codeController = controller != nullptr;
    _boundFrom = nullptr;
    Bind(std::move(controller));
}

const AnimatorController* Animator::Controller() const {
    EnsureBound();
    return _controller.get();
}

void Animator::EnsureBound() {
    if (_codeController) return;
    const void* named = controller.Resolved().get();
    if (named == _boundFrom) return;
    _boundFrom = named;
    const DataAsset* asset = controller.Get();
    const AnimatorController* record = asset ? asset->As<AnimatorController>() : nullptr;
    if (asset && !record)
        Log::Error("Animator controller '" + controller.Address() + "' is a " + asset->Type().Name() +
                       ", not an animator controller",
                   this);
    // The field's use of the asset keeps the record alive; share that ownership.
    Bind(record ? std::shared_ptr<const AnimatorController>(controller.Resolved(), record) : nullptr);
}

void Animator::Bind(std::shared_ptr<const AnimatorController> bound) {
    _controller = std::move(bound);
    _states.clear();
    _transitions.clear();
    _parameters.clear();
    _current = {};
    _previous = {};
    _fading = false;
    _held.clear();
    if (!_controller) return;

    const AnimatorController& graph = *_controller;
    const std::string label =
        controller.Address().empty() ? std::string("(built in code)") : controller.Address();
    for (const std::string& problem : graph.Problems())
        Log::Error("Animator controller " + label + ": " + problem, this);

    for (const AnimatorState& state : graph.states) {
        const AnimationClip* clip = state.Clip();
        _states.push_back({StringToHash(state.name), &state, clip, clip ? clip->Length() : 0.0f});
    }
    for (const AnimatorParameter& parameter : graph.parameters)
        _parameters.push_back({StringToHash(parameter.name), parameter.defaultValue});
    auto stateIndex = [&](const std::string& name) {
        for (std::size_t i = 0; i < graph.states.size(); ++i)
            if (graph.states[i].name == name) return static_cast<int>(i);
        return -1;
    };
    for (const AnimatorTransition& transition : graph.transitions) {
        RuntimeTransition runtime;
        runtime.from = transition.from.empty() ? -1 : stateIndex(transition.from);
        runtime.to = stateIndex(transition.to);
        runtime.exitTime = transition.exitTime;
        runtime.duration = transition.duration;
        bool sound = runtime.to >= 0 && (transition.from.empty() || runtime.from >= 0);
        for (const AnimatorCondition& condition : transition.conditions) {
            RuntimeCondition test;
            test.value = condition.value;
            test.parameter = -1;
            const int hash = StringToHash(condition.parameter);
            for (std::size_t i = 0; i < _parameters.size(); ++i)
                if (_parameters[i].hash == hash) test.parameter = static_cast<int>(i);
            if (condition.mode == "Equals")
                test.mode = Mode::Equals;
            else if (condition.mode == "Greater")
                test.mode = Mode::Greater;
            else if (condition.mode == "Less")
                test.mode = Mode::Less;
            else
                sound = false;
            sound = sound && test.parameter >= 0;
            runtime.conditions.push_back(test);
        }
        // A broken transition was reported above; leaving it out keeps the rest of the graph working.
        if (sound) _transitions.push_back(std::move(runtime));
    }
    const int first = graph.defaultState.empty() ? 0 : stateIndex(graph.defaultState);
    if (!_states.empty()) _current = {first >= 0 ? first : 0, 0.0f};
}

bool Animator::CheckLayer(int layer) const {
    if (layer == 0 || layer == -1) return true;
    Log::Warning("Animator on '" + Name() + "' has no layer " + std::to_string(layer), this);
    return false;
}

int Animator::FindState(int hash) const {
    for (std::size_t i = 0; i < _states.size(); ++i)
        if (_states[i].hash == hash) return static_cast<int>(i);
    return -1;
}

float Animator::StateLength(int state) const {
    const RuntimeState& runtime = _states[static_cast<std::size_t>(state)];
    const float speed = runtime.state->speed;
    return speed > 0.0f ? runtime.clipLength / speed : runtime.clipLength;
}

float Animator::Normalized(const Playhead& playhead) const {
    if (playhead.state < 0) return 0.0f;
    const float length = _states[static_cast<std::size_t>(playhead.state)].clipLength;
    return length > 0.0f ? playhead.clipTime / length : 0.0f;
}

void Animator::SetInteger(int nameHash, int value) {
    EnsureBound();
    for (Parameter& parameter : _parameters)
        if (parameter.hash == nameHash) {
            parameter.value = value;
            return;
        }
    Log::Warning("Animator on '" + Name() + "' has no parameter " + std::to_string(nameHash), this);
}

int Animator::GetInteger(int nameHash) const {
    EnsureBound();
    for (const Parameter& parameter : _parameters)
        if (parameter.hash == nameHash) return parameter.value;
    Log::Warning("Animator on '" + Name() + "' has no parameter " + std::to_string(nameHash), this);
    return 0;
}

int Animator::StateToEnter(int stateHash, int layer) {
    EnsureBound();
    if (!CheckLayer(layer)) return -1;
    const int state = FindState(stateHash);
    if (state < 0)
        Log::Warning("Animator on '" + Name() + "' has no state " + std::to_string(stateHash), this);
    return state;
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    const int state = StateToEnter(stateHash, layer);
    if (state < 0) return;
    _fading = false;
    _current = {state, normalizedTime * _states[static_cast<std::size_t>(state)].clipLength};
}

void Animator::PlayState(std::string_view stateName, int layer, float normalizedTime) {
    Play(StringToHash(stateName), layer, normalizedTime);
}

void Animator::CrossFadeState(std::string_view stateName, float normalizedTransitionDuration, int layer,
                              float normalizedTimeOffset) {
    CrossFade(StringToHash(stateName), normalizedTransitionDuration, layer, normalizedTimeOffset);
}

void Animator::CrossFade(int stateHash, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset) {
    const int state = StateToEnter(stateHash, layer);
    if (state < 0) return;
    const float duration = normalizedTransitionDuration * StateLength(state);
    if (!(duration > 0.0f) || _current.state < 0) {
        Play(stateHash, layer, normalizedTimeOffset);
        return;
    }
    // A fade that interrupts another starts from the state that was being faded into.
    _previous = _current;
    _current = {state, normalizedTimeOffset * _states[static_cast<std::size_t>(state)].clipLength};
    _fading = true;
    _fadeElapsed = 0.0f;
    _fadeDuration = duration;
    _held.clear();
}

Animator::StateInfo Animator::CurrentState(int layer) const {
    EnsureBound();
    if (layer != 0 || _current.state < 0) return {};
    const RuntimeState& runtime = _states[static_cast<std::size_t>(_current.state)];
    return {runtime.hash, StateLength(_current.state), Normalized(_current), runtime.state->loop};
}

bool Animator::InTransition(int layer) const {
    return layer == 0 && _fading;
}

bool Animator::TransitionReady(const RuntimeTransition& transition) const {
    if (transition.to == _current.state) return false;
    if (transition.from >= 0 && transition.from != _current.state) return false;
    if (transition.exitTime >= 0.0f && Normalized(_current) < transition.exitTime) return false;
    for (const RuntimeCondition& condition : transition.conditions) {
        const int value = _parameters[static_cast<std::size_t>(condition.parameter)].value;
        switch (condition.mode) {
        case Mode::Equals:
            if (value != condition.value) return false;
            break;
        case Mode::Greater:
            if (value <= condition.value) return false;
            break;
        case Mode::Less:
            if (value >= condition.value) return false;
            break;
        }
    }
    return true;
}

void Animator::Step(Playhead& playhead, float seconds) {
    const RuntimeState& runtime = _states[static_cast<std::size_t>(playhead.state)];
    const float from = playhead.clipTime;
    const float to = from + seconds * std::max(runtime.state->speed, 0.0f);
    playhead.clipTime = to;
    if (!runtime.clip || !(to > from)) return;
    const float length = runtime.clipLength;
    const auto& events = runtime.clip->events;
    if (runtime.state->loop && length > 0.0f) {
        const float firstPass = std::floor(from / length);
        const float lastPass = std::min(std::floor(to / length), firstPass + MaxPassesPerStep);
        for (float pass = firstPass; pass <= lastPass; pass += 1.0f)
            for (const AnimationEvent& event : events) {
                const float at = pass * length + event.time;
                if (at >= from && at < to) _passed.push_back(&event);
            }
        return;
    }
    // A clip that plays once ends exactly on its last frame: events there fire on arrival.
    const bool arrives = from < length && to >= length;
    for (const AnimationEvent& event : events)
        if ((event.time >= from && event.time < to && event.time < length) ||
            (arrives && event.time >= length))
            _passed.push_back(&event);
}

void Animator::Sample(const Playhead& playhead, Pose& out) {
    const RuntimeState& runtime = _states[static_cast<std::size_t>(playhead.state)];
    if (!runtime.clip) return;
    const float length = runtime.clipLength;
    float time = playhead.clipTime;
    if (runtime.state->loop && length > 0.0f)
        time = std::fmod(time, length);
    else
        time = std::min(time, length);
    SampleClip(*runtime.clip, time, Owner(), out);
}

void Animator::Advance(float seconds) {
    EnsureBound();
    if (_current.state < 0) return;
    // Clips and events belong to the controller; keep it while hooks run, whatever they change.
    const std::shared_ptr<const AnimatorController> keep = _controller;

    if (!_fading)
        for (const RuntimeTransition& transition : _transitions)
            if (TransitionReady(transition)) {
                CrossFade(_states[static_cast<std::size_t>(transition.to)].hash, transition.duration);
                break;
            }

    _passed.clear();
    if (_fading) {
        Step(_previous, seconds);
        _fadeElapsed += seconds;
        if (_fadeElapsed >= _fadeDuration) _fading = false;
    }
    Step(_current, seconds);

    _to.clear();
    Sample(_current, _to);
    if (_fading) {
        _from.clear();
        _mixed.clear();
        Sample(_previous, _from);
        BlendPoses(_from, _to, _fadeElapsed / _fadeDuration, _held, _mixed);
        ApplyPose(_mixed);
    } else {
        ApplyPose(_to);
    }

    if (_passed.empty()) return;
    std::vector<const AnimationEvent*> passed;
    passed.swap(_passed);
    const Ref<Animator> alive(this);
    for (const AnimationEvent* event : passed)
        CallOnComponents(Owner(), event->operation, event->arguments, &Owner(), "Animation event", true);
    // The list goes back for the next frame unless a handler advanced this animator meanwhile (or
    // unloaded it with its scene).
    if (alive && _passed.empty()) {
        passed.clear();
        _passed.swap(passed);
    }
}

void Animator::CreationStep() {
    EnsureBound();
}

void Animator::EnableStep() {
    AnimationSystem::Track(*this);
}

void Animator::DisableStep() {
    AnimationSystem::Untrack(*this);
}

} // namespace engine::animation
