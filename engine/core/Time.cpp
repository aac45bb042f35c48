/*
 * Forwards clock reads, and the one write of the scale, to the TimeState of whichever world is
 * current at the call; nothing is stored here.
 */
#include "engine/core/Time.h"

#include "engine/core/World.h"

#include <algorithm>

namespace engine {

float Time::FrameTime() {
    const TimeState& t = World::Current().Time();
    // Inside a physics step the frame's length is the fixed step.
    return t.inPhysicsStep ? t.fixedStep : t.frameTime;
}
float Time::UnscaledFrameTime() { return World::Current().Time().unscaledFrameTime; }
float Time::Scale() { return World::Current().Time().timeScale; }
// Zero comes first so that NaN also ends as 0: std::max keeps its first argument when the
// comparison is false.
void Time::SetScale(float scale) { World::Current().Time().timeScale = std::max(0.0f, scale); }
float Time::FixedStep() { return World::Current().Time().fixedStep; }
double Time::SinceStart() { return World::Current().Time().scaledSinceStart; }
double Time::RealSinceStart() { return World::Current().Time().realSinceStart; }
std::uint64_t Time::FrameCount() { return World::Current().Time().frameCount; }

} // namespace engine
