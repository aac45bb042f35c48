#pragma once
// Step 6 of the frame: gathers what the world shows into a RenderFrame (the drawing camera, the
// first directional light, the scene lighting, the submeshes of every running renderer the camera
// can see (CameraSight) with their materials, the strongest post-processing volume, the glitch
// materials, the render settings) and hands it to a device. The UI's overlay comes from a source
// called last, with the window's size in pixels. It reads the running components from
// RenderLists, never the scene tree, and a device that draws nothing (headless) gets the frame
// without draw lists, particle meshes or overlay. The frame's vectors are kept from frame to
// frame, so a steady scene allocates nothing.

#include "engine/core/World.h"
#include "engine/render/FrameCapture.h"
#include "engine/render/HeadlessRenderDevice.h"
#include "engine/render/RenderFrame.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine::render {

class Camera;
class PostProcessVolume;
class RenderSettings;
class Screen;

class RenderSystem : public WorldSystem {
public:
    // Draws with `device` (not owned; null: a headless device of its own), with the given settings
    // and screen (null: the process's).
    explicit RenderSystem(RenderDevice* device = nullptr, RenderSettings* settings = nullptr,
                          Screen* screen = nullptr);

    // Draws with another device from the next frame on (null: the headless one).
    void SetDevice(RenderDevice* device);
    // The device in use.
    RenderDevice& Device() const { return *_device; }

    // Fills the frame's overlay (handed over empty) with the window's width and height in pixels.
    using OverlaySource = std::function<void(OverlayBatch& overlay, int width, int height)>;
    // Calls `source` at the end of every frame built from now on (null: the overlay stays empty).
    void SetOverlaySource(OverlaySource source);

    // Builds the frame (draw lists only for a device that draws them), hands it to the device,
    // then completes the frame captures asked for so far.
    void OnRender(World& world) override;
    // Builds the whole frame, draw lists and overlay included, without drawing it.
    const RenderFrame& BuildFrame(World& world);

    // Asks for a picture of the frame being made: completed at the end of this frame by whichever
    // render system draws it (see FrameCapture).
    static std::shared_ptr<const FrameCapture> CaptureFrame();

    // The frame last built; its mesh and material pointers are valid only until the world changes.
    const RenderFrame& Frame() const { return _frame; }

private:
    // Fills the frame; the draw lists and the overlay only when asked.
    const RenderFrame& Build(World& world, bool drawLists);
    // Puts the running renderers, particle systems and decals into the frame.
    void AddItems(const Camera* camera, RenderFrame& frame);
    // Fills the overlay from the source.
    void PaintOverlay(RenderFrame& frame);

    HeadlessRenderDevice _headless;
    RenderDevice* _device;
    RenderSettings* _settings;
    Screen* _screen;
    RenderFrame _frame;
    std::vector<const PostProcessVolume*> _volumes; // scratch of Build, kept between frames
    OverlaySource _overlaySource;
};

} // namespace engine::render
