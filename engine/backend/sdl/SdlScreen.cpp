/*
 * Answers questions about the display a window is on and switches that window between screen
 * modes. The queries ask SDL afresh on each call, so they follow the window when it moves to
 * another display. Apply is the one method that changes anything: it records the new mode only
 * after its checked SDL calls have succeeded, and otherwise returns false with a reason in the
 * error text.
 */
#include "engine/backend/sdl/SdlScreen.h"

#include <algorithm>

namespace engine {

namespace {

// SDL 2 reports whole hertz; 0 means the display did not say.
render::ScreenResolution FromMode(const SDL_DisplayMode& mode) {
    // The rate is a fraction over 1, so 60 Hz becomes 60/1. Clamping comes before the cast because
    // a negative rate would wrap to a huge unsigned value.
    return {mode.w, mode.h, {static_cast<std::uint32_t>(std::max(0, mode.refresh_rate)), 1}};
}

// Call it right after the failing SDL call, since a later SDL failure replaces the message.
std::string SdlError() {
    const char* text = SDL_GetError();
    return text && *text ? text : "no reason given";
}

} // namespace

int SdlScreen::Display() const {
    const int index = SDL_GetWindowDisplayIndex(_window);
    // SDL returns a negative index on failure; the first display then stands in, so callers get an
    // index they can pass on.
    return index < 0 ? 0 : index;
}

render::ScreenResolution SdlScreen::CurrentResolution() const {
    SDL_DisplayMode mode{};
    // If the mode cannot be read, the window's drawable size is reported with a rate of 0/1,
    // meaning unknown.
    if (SDL_GetCurrentDisplayMode(Display(), &mode) != 0) return {PixelWidth(), PixelHeight(), {0, 1}};
    return FromMode(mode);
}

std::vector<render::ScreenResolution> SdlScreen::SupportedResolutions() const {
    std::vector<render::ScreenResolution> out;
    const int display = Display();
    const int count = SDL_GetNumDisplayModes(display);
    // A failed count is negative, so the loop is skipped and the list comes back empty.
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode mode{};
        if (SDL_GetDisplayMode(display, i, &mode) != 0) continue;
        // Modes that differ only in pixel format are one resolution to the player.
        const render::ScreenResolution resolution = FromMode(mode);
        if (std::find(out.begin(), out.end(), resolution) == out.end()) out.push_back(resolution);
    }
    return out;
}

bool SdlScreen::Apply(const render::ScreenRequest& request, std::string& error) {
    if (request.width <= 0 || request.height <= 0) {
        error = "the resolution " + std::to_string(request.width) + "x" + std::to_string(request.height) +
                " is not a size";
        return false;
    }
    using render::ScreenMode;
    switch (request.mode) {
    case ScreenMode::ExclusiveFullScreen: {
        SDL_DisplayMode wanted{};
        wanted.w = request.width;
        wanted.h = request.height;
        // Rounds to whole hertz: 59.94 + 0.5 truncates to 60. A rate of 0 stays 0, which SDL takes
        // as no preference.
        wanted.refresh_rate = static_cast<int>(request.refreshRate.Value() + 0.5);
        SDL_DisplayMode closest{};
        if (!SDL_GetClosestDisplayMode(Display(), &wanted, &closest)) {
            error = "the display has no mode near " + std::to_string(request.width) + "x" +
                    std::to_string(request.height) + " (" + SdlError() + ")";
            return false;
        }
        // The display mode is set first because entering exclusive full screen uses the mode
        // stored on the window.
        if (SDL_SetWindowDisplayMode(_window, &closest) != 0 ||
            SDL_SetWindowFullscreen(_window, SDL_WINDOW_FULLSCREEN) != 0) {
            error = "cannot switch to exclusive full screen (" + SdlError() + ")";
            return false;
        }
        break;
    }
    case ScreenMode::FullScreenWindow:
        if (SDL_SetWindowFullscreen(_window, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
            error = "cannot switch to a full-screen window (" + SdlError() + ")";
            return false;
        }
        break;
    case ScreenMode::MaximizedWindow:
    case ScreenMode::Windowed:
        if (SDL_SetWindowFullscreen(_window, 0) != 0) {
            error = "cannot leave full screen (" + SdlError() + ")";
            return false;
        }
        if (request.mode == ScreenMode::MaximizedWindow) {
            SDL_MaximizeWindow(_window);
        } else {
            // Restoring comes before sizing, so the requested size applies to a normal window and
            // not to a maximized one.
            SDL_RestoreWindow(_window);
            SDL_SetWindowSize(_window, request.width, request.height);
        }
        break;
    default:
        error = "unknown screen mode " + std::to_string(static_cast<int>(request.mode));
        return false;
    }
    // Reached only on success; after a failure CurrentMode() keeps reporting the previous mode.
    _mode = request.mode;
    return true;
}

int SdlScreen::PixelWidth() const {
    int w = 0, h = 0;
    // Drawable size is in pixels and can exceed the window size on high-density displays.
    SDL_GL_GetDrawableSize(_window, &w, &h);
    return w;
}

int SdlScreen::PixelHeight() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(_window, &w, &h);
    return h;
}

} // namespace engine
