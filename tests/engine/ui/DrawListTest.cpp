// The UI painter's draw list: shapes land where they should in window pixels, stacks compose,
// and items share draw commands only while their texture and clip agree.

#include "engine/ui/DrawList.h"

#include "engine/render/Material.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <vector>

namespace {

using engine::Color;
using engine::Vector2;
using engine::render::OverlayBatch;
using engine::render::OverlayRect;
using engine::render::OverlayVertex;
using engine::render::Texture;
using namespace engine::ui;

std::shared_ptr<const Texture> SomeTexture() {
    return std::make_shared<Texture>(1, 1, std::vector<std::uint8_t>{255, 255, 255, 255});
}

double Cross(const OverlayVertex& a, const OverlayVertex& b, Vector2 p) {
    return (double(b.x) - a.x) * (double(p.y) - a.y) - (double(b.y) - a.y) * (double(p.x) - a.x);
}

// The painted colour of the topmost triangle that covers the point at least half (its alpha,
// interpolated across a soft edge, reaches half the triangle's strongest), if any. Shapes fade
// across one pixel centred on their true outline, so this is the outline itself.
std::optional<OverlayVertex> Covering(const OverlayBatch& batch, Vector2 p) {
    std::optional<OverlayVertex> found;
    for (std::size_t i = 0; i + 2 < batch.indices.size(); i += 3) {
        const OverlayVertex& a = batch.vertices[batch.indices[i]];
        const OverlayVertex& b = batch.vertices[batch.indices[i + 1]];
        const OverlayVertex& c = batch.vertices[batch.indices[i + 2]];
        const double ab = Cross(a, b, p), bc = Cross(b, c, p), ca = Cross(c, a, p);
        const double area = ab + bc + ca; // barycentric weights: bc for a, ca for b, ab for c
        // On an edge counts: a probe may fall on the seam between a solid part and its fringe.
        if (area == 0 || !((ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0))) continue;
        const double alpha = (bc * a.a + ca * b.a + ab * c.a) / area;
        const OverlayVertex& strongest = a.a >= b.a && a.a >= c.a ? a : b.a >= c.a ? b : c;
        if (alpha >= 0.5 * strongest.a) found = strongest;
    }
    return found;
}

// The alpha drawn at the point (0..255) by the strongest triangle there: one shape's coverage.
double AlphaAt(const OverlayBatch& batch, Vector2 p) {
    double best = 0.0;
    for (std::size_t i = 0; i + 2 < batch.indices.size(); i += 3) {
        const OverlayVertex& a = batch.vertices[batch.indices[i]];
        const OverlayVertex& b = batch.vertices[batch.indices[i + 1]];
        const OverlayVertex& c = batch.vertices[batch.indices[i + 2]];
        const double ab = Cross(a, b, p), bc = Cross(b, c, p), ca = Cross(c, a, p);
        const double area = ab + bc + ca;
        if (area == 0 || !((ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0))) continue;
        best = std::max(best, (bc * a.a + ca * b.a + ab * c.a) / area);
    }
    return best;
}

// The points a soft-edged shape was drawn from: each is written as a solid vertex just inside
// and a clear one just outside, and lies half-way between them. A corner's clear vertex lies
// outside the shape on both axes, so it samples a picture at the corner itself.
std::vector<OverlayVertex> Outline(const OverlayBatch& batch, std::size_t first, std::size_t points) {
    std::vector<OverlayVertex> out;
    for (std::size_t i = 0; i < points; ++i) {
        const OverlayVertex& inside = batch.vertices[first + 2 * i];
        const OverlayVertex& outside = batch.vertices[first + 2 * i + 1];
        EXPECT_EQ(outside.a, 0) << "point " << i;
        OverlayVertex mid = outside;
        mid.x = (inside.x + outside.x) * 0.5f;
        mid.y = (inside.y + outside.y) * 0.5f;
        out.push_back(mid);
    }
    return out;
}

bool SameColour(const OverlayVertex& v, const Color& c) {
    auto byte = [](float f) { return static_cast<int>(f * 255.0f + 0.5f); };
    return v.r == byte(c.r) && v.g == byte(c.g) && v.b == byte(c.b) && v.a == byte(c.a);
}

class DrawListTest : public ::testing::Test {
protected:
    OverlayBatch batch;
    DrawList list;
    DrawListTest() { list.Begin(batch); }
};

TEST_F(DrawListTest, RoundedRectanglesStayInTheirBoxAndCutTheirCorners) {
    struct Case {
        const char* name;
        CornerRadii radii;
        float fitted[4]; // what the corners become on a 100×60 box
    };
    const Rect box{10.0f, 20.0f, 100.0f, 60.0f};
    for (const Case& c : {Case{"even", CornerRadii::All(12.0f), {12, 12, 12, 12}},
                          Case{"per corner", {0.0f, 8.0f, 25.0f, 4.0f}, {0, 8, 25, 4}},
                          Case{"too large: a pill", CornerRadii::All(200.0f), {30, 30, 30, 30}}}) {
        list.Begin(batch);
        list.FillRect(box, Color::Red, c.radii);
        ASSERT_FALSE(batch.vertices.empty()) << c.name;
        for (const OverlayVertex& v : batch.vertices) { // the soft edge reaches about half a pixel out
            EXPECT_GE(v.x, box.x - 0.51f) << c.name;
            EXPECT_LE(v.x, box.x + box.width + 0.51f) << c.name;
            EXPECT_GE(v.y, box.y - 0.51f) << c.name;
            EXPECT_LE(v.y, box.y + box.height + 0.51f) << c.name;
        }
        EXPECT_TRUE(Covering(batch, {61.3f, 50.7f})) << c.name << ": the middle";
        // Per corner: its outward direction and the centre of its arc.
        const Vector2 outward[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        const Vector2 corner[4] = {{10, 20}, {110, 20}, {110, 80}, {10, 80}};
        for (int i = 0; i < 4; ++i) {
            const float r = c.fitted[i];
            const Vector2 inward = outward[i] * -1.0f;
            if (r == 0.0f) {
                EXPECT_TRUE(Covering(batch, corner[i] + inward * 0.5f)) << c.name << ": square corner " << i;
                continue;
            }
            const Vector2 centre = corner[i] + inward * r;
            const float diagonal = r / std::numbers::sqrt2_v<float>;
            EXPECT_FALSE(Covering(batch, corner[i] + inward * (0.1f * r))) << c.name << ": corner " << i;
            EXPECT_TRUE(Covering(batch, centre + outward[i] * (0.9f * diagonal)))
                << c.name << ": corner " << i;
        }
    }
}

// A 150 px corner scaled by two is 300 px on screen: the arc must follow the circle to within a
// quarter pixel there, not where it was authored.
TEST_F(DrawListTest, LargeCornersStayRoundOnScreenUnderScaling) {
    list.PushTransform(Affine2::About({0, 0}, {0, 0}, 0.0f, {2.0f, 2.0f}));
    list.FillRect({0.0f, 0.0f, 400.0f, 400.0f}, Color::White, CornerRadii::All(150.0f));
    const Vector2 centre{300.0f, 300.0f}; // the top-left arc's centre on screen
    for (int degree = 181; degree < 270; ++degree) {
        const float a = static_cast<float>(degree) * std::numbers::pi_v<float> / 180.0f;
        const Vector2 direction{std::cos(a), std::sin(a)};
        EXPECT_TRUE(Covering(batch, centre + direction * 299.7f)) << degree << "°, just inside";
        EXPECT_FALSE(Covering(batch, centre + direction * 300.05f)) << degree << "°, just outside";
    }
}

// Every shape's edge fades from full to nothing across one screen pixel centred on the true
// outline, whatever turns or scales it: a turned box, a round corner, both edges of a border ring
// and a turned picture. Probes step across each edge along its normal.
TEST_F(DrawListTest, EdgesFadeAcrossOnePixelCentredOnTheOutline) {
    struct Case {
        const char* name;
        std::function<void(DrawList&)> draw;
        Vector2 edge;    // a point of the true outline, on screen
        Vector2 outward; // the outline's normal there
    };
    const float s = std::sin(30.0f * std::numbers::pi_v<float> / 180.0f);
    const float c = std::cos(30.0f * std::numbers::pi_v<float> / 180.0f);
    const Vector2 diagonal{-std::numbers::sqrt2_v<float> / 2, -std::numbers::sqrt2_v<float> / 2};
    const Case cases[] = {
        {"a box turned 30° about its corner",
         [](DrawList& l) {
             l.PushTransform(Affine2::About({100, 100}, {0, 0}, 30.0f, {1, 1}));
             l.FillRect({100, 100, 80, 40}, Color::White);
         },
         Vector2{100, 100} + Vector2{c, s} * 40.0f, Vector2{s, -c}},
        {"a round corner, scaled by three",
         [](DrawList& l) {
             l.PushTransform(Affine2::About({0, 0}, {0, 0}, 0.0f, {3, 3}));
             l.FillRect({10, 10, 60, 60}, Color::White, CornerRadii::All(20.0f));
         },
         Vector2{90, 90} + diagonal * 60.0f, diagonal},
        {"a border's outer edge",
         [](DrawList& l) {
             l.DrawBorder({10, 10, 100, 100}, SideWidths::All(6.0f), SideColors::All(Color::White));
         },
         Vector2{10, 50}, Vector2{-1, 0}},
        {"a border's inner edge",
         [](DrawList& l) {
             l.DrawBorder({10, 10, 100, 100}, SideWidths::All(6.0f), SideColors::All(Color::White));
         },
         Vector2{16, 50}, Vector2{1, 0}},
        {"a picture turned 45°",
         [](DrawList& l) {
             l.PushTransform(Affine2::About({50, 50}, {0, 0}, 45.0f, {1, 1}));
             l.DrawImage({20, 20, 60, 60}, SomeTexture());
         },
         Vector2{50, 50} + Vector2{1, -1} * (30.0f / std::numbers::sqrt2_v<float>),
         Vector2{-diagonal.x, diagonal.y}},
    };
    for (const Case& k : cases) {
        list.Begin(batch);
        k.draw(list);
        for (const float d : {-1.0f, -0.5f, -0.25f, 0.0f, 0.25f, 0.5f, 1.0f}) {
            const double expected = 255.0 * std::clamp(0.5 - d, 0.0, 1.0);
            EXPECT_NEAR(AlphaAt(batch, k.edge + k.outward * d), expected, 255.0 * 0.06)
                << k.name << ", " << d << " px out";
        }
    }
}

TEST_F(DrawListTest, BordersFillOnlyTheRingEachSideInItsColour) {
    const Color left{1, 0, 0, 1}, top{0, 1, 0, 1}, right{0, 0, 1, 1}, bottom{1, 1, 0, 1};
    // The box spans 10..110 × 20..80; inside the widths the inner box spans 14..102 × 26..70.
    list.DrawBorder({10.0f, 20.0f, 100.0f, 60.0f}, {4.0f, 6.0f, 8.0f, 10.0f}, {left, top, right, bottom},
                    CornerRadii::All(12.0f));
    struct Probe {
        const char* name;
        Vector2 at;
        const Color* colour; // null: nothing drawn there
        bool anyColour = false;
    };
    for (const Probe& p :
         {Probe{"inside", {60, 50}, nullptr}, Probe{"inside the left edge", {14.5f, 50}, nullptr},
          Probe{"inside the top edge", {60, 26.5f}, nullptr},
          Probe{"inside the right edge", {101.5f, 50}, nullptr},
          Probe{"inside the bottom edge", {60, 69.5f}, nullptr},
          Probe{"outside the rounded corner", {10.5f, 20.5f}, nullptr},
          Probe{"left band", {12, 47.3f}, &left}, Probe{"top band", {61.7f, 22.6f}, &top},
          Probe{"right band", {106, 52.1f}, &right}, Probe{"bottom band", {63, 75.2f}, &bottom},
          // The inner corner is an 8×6 ellipse, so its corner point is ring.
          Probe{"inner corner", {14.3f, 26.3f}, nullptr, true}}) {
        const auto hit = Covering(batch, p.at);
        if (p.anyColour) {
            EXPECT_TRUE(hit) << p.name;
        } else if (!p.colour) {
            EXPECT_FALSE(hit) << p.name;
        } else {
            ASSERT_TRUE(hit) << p.name;
            EXPECT_TRUE(SameColour(*hit, *p.colour)) << p.name;
        }
    }
}

TEST_F(DrawListTest, NestedTransformsApplyTheChildFirst) {
    // The parent stretches x by two and moves by (100, 50); the child turns 90° clockwise about (10, 0).
    list.PushTransform(Affine2::About({0, 0}, {100.0f, 50.0f}, 0.0f, {2.0f, 1.0f}));
    list.PushTransform(Affine2::About({10.0f, 0.0f}, {0, 0}, 90.0f, {1.0f, 1.0f}));
    const Rect box{10.0f, 0.0f, 20.0f, 10.0f};
    list.FillRect(box, Color::White);
    list.PopTransform();
    list.FillRect(box, Color::White);

    const std::vector<Vector2> expected = {// child and parent: the corners in drawing order
                                           {120, 50},
                                           {120, 70},
                                           {100, 70},
                                           {100, 50},
                                           // the parent alone
                                           {120, 50},
                                           {160, 50},
                                           {160, 60},
                                           {120, 60}};
    ASSERT_EQ(batch.vertices.size(), 2 * expected.size());
    const auto outline = Outline(batch, 0, expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(outline[i].x, expected[i].x, 1e-3f) << "point " << i;
        EXPECT_NEAR(outline[i].y, expected[i].y, 1e-3f) << "point " << i;
    }
}

TEST_F(DrawListTest, OpacitiesMultiplyTheAlphaAndNothingElse) {
    const Color colour{0.2f, 0.4f, 0.6f, 0.8f};
    auto drawnAlpha = [&] {
        const std::size_t before = batch.vertices.size();
        list.FillRect({0, 0, 10, 10}, colour);
        if (batch.vertices.size() == before) return -1;
        const OverlayVertex& v = batch.vertices[before]; // a solid one; its fringe partner is clear
        EXPECT_EQ((std::vector<int>{v.r, v.g, v.b}), (std::vector<int>{51, 102, 153})) << "colour channels";
        return static_cast<int>(v.a);
    };
    EXPECT_EQ(drawnAlpha(), 204);
    list.PushOpacity(0.5f);
    EXPECT_EQ(drawnAlpha(), 102);
    list.PushOpacity(0.5f);
    EXPECT_EQ(drawnAlpha(), 51);
    list.PushOpacity(0.0f);
    EXPECT_EQ(drawnAlpha(), -1) << "fully transparent: nothing drawn";
    list.PopOpacity();
    list.PopOpacity();
    EXPECT_EQ(drawnAlpha(), 102);
}

TEST_F(DrawListTest, ItemsShareACommandWhileTextureAndClipAgree) {
    const auto atlas = SomeTexture(), picture = SomeTexture();
    const GlyphQuad glyph{0, 0, 8, 10, 0, 0, 1, 1};
    list.FillRect({0, 0, 10, 10}, Color::Red);
    list.DrawBorder({0, 0, 10, 10}, SideWidths::All(1.0f), SideColors::All(Color::Black),
                    CornerRadii::All(3.0f));
    list.DrawImage({0, 0, 10, 10}, atlas);
    list.DrawGlyphs(std::span(&glyph, 1), atlas, Color::White);
    list.DrawImage({0, 0, 10, 10}, picture);
    list.PushClip({0, 0, 50, 50});
    list.FillRect({0, 0, 10, 10}, Color::Red);
    list.FillRect({5, 5, 10, 10}, Color::Blue, CornerRadii::All(2.0f));
    list.PopClip();
    list.FillRect({0, 0, 10, 10}, Color::Red);

    struct Expected {
        const Texture* texture;
        bool clipped;
    };
    const std::vector<Expected> expected = {
        {nullptr, false}, {atlas.get(), false}, {picture.get(), false}, {nullptr, true}, {nullptr, false}};
    ASSERT_EQ(batch.commands.size(), expected.size());
    std::uint32_t next = 0;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto& command = batch.commands[i];
        EXPECT_EQ(command.texture.get(), expected[i].texture) << "command " << i;
        EXPECT_EQ(command.clipped, expected[i].clipped) << "command " << i;
        EXPECT_EQ(command.firstIndex, next) << "command " << i << " follows the one before";
        EXPECT_EQ(command.indexCount % 3, 0u) << "command " << i;
        next += command.indexCount;
    }
    EXPECT_EQ(next, batch.indices.size());
    for (std::uint32_t index : batch.indices)
        EXPECT_LT(index, batch.vertices.size());
}

TEST_F(DrawListTest, ClipsIntersectWhenNestedAndTakeTheScreenBoundsOfRotatedBoxes) {
    auto lastClip = [&] {
        list.FillRect({0, 0, 1, 1}, Color::White);
        return batch.commands.back();
    };
    list.PushClip({0, 0, 100, 100});
    list.PushClip({50, 20, 100, 30});
    EXPECT_EQ(lastClip().clip, (OverlayRect{50, 20, 50, 30}));

    // A quarter turn about (50, 50) maps the 20×10 box at the origin onto 90..100 × 0..20.
    list.PopClip();
    list.PushTransform(Affine2::About({50, 50}, {0, 0}, 90.0f, {1, 1}));
    list.PushClip({0, 0, 20, 10});
    const OverlayRect turned = lastClip().clip;
    EXPECT_NEAR(turned.x, 90.0f, 1e-3f);
    EXPECT_NEAR(turned.y, 0.0f, 1e-3f);
    EXPECT_NEAR(turned.width, 10.0f, 1e-3f);
    EXPECT_NEAR(turned.height, 20.0f, 1e-3f);
    list.PopClip();
    list.PopTransform();

    // Disjoint clips leave nothing to draw into.
    list.PushClip({200, 200, 10, 10});
    const std::size_t indices = batch.indices.size();
    list.FillRect({0, 0, 500, 500}, Color::White);
    list.DrawImage({0, 0, 500, 500}, SomeTexture());
    EXPECT_EQ(batch.indices.size(), indices);
    list.PopClip();
    list.PopClip();
    EXPECT_FALSE(list.Clipped());
    EXPECT_FALSE(lastClip().clipped);
}

// Pictures stand upright (the texture's last row at the top); glyph corners keep the UVs given
// and move with the run's origin.
TEST_F(DrawListTest, TexturedItemsCarryTheirCoordinates) {
    list.DrawImage({10, 20, 30, 40}, SomeTexture(), Color::White, {0.25f, 0.5f, 0.75f, 1.0f});
    const std::vector<GlyphQuad> run = {{0, 0, 5, 8, 0.1f, 0.9f, 0.2f, 0.7f}, {6, 0, 6, 8, 0, 0, 0, 0}};
    list.DrawGlyphs(run, SomeTexture(), Color::White, {100, 200});

    struct Corner {
        float x, y, u, v;
    };
    const std::vector<Corner> picture = {
        {10, 20, 0.25f, 1.0f}, {40, 20, 0.75f, 1.0f}, {40, 60, 0.75f, 0.5f}, {10, 60, 0.25f, 0.5f}};
    const std::vector<Corner> glyph = {
        {100, 200, 0.1f, 0.9f}, {105, 200, 0.2f, 0.9f}, {105, 208, 0.2f, 0.7f}, {100, 208, 0.1f, 0.7f}};
    ASSERT_EQ(batch.vertices.size(), 2 * picture.size() + glyph.size())
        << "the picture has a soft edge, the glyph its own (in the atlas), the empty glyph adds nothing";
    // Inside, the picture is not squeezed: the solid vertex half a pixel in from the top-left
    // corner samples the picture half a pixel in.
    EXPECT_FLOAT_EQ(batch.vertices[0].u, 0.25f + 0.5f * 0.5f / 30.0f);
    EXPECT_FLOAT_EQ(batch.vertices[0].v, 1.0f - 0.5f * 0.5f / 40.0f);
    const auto outline = Outline(batch, 0, picture.size());
    for (std::size_t i = 0; i < picture.size(); ++i)
        EXPECT_EQ((std::vector<float>{outline[i].x, outline[i].y, outline[i].u, outline[i].v}),
                  (std::vector<float>{picture[i].x, picture[i].y, picture[i].u, picture[i].v}))
            << "picture corner " << i;
    for (std::size_t i = 0; i < glyph.size(); ++i) {
        const OverlayVertex& v = batch.vertices[2 * picture.size() + i];
        EXPECT_EQ((std::vector<float>{v.x, v.y, v.u, v.v}),
                  (std::vector<float>{glyph[i].x, glyph[i].y, glyph[i].u, glyph[i].v}))
            << "glyph corner " << i;
    }
}

TEST_F(DrawListTest, ASteadyFrameReusesTheBatchStorage) {
    auto frame = [&] {
        list.Begin(batch);
        list.PushClip({0, 0, 100, 100});
        list.FillRect({0, 0, 50, 50}, Color::Red, CornerRadii::All(10.0f));
        list.DrawImage({0, 0, 20, 20}, SomeTexture());
        list.PopClip();
    };
    frame();
    const auto* vertices = batch.vertices.data();
    const auto* indices = batch.indices.data();
    const auto* commands = batch.commands.data();
    const std::size_t count = batch.vertices.size();
    frame();
    EXPECT_EQ(batch.vertices.size(), count) << "the previous frame's items are gone";
    EXPECT_EQ(batch.vertices.data(), vertices);
    EXPECT_EQ(batch.indices.data(), indices);
    EXPECT_EQ(batch.commands.data(), commands);
}

} // namespace
