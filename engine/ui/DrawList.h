#pragma once
// What the UI painter draws with: rounded boxes, borders, pictures and glyph runs, written into
// the renderer's overlay batch in window pixels (origin top-left, y down), under a stack of 2-D
// transforms, an opacity stack and a clip stack. Items that follow each other with the same
// texture and clip share one draw command. Shape edges are anti-aliased by a one-pixel fringe
// whose alpha falls to zero, so rounded corners and turned boxes look smooth without
// multisampling. Keep one list alive across frames: its stacks and scratch space keep their
// storage, so a steady UI allocates nothing.

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/OverlayBatch.h"
#include "engine/ui/GlyphQuad.h"
#include "engine/ui/Style.h"

#include <memory>
#include <span>
#include <vector>

namespace engine::render {
class Texture;
}

namespace engine::ui {

// A 2-D affine map: (x, y) becomes (a·x + c·y + tx, b·x + d·y + ty).
struct Affine2 {
    float a = 1.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 1.0f;
    float tx = 0.0f;
    float ty = 0.0f;

    // Scales, then rotates (degrees, clockwise on screen as y points down), both about `pivot`,
    // then moves by `translate`.
    static Affine2 About(Vector2 pivot, Vector2 translate, float rotationDegrees, Vector2 scale);
    // The map that applies `inner` first, then this one.
    Affine2 operator*(const Affine2& inner) const;
    // The image of a point.
    Vector2 Apply(Vector2 point) const;
    // The most any length grows under the map.
    float MaxScale() const;
};

// Radii of the four corners in pixels; too large ones shrink together until they fit the box.
struct CornerRadii {
    float topLeft = 0.0f;
    float topRight = 0.0f;
    float bottomRight = 0.0f;
    float bottomLeft = 0.0f;

    // The same radius on every corner.
    static CornerRadii All(float radius);
};

// Border widths of the four sides in pixels.
struct SideWidths {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;

    // The same width on every side.
    static SideWidths All(float width);
};

// Border colours of the four sides.
struct SideColors {
    Color left;
    Color top;
    Color right;
    Color bottom;

    // The same colour on every side.
    static SideColors All(const Color& color);
};

// A part of a texture in its own coordinates (u to the right, v up from the bottom row).
struct UvRect {
    float u0 = 0.0f;
    float v0 = 0.0f;
    float u1 = 1.0f;
    float v1 = 1.0f;
};

class DrawList {
public:
    // Starts a frame: empties `batch` (which must outlive the frame's drawing) and the stacks.
    void Begin(render::OverlayBatch& batch);

    // A box filled with one colour, its corners rounded by `radii`.
    void FillRect(const Rect& box, const Color& color, const CornerRadii& radii = {});
    // The ring between the box and the box inset by `widths`, each side in its own colour; the
    // inner corners follow the outer radii less the widths, as style sheets draw them.
    void DrawBorder(const Rect& box, const SideWidths& widths, const SideColors& colors,
                    const CornerRadii& radii = {});
    // A picture stretched over the box, upright, tinted; nothing without a texture.
    void DrawImage(const Rect& box, const std::shared_ptr<const render::Texture>& texture,
                   const Color& tint = Color::White, const UvRect& uv = {});
    // A run of glyphs from `atlas` in one colour, moved by `origin`.
    void DrawGlyphs(std::span<const GlyphQuad> quads, const std::shared_ptr<const render::Texture>& atlas,
                    const Color& color, Vector2 origin = {});

    // Draws what follows through `transform` after the current one (children inside parents).
    void PushTransform(const Affine2& transform);
    // Back to the transform before the last push.
    void PopTransform();
    // Multiplies the alpha of what follows by `opacity` (0..1), on top of the current opacity.
    void PushOpacity(float opacity);
    // Back to the opacity before the last push.
    void PopOpacity();
    // Keeps what follows inside the box (in the current transform; a rotated box clips to its
    // bounding box on screen), within the current clip.
    void PushClip(const Rect& box);
    // Back to the clip before the last push.
    void PopClip();

    // The transform applied now.
    const Affine2& CurrentTransform() const { return _transforms.back(); }
    // The opacity applied now.
    float CurrentOpacity() const { return _opacities.back(); }
    // True when a clip is in force.
    bool Clipped() const { return _clips.back().clipped; }
    // The clip in force, in window pixels (meaningful when Clipped()).
    const render::OverlayRect& CurrentClip() const { return _clips.back().rect; }

private:
    struct ClipState {
        bool clipped = false;
        render::OverlayRect rect;
    };

    // False when nothing could show: no batch, a clip with no area, or no alpha left.
    bool Visible(float alpha) const;
    // A vertex already in window pixels.
    std::uint32_t AddVertex(Vector2 point, float u, float v, const render::OverlayVertex& colour) {
        _batch->vertices.push_back({point.x, point.y, u, v, colour.r, colour.g, colour.b, colour.a});
        return static_cast<std::uint32_t>(_batch->vertices.size() - 1);
    }
    // The outline through the current transform, into window pixels.
    void ToScreen(const std::vector<Vector2>& local, std::vector<Vector2>& screen) const;
    // A convex outline in window pixels, filled with a soft edge: solid to half a pixel inside the
    // outline, fading to nothing half a pixel outside it. With `picture`, the outline is the
    // picture's four corners and every vertex samples the texture where it lies (clamped to the
    // picture's part at the fringe), so the inset does not squeeze the picture.
    void FillSmooth(const std::vector<Vector2>& screen, const UvRect* picture,
                    const render::OverlayVertex& paint);
    // The colour as a vertex colour, with the current opacity.
    render::OverlayVertex Paint(const Color& color) const;
    // Puts the indices written since `startIndex` into a command, merged into the last one when
    // the texture and clip match.
    void EndItem(const std::shared_ptr<const render::Texture>& texture, std::size_t startIndex);
    // One glyph of a run, in an already painted colour.
    void AddGlyph(const GlyphQuad& quad, const render::OverlayVertex& paint, Vector2 origin);

    render::OverlayBatch* _batch = nullptr;
    std::vector<Affine2> _transforms{Affine2{}};
    std::vector<float> _opacities{1.0f};
    std::vector<ClipState> _clips{ClipState{}};
    std::vector<Vector2> _outer; // scratch outlines for rounded shapes, local then on screen
    std::vector<Vector2> _inner;
    std::vector<Vector2> _screenOuter;
    std::vector<Vector2> _screenInner;
    std::vector<Vector2> _outerMiters; // per outline point: the outward shift of one pixel's edge
    std::vector<Vector2> _innerMiters;
};

} // namespace engine::ui
