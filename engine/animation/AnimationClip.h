#pragma once
// An animation clip as content describes it: curves on the transforms, blend shapes and
// material floats of an object and its children, and events that call named operations.
// Clips are data records ({"$type": "Engine.Animation.AnimationClip", ...}), loaded by address.
//
// A curve names its object by a path of child names below the animated object ("Body/Head";
// empty for the object itself) and its property:
//   "position.x|y|z"  local position
//   "euler.x|y|z"     local rotation in Euler degrees
//   "scale.x|y|z"     local scale
//   "blendShape"      weight (percent) of blend shape `index` of the object's blend-shape renderer
//   "material"        float `name` of material `index` of the object's renderer (its own copy)

#include "engine/math/Curve.h"
#include "engine/toolkit/CallOperationAction.h"

#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

namespace engine::animation {

// What a curve drives.
enum class ChannelKind {
    PositionX,
    PositionY,
    PositionZ,
    EulerX,
    EulerY,
    EulerZ,
    ScaleX,
    ScaleY,
    ScaleZ,
    BlendShape,
    MaterialFloat,
    Unknown,
};

// One animated property (editor-set).
struct AnimationCurveBinding {
    std::string path;     // child names below the animated object, '/'-separated; empty: itself
    std::string property; // see the list at the top of this file
    int index = 0;        // blend-shape index, or material slot
    std::string name;     // material property name ("_GlitchIntensity")
    Curve curve;          // value over clip seconds
};

// An operation called on the animated object's components when the playhead passes `time`.
struct AnimationEvent {
    float time = 0.0f;
    std::string operation;
    std::vector<toolkit::OperationArgument> arguments; // at most three; no object references in clips
};

// A clip: a length in seconds, curves and events.
class AnimationClip {
public:
    // Seconds; 0 or less: the time of the last key or event.
    float length = 0.0f;
    std::vector<AnimationCurveBinding> curves;
    std::vector<AnimationEvent> events;

    // The clip's length in seconds (never negative).
    float Length() const;
    // The kind a property text names; Unknown for anything else.
    static ChannelKind ParseProperty(const std::string& property);
    // The kind of each curve, in curve order; parsed once, an unknown property logged once.
    const std::vector<ChannelKind>& CurveKinds() const;

private:
    mutable std::vector<ChannelKind> _kinds;
};

// One sampled value, addressed to its object.
struct PoseValue {
    SceneObject* target = nullptr;
    ChannelKind kind = ChannelKind::Unknown;
    int index = 0;
    const std::string* name = nullptr; // material property name; lives in the clip
    float value = 0.0f;
};

// Sampled values of one or more clips for one frame (kept from frame to frame to reuse its storage).
using Pose = std::vector<PoseValue>;

// Appends the clip's values at clipTime (seconds, clamped to the clip) for the objects below
// root; curves whose object or property does not exist are skipped.
void SampleClip(const AnimationClip& clip, float clipTime, SceneObject& root, Pose& out);
// Linear blend: values of `from` and `to` mixed by weight (0: from, 1: to) into out. A property
// only one side animates is mixed with its value from `held`, where its current value is put
// the first time it is seen; clear `held` when a new blend begins.
void BlendPoses(const Pose& from, const Pose& to, float weight, Pose& held, Pose& out);
// Writes every value of the pose to its object.
void ApplyPose(const Pose& pose);
// The property's value as it stands now on its object.
float CurrentValue(const PoseValue& channel);

} // namespace engine::animation
