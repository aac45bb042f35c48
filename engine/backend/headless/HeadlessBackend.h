#pragma once
// No window and no device: every frame lasts a fixed time, and the real clock is virtual,
// so tests, CI and `--headless` runs are deterministic.

#include "engine/core/Backend.h"

namespace engine {

class HeadlessBackend : public Backend {
public:
    // A backend whose frames last frameSeconds of real time each.
    explicit HeadlessBackend(double frameSeconds = 1.0 / 60.0) : _frameSeconds(frameSeconds) {}
    bool PollEvents(World&) override { return true; }
    double FrameSeconds() override { return _frameSeconds; }
    bool Headless() const override { return true; }
    // Changes the length of the following frames.
    void SetFrameSeconds(double seconds) { _frameSeconds = seconds; }

private:
    double _frameSeconds;
};

} // namespace engine
