#pragma once
// The arithmetic that turns a source's settings and place into the two channel gains the
// software mixer applies. Pure functions, so the numbers can be pinned without a world.

#include "engine/math/Curve.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine::audio {

// How a positional source fades with distance; content writes the integer.
enum class RolloffMode {
    Logarithmic = 0, // minDistance / distance
    Linear = 1,      // 1 at minDistance down to 0 at maxDistance
    Custom = 2,      // the source's rolloff curve, whose horizontal axis is the distance in world units
};

// Left and right channel factors.
struct StereoGain {
    float left = 1.0f;
    float right = 1.0f;
};

// Where the sound is heard from.
struct ListenerPose {
    Vector3 position;
    Quaternion rotation = Quaternion::Identity;
};

// The fall-off factor at a distance, in [0, 1]. The distance is first held inside
// [minDistance, maxDistance], so nothing gets louder than at minDistance and the factor at
// maxDistance holds beyond it. A custom curve without keys does not fade.
float RolloffGain(RolloffMode mode, const Curve& curve, float minDistance, float maxDistance, float distance);

// Balance for pan in [-1, 1]: the far side is turned down linearly, the near side stays whole,
// so a centred sound plays at full gain on both channels.
StereoGain PanGains(float pan);

// Where a sound sits for the listener: -1 fully left, 1 fully right, 0 ahead, behind or on top.
float DirectionPan(const ListenerPose& listener, const Vector3& sourcePosition);

} // namespace engine::audio
