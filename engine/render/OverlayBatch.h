#pragma once
// The 2-D layer drawn over the finished 3-D picture (the UI): triangles in window pixels with
// per-vertex colour and texture coordinates, cut into commands that share a texture and a clip.
// The UI's painter fills it each frame; the device only reads it. Clearing keeps the vectors'
// storage, so a steady UI allocates nothing.
//
// Conventions: positions are window pixels from the top-left corner, y down. Colours are
// straight (not premultiplied) 8-bit RGBA; the device multiplies the texture by the colour and
// blends by alpha. UVs are the texture's own coordinates: v = 0 is a Texture's first stored row,
// which is the picture's bottom row.

#include <cstdint>
#include <memory>
#include <vector>

namespace engine::render {

class Texture;

// One corner of an overlay triangle.
struct OverlayVertex {
    float x = 0.0f; // window pixels, from the left
    float y = 0.0f; // window pixels, from the top
    float u = 0.0f;
    float v = 0.0f;
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;
};

// A rectangle in window pixels from the top-left corner, y down.
struct OverlayRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    // Same corners exactly.
    bool operator==(const OverlayRect&) const = default;
};

// A run of indices drawn with one texture and one clip.
struct OverlayCommand {
    std::shared_ptr<const Texture> texture; // null: plain colour (a white texture)
    std::uint32_t firstIndex = 0;           // into OverlayBatch::indices
    std::uint32_t indexCount = 0;           // a multiple of three
    bool clipped = false;                   // false: the whole window
    OverlayRect clip;                       // only pixels inside it are touched, when clipped
};

struct OverlayBatch {
    std::vector<OverlayVertex> vertices;
    std::vector<std::uint32_t> indices;   // triangles, three per triangle, into `vertices`
    std::vector<OverlayCommand> commands; // drawn in order, later ones on top

    // Empties the batch and keeps its storage for the next frame.
    void Clear();
    // True when there is nothing to draw.
    bool Empty() const;
};

} // namespace engine::render
