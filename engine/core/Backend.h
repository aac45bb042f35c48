#pragma once
// What the frame loop needs from a platform: events, the length of a frame, presenting.

namespace engine {

class World;

class Backend {
public:
    virtual ~Backend() = default;
    // Polls platform events; false when the platform asks to quit (window closed).
    virtual bool PollEvents(World& world) = 0;
    // Real seconds since the previous frame began.
    virtual double FrameSeconds() = 0;
    // Shows the frame that was drawn.
    virtual void Present(World&) {}
    // True for the backend without a window or an audio device.
    virtual bool Headless() const = 0;
};

} // namespace engine
