#include "engine/ui/Font.h"

#include "engine/core/Log.h"
#include "engine/render/Material.h"

// A private copy of the rasteriser, so no other module's use of stb can clash with it.
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_truetype.h>
#pragma GCC diagnostic pop

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <unordered_map>

namespace engine::ui {

namespace {

constexpr const char* RegularFile = "DejaVuSans.ttf";
constexpr const char* BoldFile = "DejaVuSans-Bold.ttf";

// Empty texels around every glyph, so filtering never pulls in a neighbour's edge.
constexpr int GlyphPadding = 2;
// Sheet sides grow in these steps; GL takes any size, so nothing is wasted on powers of two.
constexpr int AtlasStep = 64;

// Without a font file, layout still needs believable numbers (in em) so screens keep their shape.
constexpr float RoughAscent = 0.93f;
constexpr float RoughDescent = 0.24f;
constexpr float RoughAdvance = 0.55f;
constexpr float RoughSpace = 0.32f;

// What every atlas holds from the start: the game's English and Russian texts and their
// punctuation; anything else is baked the first time it is drawn.
struct CodepointRange {
    char32_t first;
    char32_t last;
};
constexpr CodepointRange BakedRanges[] = {
    {0x0020, 0x007E}, // ASCII
    {0x00A0, 0x00FF}, // Latin-1 Supplement
    {0x0100, 0x017F}, // Latin Extended-A
    {0x0400, 0x04FF}, // Cyrillic
    {0x2010, 0x2027}, // dashes, quotes, ellipsis
    {0x2030, 0x203A}, // per mille, primes, single guillemets
    {0x20BD, 0x20BD}, // rouble sign
    {0x2116, 0x2116}, // numero sign
    {ReplacementCharacter, ReplacementCharacter},
};

std::mutex& FolderMutex() {
    static std::mutex mutex;
    return mutex;
}

std::string& FolderName() {
    static std::string folder = "/usr/share/fonts/truetype/dejavu";
    return folder;
}

std::string Join(const std::string& folder, const char* file) {
    if (folder.empty()) return file;
    return folder.back() == '/' ? folder + file : folder + "/" + file;
}

// Controls take no room and draw nothing; '\n' is handled by the line breaker.
bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

int RoundUpSide(int value) {
    return std::max(AtlasStep, (value + AtlasStep - 1) / AtlasStep * AtlasStep);
}

std::uint16_t ReadU16(const std::vector<unsigned char>& data, std::size_t at) {
    return static_cast<std::uint16_t>((data[at] << 8) | data[at + 1]);
}

std::uint32_t ReadU32(const std::vector<unsigned char>& data, std::size_t at) {
    return (static_cast<std::uint32_t>(data[at]) << 24) | (static_cast<std::uint32_t>(data[at + 1]) << 16) |
           (static_cast<std::uint32_t>(data[at + 2]) << 8) | data[at + 3];
}

// The rasteriser trusts the table directory blindly; a truncated or foreign file must be turned
// away before it reads past the buffer.
bool TableDirectoryFits(const std::vector<unsigned char>& data) {
    if (data.size() < 12) return false;
    const std::size_t tables = ReadU16(data, 4);
    if (12 + tables * 16 > data.size()) return false;
    for (std::size_t i = 0; i < tables; ++i) {
        const std::size_t entry = 12 + i * 16;
        const std::uint64_t offset = ReadU32(data, entry + 8);
        const std::uint64_t length = ReadU32(data, entry + 12);
        if (offset + length > data.size()) return false;
    }
    return true;
}

// Where one glyph sits in an atlas (texels, top row first) and how its bitmap hangs off the pen.
struct GlyphSlot {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int offsetX = 0; // bitmap's left edge from the pen
    int offsetY = 0; // bitmap's top edge from the baseline, y down
};

// The glyphs of one face at one integer pixel size, packed in shelves.
struct Atlas {
    int pixelSize = 0;
    float scale = 0.0f; // font units to atlas texels
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage; // width x height, top row first
    int shelfX = GlyphPadding;
    int shelfY = GlyphPadding;
    int shelfHeight = 0;
    std::unordered_map<int, GlyphSlot> slots; // by glyph index
    std::shared_ptr<const render::Texture> texture;
    bool dirty = true;
};

void Widen(Atlas& atlas) {
    const int wider = atlas.width * 2;
    std::vector<std::uint8_t> grown(static_cast<std::size_t>(wider) * atlas.height, 0);
    for (int row = 0; row < atlas.height; ++row)
        std::copy_n(atlas.coverage.begin() + static_cast<std::ptrdiff_t>(row) * atlas.width, atlas.width,
                    grown.begin() + static_cast<std::ptrdiff_t>(row) * wider);
    atlas.coverage = std::move(grown);
    atlas.width = wider;
}

// Reserves a width x height rectangle; the atlas grows rather than refusing, and growing keeps
// every placed glyph at its texel position.
void Place(Atlas& atlas, int width, int height, int& x, int& y) {
    while (width + 2 * GlyphPadding > atlas.width)
        Widen(atlas);
    if (atlas.shelfX + width + GlyphPadding > atlas.width) {
        atlas.shelfY += atlas.shelfHeight + GlyphPadding;
        atlas.shelfX = GlyphPadding;
        atlas.shelfHeight = 0;
    }
    if (atlas.shelfY + height + GlyphPadding > atlas.height) {
        atlas.height = RoundUpSide(atlas.shelfY + height + GlyphPadding);
        atlas.coverage.resize(static_cast<std::size_t>(atlas.width) * atlas.height, 0);
    }
    x = atlas.shelfX;
    y = atlas.shelfY;
    atlas.shelfX += width + GlyphPadding;
    atlas.shelfHeight = std::max(atlas.shelfHeight, height);
}

std::shared_ptr<const render::Texture> BuildTexture(const Atlas& atlas, const std::string& name) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(atlas.width) * atlas.height * 4);
    // Textures keep their bottom row first.
    for (int row = 0; row < atlas.height; ++row) {
        const std::uint8_t* source =
            atlas.coverage.data() + static_cast<std::size_t>(atlas.height - 1 - row) * atlas.width;
        std::uint8_t* target = rgba.data() + static_cast<std::size_t>(row) * atlas.width * 4;
        for (int column = 0; column < atlas.width; ++column) {
            target[column * 4 + 0] = 255;
            target[column * 4 + 1] = 255;
            target[column * 4 + 2] = 255;
            target[column * 4 + 3] = source[column];
        }
    }
    return std::make_shared<render::Texture>(atlas.width, atlas.height, std::move(rgba), name);
}

} // namespace

