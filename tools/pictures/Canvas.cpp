#include "Canvas.h"

#include "engine/math/Scalar.h"

// The engine keeps its encoder private; this tool has its own copy for pictures with alpha.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace pictures {

Canvas::Canvas(int width, int height)
    : _width(width), _height(height), _pixels(static_cast<std::size_t>(width * height), Color{0, 0, 0, 0}) {}

void Canvas::Blend(int x, int y, const Color& color, float coverage) {
    const float a = color.a * engine::math::Clamp01(coverage);
    if (a <= 0.0f) return;
    Color& p = At(x, y);
    p = {color.r * a + p.r * (1.0f - a), color.g * a + p.g * (1.0f - a), color.b * a + p.b * (1.0f - a),
         a + p.a * (1.0f - a)};
}

void Canvas::Fill(const Distance& shape, const Color& color, float soft) {
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x) {
            const float d = shape(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            Blend(x, y, color, 0.5f - d / soft);
        }
}

void Canvas::Shade(const std::function<Color(float u, float v)>& shade) {
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x) {
            const Color c = shade((static_cast<float>(x) + 0.5f) / static_cast<float>(_width),
                                  (static_cast<float>(y) + 0.5f) / static_cast<float>(_height));
            At(x, y) = {c.r * c.a, c.g * c.a, c.b * c.a, c.a};
        }
}

void Canvas::Under(const Canvas& top) {
    for (std::size_t i = 0; i < _pixels.size(); ++i) {
        const Color& t = top._pixels[i];
        Color& p = _pixels[i];
        p = {t.r + p.r * (1.0f - t.a), t.g + p.g * (1.0f - t.a), t.b + p.b * (1.0f - t.a),
             t.a + p.a * (1.0f - t.a)};
    }
}

Canvas Canvas::Reduced(int factor) const {
    Canvas out(_width / factor, _height / factor);
    const float area = static_cast<float>(factor * factor);
    for (int y = 0; y < out._height; ++y)
        for (int x = 0; x < out._width; ++x) {
            Color sum{0, 0, 0, 0};
            for (int j = 0; j < factor; ++j)
                for (int i = 0; i < factor; ++i) {
                    const Color& p = At(x * factor + i, y * factor + j);
                    sum = {sum.r + p.r, sum.g + p.g, sum.b + p.b, sum.a + p.a};
                }
            out.At(x, y) = {sum.r / area, sum.g / area, sum.b / area, sum.a / area};
        }
    return out;
}

bool Canvas::Write(const std::filesystem::path& path, std::string& error) const {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(_pixels.size() * 4);
    auto byte = [](float v) {
        return static_cast<std::uint8_t>(std::lround(engine::math::Clamp01(v) * 255.0f));
    };
    for (const Color& p : _pixels) {
        const float a = p.a > 0.0f ? p.a : 1.0f;
        bytes.insert(bytes.end(), {byte(p.r / a), byte(p.g / a), byte(p.b / a), byte(p.a)});
    }
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    if (!stbi_write_png(path.string().c_str(), _width, _height, 4, bytes.data(), _width * 4)) {
        error = "could not write " + path.string();
        return false;
    }
    return true;
}

float CircleDistance(float x, float y, float cx, float cy, float radius) {
    return std::hypot(x - cx, y - cy) - radius;
}

float EllipseDistance(float x, float y, float cx, float cy, float rx, float ry) {
    // Close enough to a true distance for the round shapes drawn here.
    const float k = std::hypot((x - cx) / rx, (y - cy) / ry);
    return (k - 1.0f) * std::min(rx, ry);
}

float CapsuleDistance(float x, float y, float ax, float ay, float bx, float by, float radius) {
    const float dx = bx - ax, dy = by - ay;
    const float t = engine::math::Clamp01(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy));
    return std::hypot(x - (ax + dx * t), y - (ay + dy * t)) - radius;
}

} // namespace pictures
