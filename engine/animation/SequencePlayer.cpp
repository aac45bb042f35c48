/*
 * Plays a sequence on scene objects: it holds the playhead, maps binding names to objects and
 * fires what the playhead passes. Advance is the centre. It collects the markers of the time
 * covered, moves or wraps the playhead, applies the tracks at the new time and only then fires the
 * markers, so hooks see the new pose. SetTime and Evaluate move and show the playhead without
 * collecting anything. Enabling and disabling register the player with the AnimationSystem and
 * remove it again.
 */
#include "engine/animation/SequencePlayer.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"

#include <algorithm>
#include <cmath>

namespace engine::animation {

ENGINE_REFLECT(SequenceBinding, "Engine.Animation.SequenceBinding") {
    type.Field("name", &SequenceBinding::name);
    type.Field("target", &SequenceBinding::target);
}

ENGINE_REFLECT(SequenceReaction, "Engine.Animation.SequenceReaction") {
    type.Field("signal", &SequenceReaction::signal);
    type.Field("actions", &SequenceReaction::actions);
}

ENGINE_REFLECT(SequencePlayer, "Engine.Animation.SequencePlayer", Component) {
    type.Field("sequence", &SequencePlayer::sequence);
    type.Field("wrapMode", &SequencePlayer::wrapMode);
    type.Field("bindings", &SequencePlayer::bindings);
    type.Field("reactions", &SequencePlayer::reactions);
}

namespace {

// One hook for the whole process, built on first use; it is empty until SetAudioHook is called, so
// callers test it first.
SequencePlayer::AudioHook& AudioHookSlot() {
    static SequencePlayer::AudioHook hook;
    return hook;
}

// A long frame on a short looping sequence must not spin for ever.
constexpr int MaxPassesPerStep = 100;

} // namespace

void SequencePlayer::SetAudioHook(AudioHook hook) {
    AudioHookSlot() = std::move(hook);
}

const SequencePlayer::AudioHook& SequencePlayer::GetAudioHook() {
    return AudioHookSlot();
}

void SequencePlayer::SetSequence(std::shared_ptr<const SequenceAsset> asset) {
    _codeSequence = std::move(asset);
}

std::shared_ptr<const SequenceAsset> SequencePlayer::Resolve() const {
    // A sequence set from code takes precedence over the one in the field; setting a null one
    // gives the field its turn again.
    if (_codeSequence) return _codeSequence;
    const DataAsset* asset = sequence.Get();
    const SequenceAsset* record = asset ? asset->As<SequenceAsset>() : nullptr;
    // The field's use of the asset keeps the record alive; share that ownership.
    return record ? std::shared_ptr<const SequenceAsset>(sequence.Resolved(), record) : nullptr;
}

const SequenceAsset* SequencePlayer::Sequence() const {
    // The share taken here ends with the call, so the pointer lasts only as long as the player
    // itself still holds the asset.
    return Resolve().get();
}

double SequencePlayer::Duration() const {
    const auto asset = Resolve();
    return asset ? asset->Duration() : 0.0;
}

void SequencePlayer::Play() {
    const auto asset = Resolve();
    if (!asset) {
        Log::Warning("Sequence player on '" + Name() + "' has no sequence to play", this);
        return;
    }
    // A playhead resting on the end starts over; one anywhere before it resumes from there.
    if (_time >= asset->Duration()) _time = 0.0;
    _playing = true;
}

void SequencePlayer::Stop() {
    _playing = false;
    _time = 0.0;
}

void SequencePlayer::SetTime(double seconds) {
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // doesn't allow. Without a sequence the time becomes 0.
    _time = std::clamp(seconds, 0.0, std::max(Duration(), 0.0));
}

void SequencePlayer::Evaluate() {
    if (const auto asset = Resolve()) EvaluateAt(*asset, _time);
}

void SequencePlayer::RaiseSignal(std::string_view signal) {
    // Each reaction with a matching name runs, in list order.
    for (const SequenceReaction& reaction : reactions)
        if (reaction.signal == signal) reaction.actions.Execute(&Owner(), this);
}

SceneObject* SequencePlayer::ResolveTarget(const std::string& name) {
    if (name.empty()) return &Owner();
    for (const SequenceBinding& binding : bindings)
        if (binding.name == name) {
            if (SceneObject* target = binding.target.Get()) return target;
            // The first binding of that name decides; if its object is gone, later duplicates
            // aren't tried.
            break;
        }
    // Tracks ask for their target on every evaluation, so each missing name is remembered and
    // warned about once.
    if (std::find(_missing.begin(), _missing.end(), name) == _missing.end()) {
        _missing.push_back(name);
        Log::Warning("Sequence player on '" + Name() + "' has no object bound to '" + name + "'", this);
    }
    return nullptr;
}

void SequencePlayer::EvaluateAt(const SequenceAsset& asset, double time) {
    for (const auto& track : asset.tracks) {
        if (!track) continue;
        if (SceneObject* target = ResolveTarget(track->target)) track->Evaluate(time, *target, _pose);
    }
}

void SequencePlayer::Collect(const SequenceAsset& asset, double from, double to, bool includeEnd) {
    const std::size_t first = _markers.size();
    for (const auto& track : asset.tracks)
        if (track) track->CollectMarkers(from, to, includeEnd, _markers);
    // Sorts only what this call added. Times restart at 0 on each lap, so sorting the whole list
    // would mix laps; the stable sort keeps track order for equal times.
    std::stable_sort(_markers.begin() + static_cast<std::ptrdiff_t>(first), _markers.end(),
                     [](const SequenceMarker& a, const SequenceMarker& b) { return a.time < b.time; });
}

void SequencePlayer::Advance(float seconds) {
    if (!_playing) return;
    // Tracks belong to the asset; keep it while signals run, whatever they change.
    const auto asset = Resolve();
    if (!asset) {
        _playing = false;
        return;
    }
    const double duration = asset->Duration();
    const double from = _time;
    // A negative step counts as 0, so the playhead never runs backwards here.
    double to = from + std::max(static_cast<double>(seconds), 0.0);
    _markers.clear();
    if (to < duration) {
        Collect(*asset, from, to, false);
        _time = to;
    } else if (wrapMode == SequenceWrapMode::Loop && duration > 0.0) {
        // What sits exactly on the end fires as the time wraps past it.
        Collect(*asset, from, duration, true);
        // With a duration of 2, a playhead at 1.5 and a step of 5, to is 6.5: the first window is
        // 1.5 to 2, two full laps bring 4.5 down to 0.5, and the last window is 0 to 0.5.
        to -= duration;
        for (int pass = 0; to >= duration && pass < MaxPassesPerStep; ++pass) {
            Collect(*asset, 0.0, duration, true);
            to -= duration;
        }
        // Takes off the laps left over when the pass limit stopped the loop; their markers aren't
        // collected, but the playhead still lands inside the sequence.
        to = std::fmod(to, duration);
        Collect(*asset, 0.0, to, false);
        _time = to;
    } else {
        // The last frame is shown, and what sits exactly on the end fires, before playback stops.
        Collect(*asset, from, duration, true);
        _time = duration;
        _playing = false;
    }
    EvaluateAt(*asset, _time);
    // Rewinds only after the final frame was applied, so the targets keep the end pose while the
    // playhead is back at 0.
    if (!_playing && wrapMode == SequenceWrapMode::None) _time = 0.0;

    if (_markers.empty()) return;
    // Moved to a local because a fired signal can call back into this player, and a nested Advance
    // would clear the list being walked.
    const std::vector<SequenceMarker> markers = std::move(_markers);
    _markers.clear();
    // The target is looked up anew for each marker, so a binding changed by an earlier signal
    // already counts.
    for (const SequenceMarker& marker : markers)
        marker.track->Fire(marker.index, *this, ResolveTarget(marker.track->target));
}

void SequencePlayer::EnableStep() {
    AnimationSystem::Track(*this);
}

void SequencePlayer::DisableStep() {
    AnimationSystem::Untrack(*this);
}

} // namespace engine::animation