struct Font::State {
    std::mutex mutex;
    std::string path;
    bool tried = false;
    bool loaded = false;
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
    float emScale = 0.0f; // pixels per font unit at a font size of 1
    int ascent = 0;
    int descent = 0;
    int lineGap = 0;
    int fallbackGlyph = 0;
    // The kerning of glyph pairs met lately, one pair per slot (a pair landing on a taken slot
    // replaces it): measuring text never reaches the heap, however many pairs a run shows.
    struct KernSlot {
        std::uint64_t key = ~std::uint64_t{0}; // no pair of glyph ids makes this key
        int units = 0;
    };
    static constexpr std::size_t KernSlotBits = 10;
    std::array<KernSlot, std::size_t{1} << KernSlotBits> kerning{};
    std::map<int, std::unique_ptr<Atlas>> atlases;
    // Scratch of Measure, kept so measuring a changed label allocates nothing (under the mutex).
    std::vector<MeasuredChar> measuredChars;
    std::vector<TextLine> measuredLines;

    void EnsureLoaded() {
        if (tried) return;
        tried = true;
        std::ifstream file(path, std::ios::binary);
        if (file) data.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        if (!file || data.empty()) {
            data.clear();
            Log::Error("Font file '" + path + "' could not be read; text gets rough metrics");
            return;
        }
        const bool parsed = TableDirectoryFits(data) && stbtt_GetFontOffsetForIndex(data.data(), 0) == 0 &&
                            stbtt_InitFont(&info, data.data(), 0) != 0;
        if (!parsed) {
            data.clear();
            Log::Error("Font file '" + path + "' is not a usable TrueType font; text gets rough metrics");
            return;
        }
        loaded = true;
        emScale = stbtt_ScaleForMappingEmToPixels(&info, 1.0f);
        stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
        fallbackGlyph = stbtt_FindGlyphIndex(&info, '?');
    }

