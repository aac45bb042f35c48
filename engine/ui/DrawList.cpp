#include "engine/ui/DrawList.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::ui {

namespace {

// How far a tessellated arc may stray from the true curve, in window pixels: under a quarter
// pixel the polygon's facets cannot be told from a circle on a phone screen.
constexpr float ArcTolerance = 0.25f;
constexpr int MaxArcSegments = 64;

// Corners in outline order: top-left, top-right, bottom-right, bottom-left.
enum Corner { TopLeft, TopRight, BottomRight, BottomLeft };

std::uint8_t Channel(float value) {
    if (!(value > 0.0f)) return 0;
    if (value >= 1.0f) return 255;
    return static_cast<std::uint8_t>(value * 255.0f + 0.5f);
}

// Segments for a quarter arc of radius `radius` (window pixels), even so a border can split the
// corner between its two sides at a vertex; 0 for a corner too small to round.
int ArcSegments(float radius) {
    if (!(radius >= 0.5f)) return 0;
    const float step = 2.0f * std::acos(1.0f - ArcTolerance / radius);
    int segments = static_cast<int>(std::ceil(std::numbers::pi_v<float> * 0.5f / step));
    segments = std::clamp(segments, 2, MaxArcSegments);
    return segments + (segments & 1);
}

// The radii after the rule of style sheets: when two corners on one side ask for more than the
// side's length, every radius shrinks by the same factor.
void FitRadii(const Rect& box, const CornerRadii& radii, float out[4]) {
    out[TopLeft] = std::max(0.0f, radii.topLeft);
    out[TopRight] = std::max(0.0f, radii.topRight);
    out[BottomRight] = std::max(0.0f, radii.bottomRight);
    out[BottomLeft] = std::max(0.0f, radii.bottomLeft);
    float factor = 1.0f;
    auto fit = [&](float length, float first, float second) {
        if (first + second > length) factor = std::min(factor, length / (first + second));
    };
    fit(box.width, out[TopLeft], out[TopRight]);
    fit(box.width, out[BottomLeft], out[BottomRight]);
    fit(box.height, out[TopLeft], out[BottomLeft]);
    fit(box.height, out[TopRight], out[BottomRight]);
    for (int i = 0; i < 4; ++i)
        out[i] *= factor;
}

// The outline of a box with elliptical corners (rx, ry per corner), clockwise on screen from the
// top-left corner's left end; each corner gives segments + 1 points (one point when 0).
void Outline(const Rect& box, const Vector2 radii[4], const int segments[4], std::vector<Vector2>& out) {
    out.clear();
    const float right = box.x + box.width;
    const float bottom = box.y + box.height;
    // Centre of each corner's ellipse and the angle its arc starts at (y down: 180° is left, 270° up).
    const Vector2 centres[4] = {{box.x + radii[TopLeft].x, box.y + radii[TopLeft].y},
                                {right - radii[TopRight].x, box.y + radii[TopRight].y},
                                {right - radii[BottomRight].x, bottom - radii[BottomRight].y},
                                {box.x + radii[BottomLeft].x, bottom - radii[BottomLeft].y}};
    const Vector2 corners[4] = {{box.x, box.y}, {right, box.y}, {right, bottom}, {box.x, bottom}};
    const float starts[4] = {180.0f, 270.0f, 0.0f, 90.0f};
    for (int corner = 0; corner < 4; ++corner) {
        const int n = segments[corner];
        if (n == 0) {
            out.push_back(corners[corner]);
            continue;
        }
        const Vector2& radius = radii[corner];
        // Each point turns the last by one step: one sine and cosine per corner, not per point.
        const float step = std::numbers::pi_v<float> * 0.5f / static_cast<float>(n);
        const float stepCos = std::cos(step), stepSin = std::sin(step);
        const float start = starts[corner] * std::numbers::pi_v<float> / 180.0f;
        float c = std::round(std::cos(start)), s = std::round(std::sin(start)); // whole quarter turns
        for (int i = 0; i <= n; ++i) {
            out.push_back({centres[corner].x + radius.x * c, centres[corner].y + radius.y * s});
            const float turned = c * stepCos - s * stepSin;
            s = s * stepCos + c * stepSin;
            c = turned;
        }
    }
}

// Half the width of the soft edge, in window pixels: coverage falls from full to nothing across
// one pixel centred on the true outline.
constexpr float Fringe = 0.5f;
// A very sharp corner would throw its fringe far out; past this many pixels it is cut short.
constexpr float MaxMiter = 4.0f;

// For each point of a closed outline (window pixels, either winding), the shift that moves both of
// its edges one pixel outwards. Zero-length edges (arcs meeting on a side with no straight part,
// corners without radius) borrow the direction of the edge before them.
void Miters(const std::vector<Vector2>& points, std::vector<Vector2>& out) {
    const std::size_t n = points.size();
    out.resize(n);
    float area = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        const Vector2& a = points[i];
        const Vector2& b = points[i + 1 < n ? i + 1 : 0];
        area += a.x * b.y - b.x * a.y;
    }
    if (n < 3 || area == 0.0f) {
        std::fill(out.begin(), out.end(), Vector2{});
        return;
    }
    const float side = area > 0.0f ? 1.0f : -1.0f; // clockwise on screen (y down) is positive
    // out[i] holds edge i's normal (from point i to i + 1) until the miters are formed below;
    // a zero-length edge is marked by a zero normal.
    std::size_t lastGood = n;
    for (std::size_t i = 0; i < n; ++i) {
        const Vector2 d = points[i + 1 < n ? i + 1 : 0] - points[i];
        const float squared = d.x * d.x + d.y * d.y;
        if (squared > 1e-8f) {
            const float scale = side / std::sqrt(squared);
            out[i] = {d.y * scale, -d.x * scale};
            lastGood = i;
        } else {
            out[i] = Vector2{};
        }
    }
    if (lastGood == n) return;             // every edge has no length: all zero already
    for (std::size_t k = 1; k <= n; ++k) { // walk on from the last good edge so every gap has one
        const std::size_t i = (lastGood + k) % n;
        if (out[i].x == 0.0f && out[i].y == 0.0f) out[i] = out[(i + n - 1) % n];
    }
    Vector2 previous = out[n - 1];
    for (std::size_t i = 0; i < n; ++i) {
        const Vector2 edge = out[i];
        Vector2 m = (previous + edge) * 0.5f;
        const float squared = m.x * m.x + m.y * m.y;
        m = squared > 1.0f / (MaxMiter * MaxMiter) ? m * (1.0f / squared) : m * (MaxMiter * MaxMiter);
        out[i] = m;
        previous = edge;
    }
}

