#pragma once
// The screen seam over an SDL window: the display's modes, and resolution changes in the four
// screen modes.

#include "engine/render/ScreenBackend.h"

#include <SDL.h>

namespace engine {

class SdlScreen final : public render::ScreenBackend {
public:
    // Works on this window, which must outlive it.
    explicit SdlScreen(SDL_Window* window) : _window(window) {}

    render::ScreenResolution CurrentResolution() const override;
    // The display's modes as SDL lists them (largest first), each size and rate once.
    std::vector<render::ScreenResolution> SupportedResolutions() const override;
    bool Apply(const render::ScreenRequest& request, std::string& error) override;
    render::ScreenMode CurrentMode() const override { return _mode; }
    int PixelWidth() const override;
    int PixelHeight() const override;

private:
    int Display() const;

    SDL_Window* _window;
    render::ScreenMode _mode = render::ScreenMode::Windowed;
};

} // namespace engine
