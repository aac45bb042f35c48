/*
 * Implements the track kinds of a sequence, which act in two separate ways. Activation and
 * animation tracks are stateless: Evaluate derives the target's state from the time alone, so they
 * can be evaluated at any time in any order. Signal and audio tracks work in two steps:
 * CollectMarkers notes which entries lie in a time window, and Fire later runs one by its index.
 * End gives each track's extent, from which SequenceAsset derives a length when none is authored.
 */
#include "engine/animation/Sequence.h"

#include "engine/animation/ComponentCalls.h"
#include "engine/animation/SequencePlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"

#include <algorithm>

namespace engine::animation {

ENGINE_REFLECT(SequenceTrack, "Engine.Animation.SequenceTrack") {
    type.Field("target", &SequenceTrack::target);
}

ENGINE_REFLECT(SequenceRange, "Engine.Animation.SequenceRange") {
    type.Field("start", &SequenceRange::start);
    type.Field("end", &SequenceRange::end);
}

// Naming SequenceTrack as the base ties in the target field, which the derived tracks don't
// register themselves.
ENGINE_REFLECT(ActivationTrack, "Engine.Animation.ActivationTrack", SequenceTrack) {
    type.Field("ranges", &ActivationTrack::ranges);
}

ENGINE_REFLECT(SequenceClip, "Engine.Animation.SequenceClip") {
    type.Field("start", &SequenceClip::start);
    type.Field("clip", &SequenceClip::clip);
    type.Field("speed", &SequenceClip::speed);
}

ENGINE_REFLECT(AnimationTrack, "Engine.Animation.AnimationTrack", SequenceTrack) {
    type.Field("clips", &AnimationTrack::clips);
}

ENGINE_REFLECT(SequenceSignal, "Engine.Animation.SequenceSignal") {
    type.Field("time", &SequenceSignal::time);
    type.Field("operation", &SequenceSignal::operation);
    type.Field("arguments", &SequenceSignal::arguments);
    type.Field("signal", &SequenceSignal::signal);
}

ENGINE_REFLECT(SignalTrack, "Engine.Animation.SignalTrack", SequenceTrack) {
    type.Field("signals", &SignalTrack::signals);
}

ENGINE_REFLECT(SequenceAudioCue, "Engine.Animation.SequenceAudioCue") {
    type.Field("time", &SequenceAudioCue::time);
    type.Field("clip", &SequenceAudioCue::clip);
    type.Field("volume", &SequenceAudioCue::volume);
}

ENGINE_REFLECT(AudioTrack, "Engine.Animation.AudioTrack", SequenceTrack) {
    type.Field("cues", &AudioTrack::cues);
}

ENGINE_REFLECT(SequenceAsset, "Engine.Animation.SequenceAsset") {
    type.Field("duration", &SequenceAsset::duration);
    type.Field("tracks", &SequenceAsset::tracks);
}

namespace {

// Half-open windows let steps join without firing twice: with steps 0 to 1 and 1 to 2, an entry at
// 1 belongs to the second only. includeEnd is for the window that closes a pass, which has no next
// step to pick up its end.
bool Within(double time, double from, double to, bool includeEnd) {
    return time >= from && (time < to || (includeEnd && time <= to));
}

float ClipSpan(const SequenceClip& entry) {
    const AnimationClip* clip = entry.Clip();
    if (!clip) return 0.0f;
    // A 3 second clip at speed 2 takes 1.5 seconds of the timeline. A speed of 0 or less would
    // give no usable quotient, so the clip's plain length stands in.
    return entry.speed > 0.0f ? clip->Length() / entry.speed : clip->Length();
}

} // namespace

double ActivationTrack::End() const {
    double end = 0.0;
    // Takes the largest end, not that of the last element, so ranges may overlap or stand in any
    // order; no ranges give 0.
    for (const SequenceRange& range : ranges)
        end = std::max(end, range.end);
    return end;
}

void ActivationTrack::Evaluate(double time, SceneObject& target, Pose&) const {
    const bool active = std::any_of(ranges.begin(), ranges.end(), [time](const SequenceRange& range) {
        return time >= range.start && time < range.end;
    });
    // Writes only on a change and compares the object's own flag. The end is exclusive, so a range
    // from 0 to 2 has already switched the target off at time 2, and a track without ranges keeps
    // it off.
    if (target.OwnActive() != active) target.SetActive(active);
}

const AnimationClip* SequenceClip::Clip() const {
    DataAsset* asset = clip.Get();
    return asset ? asset->As<AnimationClip>() : nullptr;
}

double AnimationTrack::End() const {
    double end = 0.0;
    for (const SequenceClip& entry : clips)
        end = std::max(end, entry.start + ClipSpan(entry));
    return end;
}

void AnimationTrack::Evaluate(double time, SceneObject& target, Pose& scratch) const {
    const SequenceClip* latest = nullptr;
    // Entries needn't be sorted. One whose clip is missing is passed over, so the earlier clip
    // carries on, and on equal starts the later entry in the list wins.
    for (const SequenceClip& entry : clips)
        if (entry.start <= time && entry.Clip() && (!latest || entry.start >= latest->start)) latest = &entry;
    // Before the first clip starts the target keeps whatever pose it has.
    if (!latest) return;
    // An entry that starts at 2 with speed 0.5 is sampled at 1.5 when the time is 5. A negative
    // speed counts as 0 and holds the clip's start.
    const float local = static_cast<float>(time - latest->start) * std::max(latest->speed, 0.0f);
    // The player hands the same scratch pose to one track after another, so an earlier track's
    // values have to go first.
    scratch.clear();
    SampleClip(*latest->Clip(), local, target, scratch);
    ApplyPose(scratch);
}

double SignalTrack::End() const {
    double end = 0.0;
    for (const SequenceSignal& signal : signals)
        end = std::max(end, signal.time);
    return end;
}

void SignalTrack::CollectMarkers(double from, double to, bool includeEnd,
                                 std::vector<SequenceMarker>& out) const {
    // The marker stores a position in the list, so signals must not be reordered or removed
    // between collecting and firing.
    for (std::size_t i = 0; i < signals.size(); ++i)
        if (Within(signals[i].time, from, to, includeEnd)) out.push_back({signals[i].time, this, i});
}

// The index must come from this track's CollectMarkers, as it isn't checked. The operation runs
// before the reactions, and a missing target skips only the operation: the named signal is still
// raised.
void SignalTrack::Fire(std::size_t index, SequencePlayer& player, SceneObject* target) const {
    const SequenceSignal& signal = signals[index];
    if (!signal.operation.empty() && target)
        CallOnComponents(*target, signal.operation, signal.arguments, &player.Owner(), "Sequence signal");
    if (!signal.signal.empty()) player.RaiseSignal(signal.signal);
}

double AudioTrack::End() const {
    double end = 0.0;
    // Counts when a cue starts, not how long its sound lasts, so a derived duration can end just
    // as the last sound begins.
    for (const SequenceAudioCue& cue : cues)
        end = std::max(end, cue.time);
    return end;
}

void AudioTrack::CollectMarkers(double from, double to, bool includeEnd,
                                std::vector<SequenceMarker>& out) const {
    for (std::size_t i = 0; i < cues.size(); ++i)
        if (Within(cues[i].time, from, to, includeEnd)) out.push_back({cues[i].time, this, i});
}

void AudioTrack::Fire(std::size_t index, SequencePlayer& player, SceneObject* target) const {
    // With no hook installed the cue passes silently; an installed hook has to expect a null
    // target.
    if (const auto& hook = SequencePlayer::GetAudioHook()) hook(player, target, cues[index]);
}

double SequenceAsset::Duration() const {
    // An authored duration wins even when tracks run longer. Otherwise tracks that end at 4 and
    // 6.5 give 6.5, and empty track slots are skipped.
    if (duration > 0.0) return duration;
    double end = 0.0;
    for (const auto& track : tracks)
        if (track) end = std::max(end, track->End());
    return end;
}

} // namespace engine::animation