// Where a point on screen samples an upright picture whose corners (top-left, top-right,
// bottom-right, bottom-left) lie at `corners`: the picture's own coordinates, clamped to its part.
// The top edge samples v1, as textures keep their bottom row first.
Vector2 PictureUv(const std::vector<Vector2>& corners, const UvRect& uv, Vector2 p) {
    const Vector2 across = corners[1] - corners[0], down = corners[3] - corners[0], d = p - corners[0];
    const float det = across.x * down.y - across.y * down.x;
    if (det == 0.0f) return {uv.u0, uv.v1};
    const float s = std::clamp((d.x * down.y - d.y * down.x) / det, 0.0f, 1.0f);
    const float t = std::clamp((across.x * d.y - across.y * d.x) / det, 0.0f, 1.0f);
    return {uv.u0 + (uv.u1 - uv.u0) * s, uv.v1 + (uv.v0 - uv.v1) * t};
}

void Intersect(const render::OverlayRect& a, const render::OverlayRect& b, render::OverlayRect& out) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    out = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

} // namespace

// ---------------------------------------------------------------- shapes

Affine2 Affine2::About(Vector2 pivot, Vector2 translate, float rotationDegrees, Vector2 scale) {
    const float radians = rotationDegrees * std::numbers::pi_v<float> / 180.0f;
    const float cosine = std::cos(radians), sine = std::sin(radians);
    Affine2 m;
    m.a = cosine * scale.x;
    m.b = sine * scale.x;
    m.c = -sine * scale.y;
    m.d = cosine * scale.y;
    // The pivot stays put before the translation.
    m.tx = pivot.x + translate.x - (m.a * pivot.x + m.c * pivot.y);
    m.ty = pivot.y + translate.y - (m.b * pivot.x + m.d * pivot.y);
    return m;
}

