#pragma once
// What the scene hands the drawing device each frame: the camera, the light, fog, the items to
// draw, the post-processing settings and the UI drawn over the finished picture. Built on the
// main thread by the renderer system from the world; the device (GL, or none when headless) only
// reads it.

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/OverlayBatch.h"

#include <glm/mat4x4.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine::render {

class Mesh;
class Material;

// One submesh drawn with one material.
struct DrawItem {
    const Mesh* mesh = nullptr;
    int submesh = 0;
    const Material* material = nullptr;
    glm::mat4 model{1.0f};
    bool outlined = false; // drawn again as an outline ("_OutlineColor", "_OutlineWidth")
};

struct CameraView {
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    Vector3 position;
    Color clearColor{0.1f, 0.1f, 0.12f, 1.0f};
    float nearPlane = 0.1f;
    float farPlane = 500.0f;
};

struct LightData {
    Vector3 direction{0.0f, -1.0f, 0.0f}; // towards which the light shines
    Color color = Color::White;
    float intensity = 1.0f;
};

struct FogData {
    bool enabled = false;
    Color color{0.5f, 0.5f, 0.55f, 1.0f};
    float start = 10.0f;
    float end = 60.0f;
};

struct PostData {
    float postExposure = 0.0f; // stops; 0 leaves the picture as it is
    bool depthOfField = false;
    float focusDistance = 10.0f;
    float blurStrength = 1.0f;
    const Material* glitchView = nullptr;   // the view's glitch material, or none
    const Material* glitchGlobal = nullptr; // the global glitch material, or none
};

struct RenderFrame {
    bool hasCamera = false;
    CameraView camera;
    LightData light;
    Color ambient{0.35f, 0.35f, 0.4f, 1.0f};
    FogData fog;
    std::vector<DrawItem> opaque;
    std::vector<DrawItem> transparent; // drawn after the opaque ones, back to front
    PostData post;
    // The UI, in window pixels, drawn after post-processing.
    OverlayBatch overlay;
    int width = 540; // the window's pixels
    int height = 960;
    float renderScale = 1.0f;       // the off-screen target is width×height scaled by this
    int msaaSamples = 1;            // requested; the device clamps to what it offers
    float bufferWidthScale = 1.0f;  // dynamic resolution: the target shrinks further by these
    float bufferHeightScale = 1.0f; // (1 unless the camera allows it)
    int vSyncCount = 1;             // swap interval: 0 off, 1 every refresh
    int targetFrameRate = -1;       // the frame limiter's rate while v-sync is off; -1 for none
};

// An RGB24 image whose first row is the bottom row of the picture.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;
};

// Draws frames; the GL device in the window, or nothing when headless.
class RenderDevice {
public:
    virtual ~RenderDevice() = default;
    // Draws a frame into the window's back buffer.
    virtual void Render(const RenderFrame& frame) = 0;
    // The last finished frame, RGB24 from the lower-left corner (blank when headless).
    virtual Image ReadBack() = 0;
    // The most multisampling samples the device offers.
    virtual int MaxSamples() const = 0;
    // False for a device that draws nothing: its frames come without draw lists, particle meshes
    // or UI overlay, which would be built for no one.
    virtual bool WantsDrawLists() const { return true; }
};

} // namespace engine::render
