#pragma once
// A window shared by the GL tests of one suite, quads in clip space and pixel access. Without a
// display every GL test skips; with one, a window that does not open fails every GL test, so a
// broken GL set-up under `make test` cannot pass as a run of skips.

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderFrame.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace engine::gltest {

using Rgb = std::array<int, 3>;

// Opens a window for the suite and closes it after, so suites do not depend on each other's order.
class WindowSuite : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        _why.clear();
        _noDisplay = !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY");
        if (!_noDisplay) _backend = SdlBackend::Open({96, 64, "GL test"}, _why);
    }
    static void TearDownTestSuite() { _backend.reset(); }
    void SetUp() override {
        if (_noDisplay) GTEST_SKIP() << "no display (run under xvfb-run)";
        if (!_backend) FAIL() << "a display is set but the GL window did not open: " << _why;
    }
    static SdlBackend& Window() { return *_backend; }
    static gl::GlDevice& Device() { return _backend->Device(); }

private:
    static inline std::unique_ptr<SdlBackend> _backend;
    static inline std::string _why;
    static inline bool _noDisplay = false;
};

// Two clockwise triangles covering x0..x1, y0..y1 at depth z, facing -Z (towards an identity camera).
inline std::shared_ptr<render::Mesh> Quad(float x0, float y0, float x1, float y1, float z = 0.0f) {
    auto mesh = std::make_shared<render::Mesh>("Quad");
    mesh->SetVertices({{x0, y0, z}, {x0, y1, z}, {x1, y1, z}, {x1, y0, z}});
    mesh->SetNormals({{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}});
    mesh->SetUVs({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    mesh->SetSubmeshCount(1);
    mesh->SetTriangles(0, {0, 1, 2, 0, 2, 3});
    return mesh;
}

// A frame of the given size looking through identity matrices: clip space is world space.
inline render::RenderFrame ClipSpaceFrame(int width, int height, const Color& clear = Color::Blue) {
    render::RenderFrame frame;
    frame.hasCamera = true;
    frame.camera.clearColor = clear;
    frame.camera.position = {0.0f, 0.0f, -1.0f};
    frame.width = width;
    frame.height = height;
    return frame;
}

inline render::Material Unlit(const Color& color) {
    render::Material material("Unlit");
    material.SetColor("_Color", color);
    return material;
}

// The pixel at x, y counted from the lower-left corner.
inline Rgb Pixel(const render::Image& image, int x, int y) {
    const std::size_t at =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) *
        3;
    return {image.rgb[at], image.rgb[at + 1], image.rgb[at + 2]};
}

// A channel value as the 8-bit picture stores it.
inline int Byte(float value) {
    return static_cast<int>(value * 255.0f + 0.5f);
}

// True when every channel lies within `slack` of the expected one.
inline ::testing::AssertionResult Near(const Rgb& actual, const Rgb& expected, int slack = 2) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(actual[i] - expected[i]) > slack)
            return ::testing::AssertionFailure()
                   << "got (" << actual[0] << ", " << actual[1] << ", " << actual[2] << "), expected ("
                   << expected[0] << ", " << expected[1] << ", " << expected[2] << ")";
    return ::testing::AssertionSuccess();
}

inline const Rgb Red{255, 0, 0};
inline const Rgb Blue{0, 0, 255};

} // namespace engine::gltest