Affine2 Affine2::operator*(const Affine2& inner) const {
    Affine2 m;
    m.a = a * inner.a + c * inner.b;
    m.b = b * inner.a + d * inner.b;
    m.c = a * inner.c + c * inner.d;
    m.d = b * inner.c + d * inner.d;
    m.tx = a * inner.tx + c * inner.ty + tx;
    m.ty = b * inner.tx + d * inner.ty + ty;
    return m;
}

Vector2 Affine2::Apply(Vector2 point) const {
    return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
}

float Affine2::MaxScale() const {
    return std::max(std::sqrt(a * a + b * b), std::sqrt(c * c + d * d));
}

CornerRadii CornerRadii::All(float radius) {
    return {radius, radius, radius, radius};
}

SideWidths SideWidths::All(float width) {
    return {width, width, width, width};
}

SideColors SideColors::All(const Color& color) {
    return {color, color, color, color};
}

// ---------------------------------------------------------------- frame and stacks

void DrawList::Begin(render::OverlayBatch& batch) {
    _batch = &batch;
    _batch->Clear();
    _transforms.resize(1);
    _transforms.front() = Affine2{};
    _opacities.resize(1);
    _opacities.front() = 1.0f;
    _clips.resize(1);
    _clips.front() = ClipState{};
}

void DrawList::PushTransform(const Affine2& transform) {
    _transforms.push_back(_transforms.back() * transform);
}

void DrawList::PopTransform() {
    // The frame's own entry stays: an extra pop must not leave the painter without a transform.
    if (_transforms.size() > 1) _transforms.pop_back();
}

void DrawList::PushOpacity(float opacity) {
    _opacities.push_back(_opacities.back() * std::clamp(opacity, 0.0f, 1.0f));
}

void DrawList::PopOpacity() {
    if (_opacities.size() > 1) _opacities.pop_back();
}

void DrawList::PushClip(const Rect& box) {
    // The box's corners on screen; their bounding box is the clip, exact while nothing rotates.
    const Affine2& m = _transforms.back();
    const Vector2 corners[4] = {m.Apply({box.x, box.y}), m.Apply({box.x + box.width, box.y}),
                                m.Apply({box.x + box.width, box.y + box.height}),
                                m.Apply({box.x, box.y + box.height})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vector2& p : corners) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    ClipState state{true, {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)}};
    const ClipState& outer = _clips.back();
    if (outer.clipped) Intersect(outer.rect, state.rect, state.rect);
    _clips.push_back(state);
}

void DrawList::PopClip() {
    if (_clips.size() > 1) _clips.pop_back();
}

// ---------------------------------------------------------------- writing the batch

bool DrawList::Visible(float alpha) const {
    if (!_batch || !(alpha * _opacities.back() > 0.0f)) return false;
    const ClipState& clip = _clips.back();
    return !clip.clipped || (clip.rect.width > 0.0f && clip.rect.height > 0.0f);
}

render::OverlayVertex DrawList::Paint(const Color& color) const {
    render::OverlayVertex v;
    v.r = Channel(color.r);
    v.g = Channel(color.g);
    v.b = Channel(color.b);
    v.a = Channel(color.a * _opacities.back());
    return v;
}