    float AscentAt(float size) const { return loaded ? ascent * emScale * size : RoughAscent * size; }

    float LineHeightAt(float size) const {
        return loaded ? (ascent - descent + lineGap) * emScale * size : (RoughAscent + RoughDescent) * size;
    }

    // The font's own glyph, or '?' when it has none.
    int GlyphFor(char32_t c) const {
        const int glyph = stbtt_FindGlyphIndex(&info, static_cast<int>(c));
        return glyph != 0 ? glyph : fallbackGlyph;
    }

    int Kerning(int first, int second) {
        const std::uint64_t key =
            (static_cast<std::uint64_t>(first) << 32) | static_cast<std::uint32_t>(second);
        KernSlot& slot = kerning[(key * 0x9E3779B97F4A7C15ull) >> (64 - KernSlotBits)];
        if (slot.key != key) slot = {key, stbtt_GetGlyphKernAdvance(&info, first, second)};
        return slot.units;
    }

    std::vector<MeasuredChar> Measure(std::string_view text, float size) {
        std::vector<MeasuredChar> chars;
        MeasureInto(text, size, chars);
        return chars;
    }

    void MeasureInto(std::string_view text, float size, std::vector<MeasuredChar>& chars) {
        chars.clear();
        // Twice the room a text needs when it outgrows the kept scratch: a label a little longer
        // than any before does not reach the heap again.
        if (chars.capacity() < text.size()) chars.reserve(std::max<std::size_t>(64, text.size() * 2));
        const float scale = emScale * size;
        int previous = -1;
        for (std::size_t offset = 0; offset < text.size();) {
            MeasuredChar c;
            c.begin = offset;
            c.codepoint = DecodeUtf8(text, offset);
            c.end = offset;
            if (IsControl(c.codepoint)) {
                previous = -1;
            } else if (!loaded) {
                c.advance = (c.codepoint == U' ' ? RoughSpace : RoughAdvance) * size;
            } else {
                const int glyph = GlyphFor(c.codepoint);
                int advance = 0;
                int bearing = 0;
                stbtt_GetGlyphHMetrics(&info, glyph, &advance, &bearing);
                c.advance = advance * scale;
                if (previous >= 0) c.kerning = Kerning(previous, glyph) * scale;
                previous = glyph;
            }
            chars.push_back(c);
        }
    }

    void Bake(Atlas& atlas, int glyph) {
        GlyphSlot slot;
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        stbtt_GetGlyphBitmapBox(&info, glyph, atlas.scale, atlas.scale, &x0, &y0, &x1, &y1);
        slot.offsetX = x0;
        slot.offsetY = y0;
        if (x1 > x0 && y1 > y0) {
            slot.width = x1 - x0;
            slot.height = y1 - y0;
            Place(atlas, slot.width, slot.height, slot.x, slot.y);
            stbtt_MakeGlyphBitmap(
                &info, atlas.coverage.data() + static_cast<std::size_t>(slot.y) * atlas.width + slot.x,
                slot.width, slot.height, atlas.width, atlas.scale, atlas.scale, glyph);
            atlas.dirty = true;
        }
        atlas.slots.emplace(glyph, slot);
    }

    const GlyphSlot& SlotFor(Atlas& atlas, int glyph) {
        auto found = atlas.slots.find(glyph);
        if (found != atlas.slots.end()) return found->second;
        Bake(atlas, glyph);
        return atlas.slots.at(glyph);
    }

