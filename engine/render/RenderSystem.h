#pragma once
// Step 6 of the frame: gathers what the world shows into a RenderFrame (the drawing camera, the
// first directional light, the scene lighting, every enabled renderer's submeshes with their
// materials, the strongest post-processing volume, the render settings) and hands it to a device.
// The UI's overlay comes from a source called last, with the window's size in pixels.
// The frame's vectors are kept from frame to frame, so a steady scene allocates nothing.

#include "engine/core/World.h"
#include "engine/render/HeadlessRenderDevice.h"
#include "engine/render/RenderFrame.h"

#include <functional>
#include <vector>

namespace engine::render {

class Camera;
class DecalProjector;
class ParticleSystem;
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

    // Builds the frame and hands it to the device.
    void OnRender(World& world) override;
    // Builds the frame from the world without drawing it.
    const RenderFrame& BuildFrame(World& world);
    // The frame last built; its mesh and material pointers are valid only until the world changes.
    const RenderFrame& Frame() const { return _frame; }

private:
    // Puts this frame's particle systems and decals into the frame.
    void AddEffects(const Camera* camera, RenderFrame& frame);

    HeadlessRenderDevice _headless;
    RenderDevice* _device;
    RenderSettings* _settings;
    Screen* _screen;
    RenderFrame _frame;
    std::vector<ParticleSystem*> _particleSystems; // this frame's, rebuilt facing the camera
    std::vector<DecalProjector*> _decals;
    OverlaySource _overlaySource;
};

} // namespace engine::render
