#include "Matte.h"

#include "engine/math/Scalar.h"

#include <algorithm>
#include <cmath>

namespace pictures {

Canvas Matte(const engine::render::Image& overBlack, const engine::render::Image& overWhite) {
    Canvas out(overBlack.width, overBlack.height);
    for (int y = 0; y < out.Height(); ++y)
        for (int x = 0; x < out.Width(); ++x) {
            // The image's first row is the picture's bottom row.
            const std::size_t at = (static_cast<std::size_t>((out.Height() - 1 - y) * out.Width() + x)) * 3;
            float black[3], white[3];
            for (int c = 0; c < 3; ++c) {
                black[c] = overBlack.rgb[at + static_cast<std::size_t>(c)] / 255.0f;
                white[c] = overWhite.rgb[at + static_cast<std::size_t>(c)] / 255.0f;
            }
            const float alpha = engine::math::Clamp01(
                1.0f - ((white[0] - black[0]) + (white[1] - black[1]) + (white[2] - black[2])) / 3.0f);
            // Over black the colour is already premultiplied by its coverage.
            out.At(x, y) = alpha < 1.0f / 255.0f ? Color{0, 0, 0, 0}
                                                 : Color{std::min(black[0], alpha), std::min(black[1], alpha),
                                                         std::min(black[2], alpha), alpha};
        }
    return out;
}

void SoftOutline(Canvas& picture, float width, const Color& color) {
    const int w = picture.Width(), h = picture.Height();
    const int reach = static_cast<int>(std::ceil(width * 2.0f));
    // The distance from each pixel to the nearest covered one, then a ramp over the soft band.
    std::vector<float> nearest(static_cast<std::size_t>(w * h), 1e9f);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (picture.At(x, y).a < 0.5f) continue;
            for (int j = std::max(0, y - reach); j <= std::min(h - 1, y + reach); ++j)
                for (int i = std::max(0, x - reach); i <= std::min(w - 1, x + reach); ++i) {
                    float& d = nearest[static_cast<std::size_t>(j * w + i)];
                    d = std::min(d, std::hypot(static_cast<float>(i - x), static_cast<float>(j - y)));
                }
        }
    Canvas outline(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float d = nearest[static_cast<std::size_t>(y * w + x)];
            const float t = 1.0f - engine::math::Clamp01((d - width) / width);
            outline.Blend(x, y, color, t * t * (3.0f - 2.0f * t));
        }
    outline.Under(picture);
    picture = std::move(outline);
}

} // namespace pictures
