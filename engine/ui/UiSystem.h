#pragma once

#include "engine/core/World.h"
#include "engine/math/Vector2.h"
#include "engine/render/OverlayBatch.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/PointerRouter.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine::render {
class RenderSystem;
}
namespace engine::input {
class InputSystem;
}

namespace engine::ui {

class UiDocument;

// Runs the documents of a world: cascades and lays them out when anything changed, moves
// transitions on the unscaled clock, feeds them the pointer (the topmost document under it takes
// it) and paints them, lowest sort order first, over the 3-D scene.
class UiSystem : public WorldSystem {
public:
    // Joins the world's systems; paints through `renderer`'s overlay and reads `input`'s pointer
    // when given (headless tests drive the pointer themselves).
    explicit UiSystem(World& world, render::RenderSystem* renderer = nullptr,
                      input::InputSystem* input = nullptr);
    // Leaves the world's systems and the renderer's overlay.
    ~UiSystem() override;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    // The UI system created last and still alive, or nullptr.
    static UiSystem* Current();

    // The documents between their enable and disable steps, in the order they were enabled (all
    // worlds; each system takes its own world's). Kept by the documents' own steps, so a frame
    // never searches the scene for them.
    using DocumentList = std::vector<UiDocument*>;
    static const DocumentList& EnabledDocuments();
    // Called by a document's enable step.
    static void EnterDocument(UiDocument& document);
    // Called by a document's disable step; nothing when it is not on the list.
    static void LeaveDocument(UiDocument& document);

    // Step 1: replays the frame's pointer records into the documents.
    void OnEvents(World& world) override;
    // Step 6: brings styles, layout and transitions up to date.
    void OnRender(World& world) override;

    // Cascades and lays out every document now if anything changed (and moves transitions on by
    // `seconds`); painting and pointer handling call it themselves.
    void Update(float seconds = 0.0f);
    // Window pixels per reference pixel: the window's shorter side over the reference's (1080).
    float Scale() const { return _scale; }
    // The panel's size in reference pixels (1080 x 1920 for a portrait 9:16 window).
    Vector2 PanelSize() const { return {_panelWidth, _panelHeight}; }
    // Sets the window size in pixels (the screen's, unless tests set it).
    void SetWindowSize(int width, int height);

    // The pointer, in reference pixels from the panel's top-left corner.
    void PointerDown(Vector2 point);
    void PointerUp(Vector2 point);
    void PointerMove(Vector2 point);
    void PointerWheel(Vector2 point, float delta);

    // Paints every enabled document into the batch.
    void Paint(render::OverlayBatch& batch, int width, int height);
    // Whether the renderer's overlay is painted when the world has no window. Off by default:
    // nothing would draw it, so a headless frame only keeps styles and layout current (what the
    // pointer needs). Tests that look at the renderer's overlay turn it on; Paint always paints.
    void SetPaintsHeadless(bool paints) { _paintsHeadless = paints; }

private:
    struct DocumentState {
        UiDocument* document;
        std::shared_ptr<Element> root;
        std::unique_ptr<PointerRouter> router;
    };

    // The enabled documents in sort order, their routers kept across frames.
    void Collect();
    // The document that takes a pointer event at the point: the captured one, else the topmost hit.
    DocumentState* Target(Vector2 point);

    World* _world;
    render::RenderSystem* _renderer;
    input::InputSystem* _input;
    std::vector<DocumentState> _documents;
    std::vector<UiDocument*> _found;
    std::uint64_t _revision = 0;
    int _windowWidth = 0;
    int _windowHeight = 0;
    bool _windowSizeFixed = false;
    float _scale = 1.0f;
    float _panelWidth = 1080.0f;
    float _panelHeight = 1920.0f;
    bool _layoutDirty = true;
    bool _paintsHeadless = false;
    std::uint64_t _updatedFrame = ~std::uint64_t(0);
    Element* _pressedRoot = nullptr;
    DrawList _drawList;
};

// Paints an element tree (backgrounds, borders, images, content, transforms, opacity, clipping);
// scale is window pixels per reference pixel.
void PaintTree(const Element& root, DrawList& list, float scale);

} // namespace engine::ui
