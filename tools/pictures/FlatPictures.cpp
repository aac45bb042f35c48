#include "FlatPictures.h"

#include "engine/math/Perlin.h"
#include "engine/math/Scalar.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace pictures {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr int FurSize = 512;

Color Mix(const Color& a, const Color& b, float t) {
    t = engine::math::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

float Smooth(float from, float to, float v) {
    const float t = engine::math::Clamp01((v - from) / (to - from));
    return t * t * (3.0f - 2.0f * t);
}

// Noise that wraps round u, since u closes on itself round every part.
float WrappedNoise(float u, float v, float scale, float seed) {
    const float a = u * 2.0f * Pi;
    return engine::Perlin::Noise(std::cos(a) * scale + seed, std::sin(a) * scale + v * scale * 2.0f);
}

// Fine fur grain over a colour: short light and dark streaks along v.
Color Grain(const Color& base, float u, float v) {
    const float streak = engine::Perlin::Noise(u * 90.0f, v * 9.0f) - 0.5f;
    const float fine = engine::Perlin::Noise(u * 200.0f + 3.0f, v * 24.0f) - 0.5f;
    const float k = 1.0f + 0.12f * streak + 0.08f * fine;
    return {base.r * k, base.g * k, base.b * k, 1.0f};
}

// How close u is to the underside (0.25), 1 there and 0 on the back.
float Underside(float u) {
    const float d = std::fabs(std::fmod(u - 0.25f + 1.5f, 1.0f) - 0.5f);
    return 1.0f - d * 2.0f;
}

Canvas Fur(const std::function<Color(float u, float v)>& pattern) {
    Canvas canvas(FurSize, FurSize);
    // Rows go from the top of the picture, v from its bottom.
    canvas.Shade([&](float u, float row) { return pattern(u, 1.0f - row); });
    return canvas;
}

Canvas DefaultFur() {
    return Fur([](float u, float v) {
        // White, so a fur's colour tints it; a paler underside keeps the shape readable.
        return Grain(Mix({0.9f, 0.9f, 0.9f}, {1.0f, 1.0f, 1.0f}, Smooth(0.55f, 0.85f, Underside(u))), u, v);
    });
}

Canvas TabbyFur() {
    const Color base{0.93f, 0.6f, 0.3f}, stripe{0.58f, 0.28f, 0.1f}, belly{0.99f, 0.86f, 0.66f};
    return Fur([=](float u, float v) {
        // Bands across each part that wobble and fork, boldest along the back.
        const float wobble = 0.05f * (WrappedNoise(u, v, 2.0f, 5.0f) - 0.5f) * 4.0f;
        const float band = 0.5f + 0.5f * std::cos((v * 9.0f + wobble) * 2.0f * Pi);
        const float back = 1.0f - Smooth(0.45f, 0.8f, Underside(u));
        const float ink = Smooth(0.62f, 0.8f, band) * (0.35f + 0.65f * back);
        const Color coat = Mix(base, belly, Smooth(0.6f, 0.9f, Underside(u)));
        return Grain(Mix(coat, stripe, ink), u, v);
    });
}

Canvas CalicoFur() {
    const Color white{0.98f, 0.96f, 0.92f}, orange{0.95f, 0.55f, 0.22f}, black{0.2f, 0.17f, 0.17f};
    return Fur([=](float u, float v) {
        // White everywhere underneath; large soft-edged orange and black patches on top.
        const float top = 1.0f - Smooth(0.5f, 0.75f, Underside(u));
        const float a = WrappedNoise(u, v, 1.6f, 11.0f) * top;
        const float b = WrappedNoise(u, v, 1.9f, 47.0f) * top;
        Color c = white;
        c = Mix(c, orange, Smooth(0.44f, 0.48f, a));
        c = Mix(c, black, Smooth(0.5f, 0.54f, b));
        return Grain(c, u, v);
    });
}

Canvas TuxedoFur() {
    const Color black{0.14f, 0.13f, 0.16f}, white{0.98f, 0.97f, 0.95f};
    return Fur([=](float u, float v) {
        // Black with a white bib down the front: the belly, the chest and the face's lower half.
        const float edge = 0.62f + 0.06f * (WrappedNoise(u, v, 3.0f, 23.0f) - 0.5f);
        return Grain(Mix(black, white, Smooth(edge, edge + 0.04f, Underside(u))), u, v);
    });
}

constexpr Color Cream{0.99f, 0.95f, 0.86f};
constexpr Color Ink{0.24f, 0.13f, 0.08f};

// Which way an arrow points.
enum class Pointing { Left, Right, Up, Down };

// A rounded chevron with a dark rim and a soft glow, on a 256 picture: drawn pointing left, the
// other ways by mirroring and turning its frame.
Canvas Arrow(Pointing way) {
    Canvas c(256, 256);
    auto frame = [way](float x, float y) -> std::pair<float, float> {
        switch (way) {
        case Pointing::Right:
            return {256.0f - x, y};
        case Pointing::Up:
            return {y, x};
        case Pointing::Down:
            return {256.0f - y, x};
        default:
            return {x, y};
        }
    };
    auto chevron = [&](float grow) {
        return [=](float x, float y) {
            const auto [u, v] = frame(x, y);
            return std::min(CapsuleDistance(u, v, 92.0f, 128.0f, 160.0f, 60.0f, 24.0f + grow),
                            CapsuleDistance(u, v, 92.0f, 128.0f, 160.0f, 196.0f, 24.0f + grow));
        };
    };
    c.Fill(chevron(22.0f), {0.1f, 0.05f, 0.12f, 0.25f}, 20.0f);
    c.Fill(chevron(7.0f), Ink, 1.5f);
    c.Fill(chevron(0.0f), Cream, 1.5f);
    // A brighter top edge, as the interface's buttons have.
    c.Fill([&](float x, float y) { return std::max(chevron(-8.0f)(x, y), y - 120.0f); },
           {1.0f, 1.0f, 1.0f, 0.55f}, 3.0f);
    return c;
}

Canvas ArrowLeft() {
    return Arrow(Pointing::Left);
}
Canvas ArrowRight() {
    return Arrow(Pointing::Right);
}
Canvas ArrowUp() {
    return Arrow(Pointing::Up);
}
Canvas ArrowDown() {
    return Arrow(Pointing::Down);
}

Canvas CoinIcon() {
    Canvas c(256, 256);
    const float cx = 128.0f, cy = 128.0f;
    c.Fill([=](float x, float y) { return CircleDistance(x, y, cx, cy + 6.0f, 112.0f); },
           {0.1f, 0.05f, 0.0f, 0.25f}, 10.0f);
    c.Fill([=](float x, float y) { return CircleDistance(x, y, cx, cy, 112.0f); }, Ink, 1.5f);
    c.Fill([=](float x, float y) { return CircleDistance(x, y, cx, cy + 4.0f, 102.0f); },
           {0.86f, 0.52f, 0.1f}, 1.5f);
    c.Fill([=](float x, float y) { return CircleDistance(x, y, cx, cy - 3.0f, 100.0f); }, {1.0f, 0.8f, 0.24f},
           1.5f);
    // The inner ring and a raised paw print.
    c.Fill([=](float x, float y) { return std::fabs(CircleDistance(x, y, cx, cy, 80.0f)) - 4.0f; },
           {0.9f, 0.58f, 0.12f}, 1.5f);
    const Color paw{0.88f, 0.55f, 0.1f};
    c.Fill([=](float x, float y) { return EllipseDistance(x, y, cx, cy + 22.0f, 30.0f, 25.0f); }, paw, 1.5f);
    for (int i = 0; i < 4; ++i) {
        const float a = (-57.0f + 38.0f * static_cast<float>(i)) * Pi / 180.0f;
        const float px = cx + 46.0f * std::sin(a), py = cy - 16.0f - 26.0f * std::cos(a);
        c.Fill([=](float x, float y) { return EllipseDistance(x, y, px, py, 11.0f, 14.0f); }, paw, 1.5f);
    }
    // A shine across the upper left.
    c.Fill(
        [=](float x, float y) {
            return std::max(CircleDistance(x, y, cx, cy, 92.0f),
                            -CircleDistance(x, y, cx + 18.0f, cy + 18.0f, 96.0f));
        },
        {1.0f, 0.98f, 0.85f, 0.75f}, 2.0f);
    return c;
}

// The cat that tumbles past the death screen: ginger, legs spread, eyes wide, on a clear ground.
Canvas CatFalling() {
    Canvas c(256, 256);
    using Shape = std::function<float(float, float)>;
    const float hx = 128.0f, hy = 92.0f;
    // Every part once, grown by `grow`, so the outline is the same silhouette a little larger.
    auto cat = [=](float grow) -> Shape {
        return [=](float x, float y) {
            float d = EllipseDistance(x, y, 128.0f, 156.0f, 46.0f + grow, 54.0f + grow);
            d = std::min(d, CircleDistance(x, y, hx, hy, 50.0f + grow));
            d = std::min(d, CapsuleDistance(x, y, 104.0f, 70.0f, 90.0f, 36.0f, 13.0f + grow));
            d = std::min(d, CapsuleDistance(x, y, 152.0f, 70.0f, 166.0f, 36.0f, 13.0f + grow));
            d = std::min(d, CapsuleDistance(x, y, 96.0f, 132.0f, 44.0f, 104.0f, 14.0f + grow));
            d = std::min(d, CapsuleDistance(x, y, 160.0f, 132.0f, 212.0f, 104.0f, 14.0f + grow));
            d = std::min(d, CapsuleDistance(x, y, 104.0f, 196.0f, 62.0f, 228.0f, 15.0f + grow));
            d = std::min(d, CapsuleDistance(x, y, 152.0f, 196.0f, 194.0f, 228.0f, 15.0f + grow));
            d = std::min(d, CapsuleDistance(x, y, 150.0f, 204.0f, 222.0f, 176.0f, 11.0f + grow));
            return d;
        };
    };
    c.Fill(cat(10.0f), {0.1f, 0.05f, 0.12f, 0.25f}, 12.0f);
    c.Fill(cat(6.0f), Ink, 1.5f);
    c.Fill(cat(0.0f), {0.93f, 0.55f, 0.2f}, 1.5f);
    // A pale belly and muzzle, darker stripes on the head.
    c.Fill([=](float x, float y) { return EllipseDistance(x, y, 128.0f, 164.0f, 28.0f, 36.0f); },
           {1.0f, 0.86f, 0.66f}, 1.5f);
    c.Fill([=](float x, float y) { return EllipseDistance(x, y, hx, hy + 24.0f, 26.0f, 16.0f); },
           {1.0f, 0.86f, 0.66f}, 1.5f);
    for (int i = -1; i <= 1; ++i) {
        const float sx = hx + 14.0f * static_cast<float>(i);
        c.Fill([=](float x, float y) { return CapsuleDistance(x, y, sx, 46.0f, sx, 60.0f, 4.0f); },
               {0.78f, 0.38f, 0.1f}, 1.5f);
    }
    // Big startled eyes and a little open mouth.
    for (float ex : {hx - 20.0f, hx + 20.0f}) {
        c.Fill([=](float x, float y) { return CircleDistance(x, y, ex, hy - 2.0f, 15.0f); }, Ink, 1.5f);
        c.Fill([=](float x, float y) { return CircleDistance(x, y, ex, hy - 2.0f, 12.0f); }, Cream, 1.5f);
        c.Fill([=](float x, float y) { return CircleDistance(x, y, ex, hy, 6.0f); }, Ink, 1.5f);
    }
    c.Fill([=](float x, float y) { return EllipseDistance(x, y, hx, hy + 28.0f, 6.0f, 8.0f); },
           {0.55f, 0.18f, 0.2f}, 1.5f);
    return c;
}

// What a wardrobe slot shows while nothing of its kind is worn: a faint paw print on clear ground,
// so the slot reads as empty rather than as a missing picture.
Canvas EmptySlot() {
    Canvas c(256, 256);
    const Color paw{0.82f, 0.66f, 0.45f, 0.55f};
    c.Fill([](float x, float y) { return EllipseDistance(x, y, 128.0f, 160.0f, 44.0f, 38.0f); }, paw, 1.5f);
    for (const auto& [tx, ty] :
         {std::pair{78.0f, 104.0f}, {110.0f, 80.0f}, {146.0f, 80.0f}, {178.0f, 104.0f}})
        c.Fill([=](float x, float y) { return EllipseDistance(x, y, tx, ty, 17.0f, 21.0f); }, paw, 1.5f);
    return c;
}

} // namespace

Canvas FurTexture(const std::string& name) {
    if (name == "Tabby") return TabbyFur();
    if (name == "Calico") return CalicoFur();
    if (name == "Tuxedo") return TuxedoFur();
    return DefaultFur();
}

const std::vector<FlatPicture>& FlatPictures() {
    static const std::vector<FlatPicture> pictures{
        {"Textures/Fur/Default.png", DefaultFur},     {"Textures/Fur/Tabby.png", TabbyFur},
        {"Textures/Fur/Calico.png", CalicoFur},       {"Textures/Fur/Tuxedo.png", TuxedoFur},
        {"Textures/UI/HintArrowLeft.png", ArrowLeft}, {"Textures/UI/HintArrowRight.png", ArrowRight},
        {"Textures/UI/CoinIcon.png", CoinIcon},       {"Textures/UI/CatFalling.png", CatFalling},
        {"Textures/UI/HintArrowUp.png", ArrowUp},     {"Textures/UI/HintArrowDown.png", ArrowDown},
        {"Textures/UI/EmptySlot.png", EmptySlot},
    };
    return pictures;
}

} // namespace pictures