void DrawList::EndItem(const std::shared_ptr<const render::Texture>& texture, std::size_t startIndex) {
    auto& indices = _batch->indices;
    if (indices.size() == startIndex) return;
    const ClipState& clip = _clips.back();
    const auto count = static_cast<std::uint32_t>(indices.size() - startIndex);
    auto& commands = _batch->commands;
    if (!commands.empty()) {
        render::OverlayCommand& last = commands.back();
        if (last.texture.get() == texture.get() && last.clipped == clip.clipped &&
            (!clip.clipped || last.clip == clip.rect) && last.firstIndex + last.indexCount == startIndex) {
            last.indexCount += count;
            return;
        }
    }
    commands.push_back({texture, static_cast<std::uint32_t>(startIndex), count, clip.clipped,
                        clip.clipped ? clip.rect : render::OverlayRect{}});
}

void DrawList::ToScreen(const std::vector<Vector2>& local, std::vector<Vector2>& screen) const {
    const Affine2& m = _transforms.back();
    screen.clear();
    for (const Vector2& p : local)
        screen.push_back(m.Apply(p));
}

void DrawList::FillSmooth(const std::vector<Vector2>& screen, const UvRect* picture,
                          const render::OverlayVertex& paint) {
    if (screen.size() < 3) return;
    Miters(screen, _outerMiters);
    const auto count = static_cast<std::uint32_t>(screen.size());
    // Per point: the solid vertex just inside, then the clear one just outside. Written in place:
    // this is the painter's innermost loop.
    auto& vertices = _batch->vertices;
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.resize(first + 2 * std::size_t(count));
    render::OverlayVertex* v = vertices.data() + first;
    for (std::uint32_t i = 0; i < count; ++i) {
        const Vector2 inside = screen[i] - _outerMiters[i] * Fringe;
        const Vector2 outside = screen[i] + _outerMiters[i] * Fringe;
        const Vector2 uvInside = picture ? PictureUv(screen, *picture, inside) : Vector2{};
        const Vector2 uvOutside = picture ? PictureUv(screen, *picture, outside) : Vector2{};
        *v++ = {inside.x, inside.y, uvInside.x, uvInside.y, paint.r, paint.g, paint.b, paint.a};
        *v++ = {outside.x, outside.y, uvOutside.x, uvOutside.y, paint.r, paint.g, paint.b, 0};
    }
    // Convex: a fan covers the solid part; then a quad of fringe per edge.
    auto& indices = _batch->indices;
    const std::size_t at = indices.size();
    indices.resize(at + 3 * std::size_t(count - 2) + 6 * std::size_t(count));
    std::uint32_t* out = indices.data() + at;
    for (std::uint32_t i = 1; i + 1 < count; ++i) {
        *out++ = first;
        *out++ = first + 2 * i;
        *out++ = first + 2 * (i + 1);
    }
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint32_t in0 = first + 2 * i, out0 = in0 + 1;
        const std::uint32_t in1 = first + 2 * (i + 1 < count ? i + 1 : 0), out1 = in1 + 1;
        *out++ = in0;
        *out++ = out0;
        *out++ = out1;
        *out++ = in0;
        *out++ = out1;
        *out++ = in1;
    }
}

void DrawList::FillRect(const Rect& box, const Color& color, const CornerRadii& radii) {
    if (!(box.width > 0.0f && box.height > 0.0f) || !Visible(color.a)) return;
    const render::OverlayVertex paint = Paint(color);
    auto& indices = _batch->indices;
    const std::size_t start = indices.size();

    float fitted[4];
    FitRadii(box, radii, fitted);
    const float scale = _transforms.back().MaxScale();
    int segments[4];
    bool rounded = false;
    Vector2 elliptic[4];
    for (int i = 0; i < 4; ++i) {
        // Corners mostly share one radius: its segment count is worked out once.
        segments[i] = i > 0 && fitted[i] == fitted[i - 1] ? segments[i - 1] : ArcSegments(fitted[i] * scale);
        elliptic[i] = {fitted[i], fitted[i]};
        rounded = rounded || segments[i] > 0;
    }
    if (rounded) {
        Outline(box, elliptic, segments, _outer);
    } else {
        _outer.assign({{box.x, box.y},
                       {box.x + box.width, box.y},
                       {box.x + box.width, box.y + box.height},
                       {box.x, box.y + box.height}});
    }
    ToScreen(_outer, _screenOuter);
    FillSmooth(_screenOuter, nullptr, paint);
    EndItem(nullptr, start);
}