    Atlas& AtlasFor(int pixelSize) {
        auto& entry = atlases[pixelSize];
        if (entry) return *entry;
        entry = std::make_unique<Atlas>();
        Atlas& atlas = *entry;
        atlas.pixelSize = pixelSize;
        atlas.scale = emScale * static_cast<float>(pixelSize);

        struct Pending {
            int glyph;
            int width;
            int height;
        };
        std::vector<Pending> pending;
        std::unordered_map<int, bool> seen;
        double area = 0.0;
        for (const CodepointRange& range : BakedRanges) {
            for (char32_t c = range.first; c <= range.last; ++c) {
                const int glyph = stbtt_FindGlyphIndex(&info, static_cast<int>(c));
                if (glyph == 0 || !seen.emplace(glyph, true).second) continue;
                int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
                stbtt_GetGlyphBitmapBox(&info, glyph, atlas.scale, atlas.scale, &x0, &y0, &x1, &y1);
                pending.push_back({glyph, x1 - x0, y1 - y0});
                area += static_cast<double>(x1 - x0 + GlyphPadding) * (y1 - y0 + GlyphPadding);
            }
        }
        if (fallbackGlyph != 0 && seen.emplace(fallbackGlyph, true).second)
            pending.push_back({fallbackGlyph, 0, 0});
        // Tallest first keeps the shelves full; the side estimate keeps the sheet roughly square.
        std::stable_sort(pending.begin(), pending.end(),
                         [](const Pending& a, const Pending& b) { return a.height > b.height; });
        atlas.width = RoundUpSide(static_cast<int>(std::ceil(std::sqrt(area))));
        atlas.height = RoundUpSide(static_cast<int>(std::ceil(area / atlas.width)));
        atlas.coverage.assign(static_cast<std::size_t>(atlas.width) * atlas.height, 0);
        for (const Pending& glyph : pending)
            Bake(atlas, glyph.glyph);
        return atlas;
    }
};

Font& Font::Regular() {
    static Font font(Join(Folder(), RegularFile));
    return font;
}

Font& Font::Bold() {
    static Font font(Join(Folder(), BoldFile));
    return font;
}

void Font::SetFolder(std::string folder) {
    {
        std::lock_guard lock(FolderMutex());
        FolderName() = folder;
    }
    Regular().Reset(Join(folder, RegularFile));
    Bold().Reset(Join(folder, BoldFile));
}

std::string Font::Folder() {
    std::lock_guard lock(FolderMutex());
    return FolderName();
}

Font::Font(std::string path) : _state(std::make_unique<State>()) {
    _state->path = std::move(path);
}

Font::~Font() = default;

void Font::Reset(std::string path) {
    std::lock_guard lock(_state->mutex);
    State& s = *_state;
    s.path = std::move(path);
    s.tried = false;
    s.loaded = false;
    s.data.clear();
    s.info = stbtt_fontinfo{};
    s.kerning.fill({});
    // Layouts made earlier keep their own atlas textures alive.
    s.atlases.clear();
}

std::string Font::Path() const {
    std::lock_guard lock(_state->mutex);
    return _state->path;
}

bool Font::IsLoaded() const {
    std::lock_guard lock(_state->mutex);
    _state->EnsureLoaded();
    return _state->loaded;
}

float Font::LineHeight(float fontSize) const {
    std::lock_guard lock(_state->mutex);
    _state->EnsureLoaded();
    return _state->LineHeightAt(fontSize);
}

float Font::Ascent(float fontSize) const {
    std::lock_guard lock(_state->mutex);
    _state->EnsureLoaded();
    return _state->AscentAt(fontSize);
}

std::vector<TextLine> Font::Lines(std::string_view utf8, float fontSize, float wrapWidth) const {
    if (!(fontSize > 0.0f)) return {};
    std::lock_guard lock(_state->mutex);
    _state->EnsureLoaded();
    const std::vector<MeasuredChar> chars = _state->Measure(utf8, fontSize);
    return BreakLines(chars, utf8.size(), wrapWidth);
}

Size Font::Measure(std::string_view utf8, float fontSize, float wrapWidth) const {
    Size size;
    if (!(fontSize > 0.0f)) return size;
    std::size_t lineCount = 0;
    {
        std::lock_guard lock(_state->mutex);
        _state->EnsureLoaded();
        _state->MeasureInto(utf8, fontSize, _state->measuredChars);
        BreakLinesInto(_state->measuredChars, utf8.size(), wrapWidth, _state->measuredLines);
        for (const TextLine& line : _state->measuredLines)
            size.width = std::max(size.width, line.width);
        lineCount = _state->measuredLines.size();
    }
    if (lineCount > 0) size.height = static_cast<float>(lineCount) * LineHeight(fontSize);
    return size;
}

