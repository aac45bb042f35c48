#pragma once
// A picture being drawn: premultiplied RGBA floats, rows from the top, as PNG files hold them.
// Shapes are painted from signed distances (negative inside, in pixels), which gives smooth
// edges without supersampling. Owned by whichever picture is being made; single-threaded.

#include "engine/math/Color.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace pictures {

using engine::Color;

// A signed distance to a shape's edge, in pixels, at a pixel centre (x, y).
using Distance = std::function<float(float x, float y)>;

class Canvas {
public:
    Canvas(int width, int height);
    int Width() const { return _width; }
    int Height() const { return _height; }

    // The premultiplied pixel (r·a, g·a, b·a, a).
    Color& At(int x, int y) { return _pixels[static_cast<std::size_t>(y * _width + x)]; }
    const Color& At(int x, int y) const { return _pixels[static_cast<std::size_t>(y * _width + x)]; }
    // Lays a straight (not premultiplied) colour over a pixel with this much coverage.
    void Blend(int x, int y, const Color& color, float coverage);
    // Fills a shape, its edge softened over `soft` pixels.
    void Fill(const Distance& shape, const Color& color, float soft = 1.0f);
    // Fills every pixel with a colour that `shade` picks from the pixel's (u, v) in [0, 1].
    void Shade(const std::function<Color(float u, float v)>& shade);
    // This picture laid over another of the same size.
    void Under(const Canvas& top);
    // A picture `factor` times smaller, each pixel the mean of the block it covers.
    Canvas Reduced(int factor) const;
    // Writes an RGBA PNG (folders made as needed); false with a reason in `error`.
    bool Write(const std::filesystem::path& path, std::string& error) const;

private:
    int _width;
    int _height;
    std::vector<Color> _pixels;
};

// Distances to common shapes.
float CircleDistance(float x, float y, float cx, float cy, float radius);
float EllipseDistance(float x, float y, float cx, float cy, float rx, float ry);
// The distance to a segment from (ax, ay) to (bx, by), less `radius`: a capsule.
float CapsuleDistance(float x, float y, float ax, float ay, float bx, float by, float radius);

} // namespace pictures