void DrawList::DrawBorder(const Rect& box, const SideWidths& widths, const SideColors& colors,
                          const CornerRadii& radii) {
    if (!(box.width > 0.0f && box.height > 0.0f) || !_batch) return;
    // Sides wider than the box share it in proportion.
    float left = std::max(0.0f, widths.left), right = std::max(0.0f, widths.right);
    float top = std::max(0.0f, widths.top), bottom = std::max(0.0f, widths.bottom);
    if (left + right > box.width) {
        const float f = box.width / (left + right);
        left *= f;
        right *= f;
    }
    if (top + bottom > box.height) {
        const float f = box.height / (top + bottom);
        top *= f;
        bottom *= f;
    }
    float fitted[4];
    FitRadii(box, radii, fitted);
    const float scale = _transforms.back().MaxScale();
    int segments[4];
    Vector2 outerRadii[4], innerRadii[4];
    for (int i = 0; i < 4; ++i) {
        segments[i] = i > 0 && fitted[i] == fitted[i - 1] ? segments[i - 1] : ArcSegments(fitted[i] * scale);
        outerRadii[i] = {fitted[i], fitted[i]};
    }
    innerRadii[TopLeft] = {std::max(0.0f, fitted[TopLeft] - left), std::max(0.0f, fitted[TopLeft] - top)};
    innerRadii[TopRight] = {std::max(0.0f, fitted[TopRight] - right), std::max(0.0f, fitted[TopRight] - top)};
    innerRadii[BottomRight] = {std::max(0.0f, fitted[BottomRight] - right),
                               std::max(0.0f, fitted[BottomRight] - bottom)};
    innerRadii[BottomLeft] = {std::max(0.0f, fitted[BottomLeft] - left),
                              std::max(0.0f, fitted[BottomLeft] - bottom)};
    const Rect inner{box.x + left, box.y + top, box.width - left - right, box.height - top - bottom};
    // Both outlines get the same points per corner, so point i of one faces point i of the other.
    Outline(box, outerRadii, segments, _outer);
    Outline(inner, innerRadii, segments, _inner);

    // Each side owns the ring from the middle of the corner before it to the middle of the corner
    // after it; a side without width leaves its halves of those corners to its neighbours.
    const float sideWidth[4] = {top, right, bottom, left}; // the side following each corner
    const Color* sideColor[4] = {&colors.top, &colors.right, &colors.bottom, &colors.left};
    int split[4];
    int offset = 0;
    for (int corner = 0; corner < 4; ++corner) {
        const float before = sideWidth[(corner + 3) % 4], after = sideWidth[corner];
        const int n = segments[corner];
        split[corner] = offset + (before <= 0.0f ? 0 : after <= 0.0f ? n : n / 2);
        offset += n + 1;
    }
    const int total = offset;

    // Soft edges on both sides of the ring; a thin ring gives up some of its solid inset so its two
    // solid edges do not cross. A hole too small to see gets no inner fringe.
    ToScreen(_outer, _screenOuter);
    ToScreen(_inner, _screenInner);
    Miters(_screenOuter, _outerMiters);
    const bool hole = inner.width * scale >= 1.0f && inner.height * scale >= 1.0f;
    if (hole)
        Miters(_screenInner, _innerMiters);
    else
        _innerMiters.assign(_screenInner.size(), Vector2{});
    float thinnest = Fringe * 2.0f;
    for (float w : sideWidth)
        if (w > 0.0f) thinnest = std::min(thinnest, w * scale);
    const float inset = std::min(Fringe, thinnest * 0.5f);

    auto& indices = _batch->indices;
    for (int side = 0; side < 4; ++side) {
        if (sideWidth[side] <= 0.0f || !Visible(sideColor[side]->a)) continue;
        const render::OverlayVertex paint = Paint(*sideColor[side]);
        render::OverlayVertex clear = paint;
        clear.a = 0;
        const std::size_t start = indices.size();
        const int from = split[side];
        int to = split[(side + 1) % 4];
        if (to < from) to += total;
        // Four vertices per outline point, from outside in: clear, solid, solid, clear.
        std::uint32_t previous = 0;
        for (int i = from; i <= to; ++i) {
            const std::size_t at = static_cast<std::size_t>(i % total);
            const Vector2 o = _screenOuter[at], n = _screenInner[at];
            const Vector2 mo = _outerMiters[at], mi = _innerMiters[at];
            const std::uint32_t here = AddVertex(o + mo * Fringe, 0.0f, 0.0f, clear);
            AddVertex(o - mo * inset, 0.0f, 0.0f, paint);
            AddVertex(n + mi * inset, 0.0f, 0.0f, paint);
            AddVertex(n - mi * Fringe, 0.0f, 0.0f, clear);
            if (i > from)
                for (std::uint32_t band = 0; band < (hole ? 3u : 2u); ++band) {
                    const std::uint32_t a = previous + band, b = here + band;
                    indices.insert(indices.end(), {a, b, a + 1, a + 1, b, b + 1});
                }
            previous = here;
        }
        EndItem(nullptr, start);
    }
}

