#pragma once
// The real platform: an SDL2 window with an OpenGL 3.3 core context and the GL device drawing
// into it, real frame times from the steady clock, v-sync or a frame limiter (as the last drawn
// frame asks), and the frame's raw SDL events kept for the input system.

#include "engine/backend/sdl/GlApi.h"
#include "engine/backend/sdl/GlDevice.h"
#include "engine/core/Backend.h"

#include <SDL.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct WindowSettings {
    int width = 540; // half of the 1080×1920 portrait reference
    int height = 960;
    std::string title = "Cave Paws";
};

class SdlBackend final : public Backend {
public:
    // Opens the window, its context and the GL device; null with one line in `error` when there
    // is no display or the GL implementation cannot give a 3.3 core context.
    static std::unique_ptr<SdlBackend> Open(const WindowSettings& settings, std::string& error);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    bool PollEvents(World& world) override;
    double FrameSeconds() override;
    // Swaps the window's buffers, then waits out the rest of the frame when the limiter is on.
    void Present(World& world) override;
    bool Headless() const override { return false; }

    // Polls events without a world (tests); false once the window was closed.
    bool Poll();
    // Every SDL event polled at the start of this frame, in order; replaced at the next poll.
    const std::vector<SDL_Event>& Events() const { return _events; }
    // The window.
    SDL_Window* Window() const { return _window; }
    // The GL entry points of the window's context.
    const gl::GlApi& Gl() const { return _gl; }
    // The device drawing into the window.
    gl::GlDevice& Device() { return *_device; }
    // The window's drawable size in pixels.
    int DrawableWidth() const;
    int DrawableHeight() const;

    // Swaps every `count` refreshes (0: v-sync off); false (and v-sync off) when the platform
    // cannot. A drawn frame asking for another count replaces it.
    bool SetVSyncCount(int count);
    int VSyncCount() const { return _vsyncCount; }
    // The limiter's frame rate while v-sync is off; 0 or less removes the limit. A drawn frame
    // asking for another rate replaces it.
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }
    int TargetFrameRate() const { return _targetFrameRate; }

private:
    SdlBackend() = default;
    // Takes over the last drawn frame's v-sync count and frame rate when they changed.
    void FollowFrame();

    SDL_Window* _window = nullptr;
    SDL_GLContext _context = nullptr;
    gl::GlApi _gl;
    std::unique_ptr<gl::GlDevice> _device;
    std::vector<SDL_Event> _events;
    bool _closed = false;
    int _vsyncCount = 0;
    int _targetFrameRate = 0;
    int _frameVSync = -1; // the frame's values last taken over
    int _frameRate = -2;
    std::chrono::steady_clock::time_point _frameStart;
    std::chrono::steady_clock::time_point _nextFrameDue;
    bool _started = false;
};

} // namespace engine
