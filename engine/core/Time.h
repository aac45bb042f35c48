#pragma once
// The world's clocks, and static read access to the clocks of the world in use.

#include <cstdint>

namespace engine {

// Clock values of one world, updated at the start of every frame.
struct TimeState {
    float frameTime = 0.0f;         // scaled seconds of this frame
    float unscaledFrameTime = 0.0f; // real seconds of this frame
    float timeScale = 1.0f;         // 0 pauses every scaled clock
    float fixedStep = 0.02f;        // seconds of one physics step
    double scaledSinceStart = 0.0;
    double realSinceStart = 0.0;
    std::uint64_t frameCount = 0;
    bool inPhysicsStep = false;
};

// Read access to the clocks of the world in use.
class Time {
public:
    // Scaled seconds of this frame (0 while paused); the fixed step inside a physics step.
    static float FrameTime();
    // Real seconds of this frame.
    static float UnscaledFrameTime();
    // The time scale.
    static float Scale();
    // Sets the time scale (0 pauses; negative values are taken as 0).
    static void SetScale(float scale);
    // Seconds of one physics step.
    static float FixedStep();
    // Scaled seconds since start.
    static double SinceStart();
    // Real seconds since start.
    static double RealSinceStart();
    // Frames started so far.
    static std::uint64_t FrameCount();
};

} // namespace engine
