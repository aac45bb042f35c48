#pragma once
// The seam between the Screen service and whatever owns the window: the SDL window in a real
// run, a single fixed display mode when headless, a fake in tests.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::render {

// A refresh rate as a ratio, so 59.94 Hz displays keep their exact rate.
struct RefreshRatio {
    std::uint32_t numerator = 60;
    std::uint32_t denominator = 1;
    // The rate in hertz (0 for a zero denominator).
    double Value() const { return denominator == 0 ? 0.0 : static_cast<double>(numerator) / denominator; }
    bool operator==(const RefreshRatio&) const = default;
};

// How the window covers the display; the numbers are what settings files store.
enum class ScreenMode : int {
    ExclusiveFullScreen = 0,
    FullScreenWindow = 1,
    MaximizedWindow = 2,
    Windowed = 3,
};

// One display mode: pixels and refresh rate.
struct ScreenResolution {
    int width = 0;
    int height = 0;
    RefreshRatio refreshRate;
    bool operator==(const ScreenResolution&) const = default;
};

// A change of the window's size, mode and (for exclusive full screen) the display's rate.
struct ScreenRequest {
    int width = 0;
    int height = 0;
    ScreenMode mode = ScreenMode::Windowed;
    RefreshRatio refreshRate;
};

// Implemented by the window's owner; every call happens on the main thread.
class ScreenBackend {
public:
    virtual ~ScreenBackend() = default;
    // The display's current mode (for a window, the desktop's mode).
    virtual ScreenResolution CurrentResolution() const = 0;
    // Every mode the display offers, in the backend's order; may be empty.
    virtual std::vector<ScreenResolution> SupportedResolutions() const = 0;
    // Applies a request; false with a reason in `error` when the platform refused it.
    virtual bool Apply(const ScreenRequest& request, std::string& error) = 0;
    // The mode the window is in now.
    virtual ScreenMode CurrentMode() const = 0;
    // The window's drawable size in pixels.
    virtual int PixelWidth() const = 0;
    virtual int PixelHeight() const = 0;
};

// No window: one 540×960 60 Hz mode; requests are accepted and change the reported size.
class HeadlessScreenBackend final : public ScreenBackend {
public:
    ScreenResolution CurrentResolution() const override;
    std::vector<ScreenResolution> SupportedResolutions() const override;
    bool Apply(const ScreenRequest& request, std::string& error) override;
    ScreenMode CurrentMode() const override { return _mode; }
    int PixelWidth() const override { return _width; }
    int PixelHeight() const override { return _height; }

private:
    int _width = 540;
    int _height = 960;
    ScreenMode _mode = ScreenMode::Windowed;
    RefreshRatio _refreshRate;
};

} // namespace engine::render
