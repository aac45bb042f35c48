#pragma once
// The screen as the game sees it: the display's current and supported modes, the window's size
// in pixels, and changes of resolution, full-screen mode and refresh rate. It works through a
// ScreenBackend: the window's when there is one, a fixed 540×960 60 Hz display otherwise.

#include "engine/render/ScreenBackend.h"

#include <string>
#include <vector>

namespace engine::render {

class Screen {
public:
    // The process's screen (headless until a window installs its backend).
    static Screen& Current();

    // A screen over `backend` (not owned); null uses a headless display of its own.
    explicit Screen(ScreenBackend* backend = nullptr);
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    // Works through `backend` from now on (not owned: keep it alive, or install null before it
    // goes); null returns to the headless display.
    void UseBackend(ScreenBackend* backend);
    // The backend in use.
    ScreenBackend& Backend() const { return *_backend; }

    // The display's current mode.
    ScreenResolution CurrentResolution() const { return _backend->CurrentResolution(); }
    // The modes the display offers (may be empty).
    std::vector<ScreenResolution> SupportedResolutions() const { return _backend->SupportedResolutions(); }
    // Changes size, mode and refresh rate; throws std::invalid_argument for a size below 1 or a
    // mode outside 0..3 (the backend is not asked), std::runtime_error with the backend's reason
    // when it refuses.
    void SetResolution(int width, int height, ScreenMode mode, RefreshRatio refreshRate = {});
    // The same with the mode as content and settings files store it (0..3).
    void SetResolution(int width, int height, int mode, RefreshRatio refreshRate = {});
    // The window's mode now.
    ScreenMode Mode() const { return _backend->CurrentMode(); }
    // The window's drawable width and height in pixels.
    int Width() const { return _backend->PixelWidth(); }
    int Height() const { return _backend->PixelHeight(); }

private:
    HeadlessScreenBackend _headless;
    ScreenBackend* _backend;
};

} // namespace engine::render
