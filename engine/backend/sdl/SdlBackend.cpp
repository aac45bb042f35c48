#include "engine/backend/sdl/SdlBackend.h"

#include "engine/backend/sdl/SdlInputEvents.h"
#include "engine/input/InputSystem.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <thread>

// Mesa and the X libraries keep a few allocations for the life of the process; without this the
// sanitizer build would fail every test that opens a window.
#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>

#include <string_view>
#include <vector>

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libGLX_mesa.so\nleak:libGLX.so\nleak:libGL.so\nleak:_dri.so\nleak:libgallium\n"
           "leak:libLLVM\nleak:libX11.so\nleak:libxcb.so\nleak:libSDL2\nleak:libdbus-1.so\n";
}

namespace {

// The driver's libraries are unloaded with the context, and a leak report can then no longer say
// where an allocation came from, so no suppression matches; pinned, they stay until exit.
void PinDriverLibraries() {
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* out) {
            const std::string_view name = info->dlpi_name ? info->dlpi_name : "";
            for (std::string_view part : {"_dri.so", "libGLX_mesa", "libgallium", "libLLVM", "libEGL_mesa"})
                if (name.find(part) != std::string_view::npos) {
                    static_cast<std::vector<std::string>*>(out)->emplace_back(name);
                    break;
                }
            return 0;
        },
        &names);
    for (const std::string& name : names)
        dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

} // namespace
#define CAVE_PAWS_PIN_DRIVER_LIBRARIES() PinDriverLibraries()
#else
#define CAVE_PAWS_PIN_DRIVER_LIBRARIES()
#endif

namespace engine {

namespace {

void* Resolve(const char* name) {
    return SDL_GL_GetProcAddress(name);
}

std::string SdlError() {
    const char* text = SDL_GetError();
    return text && *text ? text : "no reason given";
}

// Starts SDL's video on a real display; false with the one line to show otherwise.
bool StartVideo(std::string& error) {
    const std::string advice = "; run with --headless to play without one";
    // Without a display SDL would probe every driver it knows, and some print their own
    // complaints; the line below says it better. Naming a driver lets SDL try it anyway.
    if (!SDL_getenv("SDL_VIDEODRIVER") && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) {
        error = "no display: cannot open a window (no X11 or Wayland display is set)" + advice;
        return false;
    }
    // A busy X server now and then turns a connection away; SDL then falls back to a driver that
    // draws nowhere, which only someone who asked for it by name gets.
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (attempt > 0) SDL_Delay(50);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error = "no display: cannot open a window (" + SdlError() + ")" + advice;
            return false;
        }
        const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        if ((driver != "offscreen" && driver != "dummy") || (asked && driver == asked)) return true;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    error = "no display: cannot open a window (the display " +
            std::string(SDL_getenv("DISPLAY") ? SDL_getenv("DISPLAY") : "") + " refused SDL)" + advice;
    return false;
}

} // namespace

std::unique_ptr<SdlBackend> SdlBackend::Open(const WindowSettings& settings, std::string& error) {
    if (!StartVideo(error)) return nullptr;
    std::unique_ptr<SdlBackend> backend(new SdlBackend());
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // Depth and multisampling live in the off-screen target; the window only receives the picture.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);

    const int width = settings.width > 0 ? settings.width : 540;
    const int height = settings.height > 0 ? settings.height : 960;
    backend->_window =
        SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                         height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!backend->_window) {
        error = "cannot open a window (" + SdlError() + ")";
        return nullptr;
    }
    backend->_context = SDL_GL_CreateContext(backend->_window);
    if (!backend->_context) {
        error = "cannot get an OpenGL 3.3 core context (" + SdlError() + ")";
        return nullptr;
    }
    std::string missing;
    if (!backend->_gl.Load(Resolve, missing)) {
        error = "the OpenGL implementation lacks " + missing;
        return nullptr;
    }
    auto text = [&](GLenum name) {
        const GLubyte* value = backend->_gl.GetString(name);
        return value ? std::string(reinterpret_cast<const char*>(value)) : std::string("?");
    };
    Log::Info("OpenGL " + text(GL_VERSION) + " (" + text(GL_RENDERER) + ")");

    backend->_device = gl::GlDevice::Create(backend->_gl, error);
    if (!backend->_device) return nullptr;
    CAVE_PAWS_PIN_DRIVER_LIBRARIES();
    backend->FollowFrame();
    return backend;
}

SdlBackend::~SdlBackend() {
    // The device's GL objects go while their context is still current.
    _device.reset();
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlBackend::Poll() {
    _events.clear();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        _events.push_back(event);
        if (event.type == SDL_QUIT) _closed = true;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE &&
            event.window.windowID == SDL_GetWindowID(_window))
            _closed = true;
    }
    return !_closed;
}

bool SdlBackend::PollEvents(World&) {
    const bool open = Poll();
    // The input system reads this frame's events in its own turn of step 1, which follows.
    if (auto* input = input::InputSystem::Current()) {
        int width = 0, height = 0;
        SDL_GetWindowSize(_window, &width, &height);
        for (const SDL_Event& event : _events)
            if (auto translated = TranslateSdlInputEvent(event, width, height)) input->Queue(std::move(*translated));
        SDL_SetRelativeMouseMode(input->CursorLocked() ? SDL_TRUE : SDL_FALSE);
        SDL_ShowCursor(input->CursorVisible() ? SDL_ENABLE : SDL_DISABLE);
    }
    return open;
}

void SdlBackend::FollowFrame() {
    if (_device->RequestedVSyncCount() != _frameVSync) {
        _frameVSync = _device->RequestedVSyncCount();
        SetVSyncCount(_frameVSync);
    }
    if (_device->RequestedFrameRate() != _frameRate) {
        _frameRate = _device->RequestedFrameRate();
        _targetFrameRate = _frameRate;
    }
}

double SdlBackend::FrameSeconds() {
    const auto now = std::chrono::steady_clock::now();
    if (!_started) {
        // The first frame has no previous one; it counts as one nominal frame.
        _started = true;
        _frameStart = now;
        _nextFrameDue = now;
        return 1.0 / (_targetFrameRate > 0 ? _targetFrameRate : 60);
    }
    const double seconds = std::chrono::duration<double>(now - _frameStart).count();
    _frameStart = now;
    return seconds;
}

void SdlBackend::Present(World&) {
    FollowFrame();
    SDL_GL_SwapWindow(_window);
    if (_vsyncCount > 0 || _targetFrameRate <= 0) return;
    const auto period = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(1.0 / _targetFrameRate));
    const auto now = std::chrono::steady_clock::now();
    _nextFrameDue += period;
    // A frame that ran late starts a new schedule instead of rushing the next ones.
    if (_nextFrameDue < now)
        _nextFrameDue = now;
    else
        std::this_thread::sleep_until(_nextFrameDue);
}

int SdlBackend::DrawableWidth() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(_window, &w, &h);
    return w;
}

int SdlBackend::DrawableHeight() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(_window, &w, &h);
    return h;
}

bool SdlBackend::SetVSyncCount(int count) {
    count = std::max(0, count);
    if (SDL_GL_SetSwapInterval(count) != 0) {
        Log::Warning("V-sync every " + std::to_string(count) + " refreshes is not available (" + SdlError() +
                     "); the frame limiter paces frames");
        SDL_GL_SetSwapInterval(0);
        _vsyncCount = 0;
        return false;
    }
    _vsyncCount = count;
    return true;
}

} // namespace engine
