#pragma once
// An authored sequence (a timeline) as content describes it in a data record
// ({"$type": "Engine.Animation.SequenceAsset", ...}): a duration and tracks, each naming the
// object it drives by a binding name that the SequencePlayer maps to a scene object (empty: the
// player's own object). Track kinds:
//   ActivationTrack  the target is active while the time lies in one of its ranges [start, end)
//   AnimationTrack   samples a clip on the target: the latest clip started, held on its last frame
//   SignalTrack      at each signal's time calls an operation on the target's components and/or
//                    runs the player's reactions to the signal's name
//   AudioTrack       at each cue's time hands the clip's address to the player's audio hook
// Signals and cues fire once when playback passes their time; Evaluate and SetTime never fire them.

#include "engine/animation/AnimationClip.h"
#include "engine/assets/ContentAssets.h"
#include "engine/toolkit/CallOperationAction.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

namespace engine::animation {

class SequencePlayer;
class SequenceTrack;

// A point on the timeline that fires: which track, and which of its entries.
struct SequenceMarker {
    double time = 0.0;
    const SequenceTrack* track = nullptr;
    std::size_t index = 0;
};

// Base of the track kinds.
class SequenceTrack {
public:
    SequenceTrack() = default;
    virtual ~SequenceTrack() = default;
    SequenceTrack(const SequenceTrack&) = delete;
    SequenceTrack& operator=(const SequenceTrack&) = delete;

    // The binding name of the driven object (editor-set); empty: the player's own object.
    std::string target;

    // The time the track's last entry ends.
    virtual double End() const = 0;
    // Applies the track's state at `time` to its target.
    virtual void Evaluate(double /*time*/, SceneObject& /*target*/, Pose& /*scratch*/) const {}
    // Appends the entries whose time lies in [from, to), or [from, to] when includeEnd.
    virtual void CollectMarkers(double /*from*/, double /*to*/, bool /*includeEnd*/,
                                std::vector<SequenceMarker>& /*out*/) const {}
    // Fires one collected entry; target is null when the binding is missing.
    virtual void Fire(std::size_t /*index*/, SequencePlayer& /*player*/, SceneObject* /*target*/) const {}
};

// A time range of an activation track (editor-set).
struct SequenceRange {
    double start = 0.0;
    double end = 0.0;
};

class ActivationTrack : public SequenceTrack {
public:
    std::vector<SequenceRange> ranges;

    double End() const override;
    void Evaluate(double time, SceneObject& target, Pose& scratch) const override;
};

// A clip placed on an animation track (editor-set).
struct SequenceClip {
    double start = 0.0;
    AssetRef<DataAsset> clip; // an AnimationClip record
    float speed = 1.0f;

    // The clip, or nullptr.
    const AnimationClip* Clip() const;
};

class AnimationTrack : public SequenceTrack {
public:
    std::vector<SequenceClip> clips;

    double End() const override;
    void Evaluate(double time, SceneObject& target, Pose& scratch) const override;
};

// A signal (editor-set): an operation to call on the target's components, a name the player's
// reactions answer to, or both.
struct SequenceSignal {
    double time = 0.0;
    std::string operation;
    std::vector<toolkit::OperationArgument> arguments;
    std::string signal;
};

class SignalTrack : public SequenceTrack {
public:
    std::vector<SequenceSignal> signals;

    double End() const override;
    void CollectMarkers(double from, double to, bool includeEnd,
                        std::vector<SequenceMarker>& out) const override;
    void Fire(std::size_t index, SequencePlayer& player, SceneObject* target) const override;
};

// A sound to start (editor-set): the clip's asset address and its volume.
struct SequenceAudioCue {
    double time = 0.0;
    std::string clip;
    float volume = 1.0f;
};

class AudioTrack : public SequenceTrack {
public:
    std::vector<SequenceAudioCue> cues;

    double End() const override;
    void CollectMarkers(double from, double to, bool includeEnd,
                        std::vector<SequenceMarker>& out) const override;
    void Fire(std::size_t index, SequencePlayer& player, SceneObject* target) const override;
};

class SequenceAsset {
public:
    // Seconds; 0 or less: where the last track ends.
    double duration = 0.0;
    std::vector<std::unique_ptr<SequenceTrack>> tracks;

    // The sequence's length in seconds.
    double Duration() const;
};

} // namespace engine::animation