void DrawList::DrawImage(const Rect& box, const std::shared_ptr<const render::Texture>& texture,
                         const Color& tint, const UvRect& uv) {
    if (!texture || !(box.width > 0.0f && box.height > 0.0f) || !Visible(tint.a)) return;
    const render::OverlayVertex paint = Paint(tint);
    auto& indices = _batch->indices;
    const std::size_t start = indices.size();
    // Textures keep their bottom row first, so the box's top edge samples v1.
    _outer.assign({{box.x, box.y},
                   {box.x + box.width, box.y},
                   {box.x + box.width, box.y + box.height},
                   {box.x, box.y + box.height}});
    ToScreen(_outer, _screenOuter);
    FillSmooth(_screenOuter, &uv, paint);
    EndItem(texture, start);
}

void DrawList::DrawGlyphs(std::span<const GlyphQuad> quads,
                          const std::shared_ptr<const render::Texture>& atlas, const Color& color,
                          Vector2 origin) {
    if (!Visible(color.a)) return;
    const render::OverlayVertex paint = Paint(color);
    const std::size_t start = _batch->indices.size();
    for (const GlyphQuad& quad : quads)
        AddGlyph(quad, paint, origin);
    EndItem(atlas, start);
}

void DrawList::AddGlyph(const GlyphQuad& q, const render::OverlayVertex& paint, Vector2 origin) {
    if (!(q.x1 > q.x0 && q.y1 > q.y0)) return; // spaces and the like have no box
    const Affine2& m = _transforms.back();
    const std::uint32_t a = AddVertex(m.Apply({origin.x + q.x0, origin.y + q.y0}), q.u0, q.v0, paint);
    const std::uint32_t b = AddVertex(m.Apply({origin.x + q.x1, origin.y + q.y0}), q.u1, q.v0, paint);
    const std::uint32_t c = AddVertex(m.Apply({origin.x + q.x1, origin.y + q.y1}), q.u1, q.v1, paint);
    const std::uint32_t d = AddVertex(m.Apply({origin.x + q.x0, origin.y + q.y1}), q.u0, q.v1, paint);
    _batch->indices.insert(_batch->indices.end(), {a, b, c, a, c, d});
}

} // namespace engine::ui
