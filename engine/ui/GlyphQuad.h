#pragma once

namespace engine::ui {

// One glyph to draw: a rectangle in pixels from the text block's top-left corner (y down) and the
// atlas rectangle it samples; (x0, y0) samples (u0, v0) and (x1, y1) samples (u1, v1). v = 0 is the
// atlas picture's bottom row, so v0 (at the glyph's top edge y0) is larger than v1.
struct GlyphQuad {
    float x0 = 0.0f;
    float y0 = 0.0f;
    float x1 = 0.0f;
    float y1 = 0.0f;
    float u0 = 0.0f;
    float v0 = 0.0f;
    float u1 = 0.0f;
    float v1 = 0.0f;
};

} // namespace engine::ui
