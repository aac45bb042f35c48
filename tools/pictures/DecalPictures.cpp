#include "DecalPictures.h"

#include "engine/render/Material.h"
#include "engine/ui/Font.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace pictures {
namespace {

constexpr int Width = 512;
constexpr int Height = 256;
constexpr Color Board{0.36f, 0.22f, 0.13f, 0.92f};
constexpr Color Rim{0.16f, 0.09f, 0.05f, 1.0f};
constexpr Color Chalk{0.99f, 0.93f, 0.78f, 1.0f};
constexpr Color Glow{1.0f, 0.72f, 0.35f, 0.35f};

float RoundedBox(float x, float y, float cx, float cy, float hw, float hh, float r) {
    const float dx = std::max(std::fabs(x - cx) - (hw - r), 0.0f);
    const float dy = std::max(std::fabs(y - cy) - (hh - r), 0.0f);
    const float inside = std::min(std::max(std::fabs(x - cx) - (hw - r), std::fabs(y - cy) - (hh - r)), 0.0f);
    return std::sqrt(dx * dx + dy * dy) + inside - r;
}

// A paw print: a pad and four toes, centred at (cx, cy).
void Paw(Canvas& c, float cx, float cy, float size, const Color& color) {
    c.Fill([=](float x,
               float y) { return EllipseDistance(x, y, cx, cy + size * 0.25f, size * 0.42f, size * 0.34f); },
           color);
    const float toes[4][2] = {{-0.5f, -0.2f}, {-0.18f, -0.5f}, {0.18f, -0.5f}, {0.5f, -0.2f}};
    for (const auto& toe : toes)
        c.Fill(
            [=](float x, float y) {
                return EllipseDistance(x, y, cx + toe[0] * size, cy + toe[1] * size, size * 0.15f,
                                       size * 0.19f);
            },
            color);
}

// The text laid out with the bold interface font, centred on the line at `cy`, shrunk to fit.
void Text(Canvas& c, const std::string& text, float cy, float pixelSize, float maxWidth, const Color& color) {
    const engine::ui::Font& font = engine::ui::Font::Bold();
    float size = pixelSize;
    while (size > 12.0f && font.Measure(text, size, 0.0f).width > maxWidth)
        size -= 2.0f;
    const engine::ui::TextLayout layout = font.Layout(text, size, 0.0f, engine::ui::HorizontalAlign::Left);
    if (!layout.atlas) return;
    const auto& atlas = *layout.atlas;
    const float left = (static_cast<float>(c.Width()) - layout.size.width) * 0.5f;
    const float top = cy - layout.size.height * 0.5f;
    for (const auto& quad : layout.quads) {
        const int x0 = static_cast<int>(std::floor(left + quad.x0)),
                  x1 = static_cast<int>(std::ceil(left + quad.x1));
        const int y0 = static_cast<int>(std::floor(top + quad.y0)),
                  y1 = static_cast<int>(std::ceil(top + quad.y1));
        for (int y = std::max(y0, 0); y < std::min(y1, c.Height()); ++y)
            for (int x = std::max(x0, 0); x < std::min(x1, c.Width()); ++x) {
                const float fx = (static_cast<float>(x) + 0.5f - left - quad.x0) / (quad.x1 - quad.x0);
                const float fy = (static_cast<float>(y) + 0.5f - top - quad.y0) / (quad.y1 - quad.y0);
                if (fx < 0.0f || fx > 1.0f || fy < 0.0f || fy > 1.0f) continue;
                const float u = quad.u0 + fx * (quad.u1 - quad.u0);
                const float v = quad.v0 + fy * (quad.v1 - quad.v0);
                const int column = std::clamp(static_cast<int>(u * atlas.Width()), 0, atlas.Width() - 1);
                const int row = std::clamp(static_cast<int>(v * atlas.Height()), 0, atlas.Height() - 1);
                const std::uint8_t coverage =
                    atlas.Pixels()[(static_cast<std::size_t>(row) * atlas.Width() + column) * 4 + 3];
                if (coverage) c.Blend(x, y, color, coverage / 255.0f);
            }
    }
}

// A chalk sign on a wooden board with a paw print either side.
Canvas Sign(const std::string& line1, const std::string& line2) {
    Canvas c(Width, Height);
    const float cx = Width * 0.5f, cy = Height * 0.5f;
    c.Fill([=](float x, float y) { return RoundedBox(x, y, cx, cy, 248.0f, 120.0f, 40.0f); }, Glow, 10.0f);
    c.Fill([=](float x, float y) { return RoundedBox(x, y, cx, cy, 236.0f, 110.0f, 34.0f); }, Rim, 1.5f);
    c.Fill([=](float x, float y) { return RoundedBox(x, y, cx, cy, 224.0f, 98.0f, 28.0f); }, Board, 1.5f);
    Paw(c, 62.0f, cy, 44.0f, {Chalk.r, Chalk.g, Chalk.b, 0.8f});
    Paw(c, Width - 62.0f, cy, 44.0f, {Chalk.r, Chalk.g, Chalk.b, 0.8f});
    Text(c, line1, cy - 30.0f, 60.0f, 330.0f, Chalk);
    Text(c, line2, cy + 42.0f, 34.0f, 330.0f, Chalk);
    return c;
}

Canvas HomeSignEn() {
    return Sign("HOME", "sweet cave");
}
Canvas HomeSignRu() {
    return Sign("ДОМ", "милая пещера");
}
Canvas PathSignEn() {
    return Sign("RUN!", "mind the gaps");
}
Canvas PathSignRu() {
    return Sign("БЕГИ!", "берегись провалов");
}

} // namespace

const std::vector<FlatPicture>& DecalPictures() {
    static const std::vector<FlatPicture> pictures{
        {"Textures/Decals/en/HomeSign.png", HomeSignEn},
        {"Textures/Decals/ru/HomeSign.png", HomeSignRu},
        {"Textures/Decals/en/PathSign.png", PathSignEn},
        {"Textures/Decals/ru/PathSign.png", PathSignRu},
    };
    return pictures;
}

} // namespace pictures