TextLayout Font::Layout(std::string_view utf8, float pixelSize, float wrapWidth,
                        HorizontalAlign align) const {
    TextLayout layout;
    if (!(pixelSize > 0.0f)) return layout;
    std::lock_guard lock(_state->mutex);
    State& s = *_state;
    s.EnsureLoaded();
    const std::vector<MeasuredChar> chars = s.Measure(utf8, pixelSize);
    layout.lines = BreakLines(chars, utf8.size(), wrapWidth);
    layout.lineHeight = s.LineHeightAt(pixelSize);
    for (const TextLine& line : layout.lines)
        layout.size.width = std::max(layout.size.width, line.width);
    layout.size.height = static_cast<float>(layout.lines.size()) * layout.lineHeight;
    if (!s.loaded || layout.lines.empty()) return layout;

    // Fractional sizes sample the nearest integer bake, scaled to the exact size so drawn text
    // matches what was measured.
    const int bakedSize = std::clamp(static_cast<int>(std::lround(pixelSize)), 1, MaxBakedPixelSize);
    Atlas& atlas = s.AtlasFor(bakedSize);
    const float ratio = pixelSize / static_cast<float>(bakedSize);
    const float ascent = s.AscentAt(pixelSize);

    std::size_t next = 0;
    for (std::size_t index = 0; index < layout.lines.size(); ++index) {
        const TextLine& line = layout.lines[index];
        float pen = AlignOffset(align, line.width, layout.size.width);
        const float baseline = static_cast<float>(index) * layout.lineHeight + ascent;
        while (next < chars.size() && chars[next].begin < line.begin)
            ++next;
        bool first = true;
        for (; next < chars.size() && chars[next].begin < line.end; ++next) {
            const MeasuredChar& c = chars[next];
            if (!first) pen += c.kerning;
            first = false;
            if (!IsControl(c.codepoint)) {
                const GlyphSlot& slot = s.SlotFor(atlas, s.GlyphFor(c.codepoint));
                if (slot.width > 0 && slot.height > 0) {
                    // Texel rectangles for now; they become UVs once the atlas has its final size.
                    GlyphQuad quad;
                    quad.x0 = pen + static_cast<float>(slot.offsetX) * ratio;
                    quad.y0 = baseline + static_cast<float>(slot.offsetY) * ratio;
                    quad.x1 = quad.x0 + static_cast<float>(slot.width) * ratio;
                    quad.y1 = quad.y0 + static_cast<float>(slot.height) * ratio;
                    quad.u0 = static_cast<float>(slot.x);
                    quad.v0 = static_cast<float>(slot.y);
                    quad.u1 = static_cast<float>(slot.x + slot.width);
                    quad.v1 = static_cast<float>(slot.y + slot.height);
                    layout.quads.push_back(quad);
                }
            }
            pen += c.advance;
        }
    }

    if (atlas.dirty || !atlas.texture) {
        // A fresh texture rather than an edited one: layouts made before keep sampling the
        // picture their UVs were computed for, and the GL cache sees a new texture to upload.
        const std::size_t slash = s.path.find_last_of('/');
        const std::string stem = slash == std::string::npos ? s.path : s.path.substr(slash + 1);
        atlas.texture = BuildTexture(atlas, stem + " " + std::to_string(bakedSize) + "px atlas");
        atlas.dirty = false;
    }
    layout.atlas = atlas.texture;
    const float width = static_cast<float>(atlas.width);
    const float height = static_cast<float>(atlas.height);
    for (GlyphQuad& quad : layout.quads) {
        quad.u0 /= width;
        quad.u1 /= width;
        // Texel rows count from the top, texture v from the bottom row.
        quad.v0 = 1.0f - quad.v0 / height;
        quad.v1 = 1.0f - quad.v1 / height;
    }
    return layout;
}

} // namespace engine::ui
