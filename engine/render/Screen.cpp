/*
 * Validates resolution requests and passes them to the backend in use, and supplies the headless
 * backend that stands in when no other is installed. SetResolution with an enum mode goes through
 * the integer overload, so both share the same checks. Refusals come back from the backend as
 * false and leave here as exceptions.
 */
#include "engine/render/Screen.h"

#include <stdexcept>
#include <string>

namespace engine::render {

namespace {

constexpr ScreenResolution HeadlessDisplay{540, 960, {60, 1}};

} // namespace

ScreenResolution HeadlessScreenBackend::CurrentResolution() const {
    // Only exclusive full screen changes the display's own mode; a window leaves it alone.
    if (_mode == ScreenMode::ExclusiveFullScreen) return {_width, _height, _refreshRate};
    return HeadlessDisplay;
}

std::vector<ScreenResolution> HeadlessScreenBackend::SupportedResolutions() const {
    return {HeadlessDisplay};
}

bool HeadlessScreenBackend::Apply(const ScreenRequest& request, std::string&) {
    _width = request.width;
    _height = request.height;
    _mode = request.mode;
    _refreshRate = request.refreshRate;
    return true;
}

Screen& Screen::Current() {
    static Screen screen;
    return screen;
}

// The fallback is this object's own member, so the pointer may lead into the object itself; a
// copied pointer would still lead to the first one.
Screen::Screen(ScreenBackend* backend) : _backend(backend ? backend : &_headless) {}

void Screen::UseBackend(ScreenBackend* backend) {
    _backend = backend ? backend : &_headless;
}

void Screen::SetResolution(int width, int height, ScreenMode mode, RefreshRatio refreshRate) {
    SetResolution(width, height, static_cast<int>(mode), refreshRate);
}

// Both checks run before the backend is called, so a bad size or mode changes nothing. The refresh
// rate is passed on as given.
void Screen::SetResolution(int width, int height, int mode, RefreshRatio refreshRate) {
    if (width < 1 || height < 1)
        throw std::invalid_argument("Screen: resolution " + std::to_string(width) + "x" +
                                    std::to_string(height) + " is not a size");
    if (mode < static_cast<int>(ScreenMode::ExclusiveFullScreen) ||
        mode > static_cast<int>(ScreenMode::Windowed))
        throw std::invalid_argument("Screen: mode " + std::to_string(mode) + " is not one of 0..3");
    // The backend's own reason wins; the general text with the size is used when it leaves the
    // reason empty.
    std::string error;
    if (!_backend->Apply({width, height, static_cast<ScreenMode>(mode), refreshRate}, error))
        throw std::runtime_error(error.empty() ? "Screen: the display refused " + std::to_string(width) +
                                                     "x" + std::to_string(height)
                                               : error);
}

} // namespace engine::render
