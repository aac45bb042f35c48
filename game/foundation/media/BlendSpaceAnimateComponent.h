#pragma once
// Makes a skinned mesh breathe: three blend-shape weights follow smoothed noise, each at its
// own pace, and hold still while the game is paused.

#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "engine/render/BlendShapeRenderer.h"

namespace Shared::Components {

class BlendSpaceAnimateComponent : public engine::Component {
    ENGINE_TYPE_NAME("Shared.Components.BlendSpaceAnimateComponent")
public:
    // The mesh whose blend shapes 0, 1 and 2 are driven (editor-set).
    engine::Ref<engine::render::BlendShapeRenderer> meshRenderer;
    // Switches itself on shortly after creation (editor-set).
    bool isEnableOnStart = false;
    // Span of the noise in blend-shape percent, on top of a base of 10 (editor-set).
    int range = 50;

    // After a random 100..999 ms of real time, switches the component on or off if it still exists.
    void SetActive(bool isActive);

    // The smoothed weights before the base is added.
    float BlendOne() const { return _blendOne; }
    float BlendTwo() const { return _blendTwo; }
    float BlendThree() const { return _blendThree; }

    // Switches itself off; schedules the start when isEnableOnStart is set.
    void CreationStep() override;
    // Moves the weights towards the noise and writes them to the mesh.
    void FrameStep() override;

private:
    // The start after creation: one random wait, then SetActive(true).
    static engine::Task<> EnableLater(engine::Ref<BlendSpaceAnimateComponent> self);
    // One random wait, then the switch, if the component still exists.
    static engine::Task<> SetActiveLater(engine::Ref<BlendSpaceAnimateComponent> self, bool isActive);

    // The three smoothed weights.
    float _blendOne = 0.0f;
    float _blendTwo = 0.0f;
    float _blendThree = 0.0f;
};

} // namespace Shared::Components
