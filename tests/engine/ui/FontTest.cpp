/*
 * Checks how Font measures, breaks and lays out text, mostly by holding one answer against
 * another: Lines against Measure, Layout against Measure, atlas texels against quad coordinates.
 * Few widths are written out as numbers, so the checks rest on relations and not on the metrics of
 * one face. Most tests use the shared Font::Regular(), whose atlas for a pixel size outlives a
 * single test, so a test that looks at the atlas needs a size of its own. The fixture at the end
 * feeds Font unusable files and redirects the shared faces, and has to put the font folder back
 * for the tests that run later.
 */
#include "engine/ui/Font.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using namespace engine;
using namespace engine::ui;

// A TextLine holds byte offsets, begin included and end excluded, so source must be the same
// string the lines were made from. An empty line has begin equal to end and gives "".
std::string Text(std::string_view source, const TextLine& line) {
    return std::string(source.substr(line.begin, line.end - line.begin));
}

std::vector<std::string> LineTexts(std::string_view source, const std::vector<TextLine>& lines) {
    std::vector<std::string> texts;
    for (const TextLine& line : lines)
        texts.push_back(Text(source, line));
    return texts;
}

TEST(UiFont, CyrillicWidthGrowsWithLettersWeightAndSize) {
    const Font& regular = Font::Regular();
    ASSERT_TRUE(regular.IsLoaded());
    // The last argument is the wrap width. 0 turns wrapping off, so only a newline can then break
    // a line.
    const Size word = regular.Measure("Привет", 32.0f, 0.0f);
    EXPECT_GT(word.width, 32.0f);
    EXPECT_FLOAT_EQ(word.height, regular.LineHeight(32.0f));
    EXPECT_GT(regular.LineHeight(32.0f), 32.0f);

    EXPECT_GT(regular.Measure("Привет, мир", 32.0f, 0.0f).width, word.width);
    EXPECT_GT(Font::Bold().Measure("Привет", 32.0f, 0.0f).width, word.width);
    // Twice the size must give twice the width. Advances rounded to whole pixels at each size
    // would miss this as soon as the rounding differed between 32 and 64.
    EXPECT_NEAR(regular.Measure("Привет", 64.0f, 0.0f).width, 2.0f * word.width, 1e-3f);
}

TEST(UiFont, AWidthStaysTheSameAfterThousandsOfOtherLetterPairs) {
    // Kerning is cached in a fixed table where pairs replace one another: a pair read back after
    // others took its place must be worked out again, not take theirs.
    const Font& font = Font::Regular();
    // AV, WA and To are pairs that faces commonly kern, so a wrong cached value would show in the
    // width.
    const std::string sample = "AVATAR WAVE Tokyo Привет";
    const float before = font.Measure(sample, 40.0f, 0.0f).width;
    std::string pairs;
    const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    // 52 letters give 52 * 52 = 2704 pairs, a string of 5408 characters that also holds the joins
    // between neighbouring pairs.
    for (char first : letters)
        for (char second : letters) {
            pairs += first;
            pairs += second;
        }
    // The result is dropped on purpose: the call matters for the pairs it leaves in the kerning
    // table before the sample is measured again.
    font.Measure(pairs, 40.0f, 0.0f);
    EXPECT_FLOAT_EQ(font.Measure(sample, 40.0f, 0.0f).width, before);
}

TEST(UiFont, WrapsAtSpacesWithinTheWidth) {
    const Font& font = Font::Regular();
    const std::string text = "один два три четыре пять шесть";
    // The limit is exactly the width of the first three words, so a line that just fits must be
    // kept. A comparison that refused equality would push "три" to the next line.
    const float wrap = font.Measure("один два три", 40.0f, 0.0f).width;

    const std::vector<TextLine> lines = font.Lines(text, 40.0f, wrap);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(Text(text, lines[0]), "один два три");
    std::string joined;
    // The space at a break belongs to neither line. The words have single spaces between them, so
    // joining the lines with one space each must give the source back, with nothing lost or
    // doubled.
    for (const TextLine& line : lines) {
        EXPECT_LE(line.width, wrap + 0.01f);
        const std::string shown = Text(text, line);
        ASSERT_FALSE(shown.empty());
        EXPECT_NE(shown.front(), ' ');
        EXPECT_NE(shown.back(), ' ');
        // The stored width must be that of the visible text alone, without the space dropped at
        // the break.
        EXPECT_FLOAT_EQ(line.width, font.Measure(shown, 40.0f, 0.0f).width) << shown;
        joined += (joined.empty() ? "" : " ") + shown;
    }
    EXPECT_EQ(joined, text);

    const Size box = font.Measure(text, 40.0f, wrap);
    EXPECT_FLOAT_EQ(box.height, static_cast<float>(lines.size()) * font.LineHeight(40.0f));
    EXPECT_LE(box.width, wrap + 0.01f);
}

// A box sized to its measured text, then drawn at a window scale, keeps the text on one line.
TEST(UiFont, MeasuredWidthFitsItsOwnTextAfterScaling) {
    const Font& font = Font::Regular();
    const std::string text = "Настройки звука и музыки";
    const Size measured = font.Measure(text, 24.0f, 0.0f);
    // The measured width is handed back as the limit unchanged, so the text must fit a box of
    // precisely its own width.
    EXPECT_EQ(font.Lines(text, 24.0f, measured.width).size(), 1u);
    // Scaling the size and scaling the width are separate float calculations: text measured at 24
    // * 0.37 = 8.88 pixels may differ in the last bits from the old width times 0.37. Without some
    // tolerance in the wrapping, the last word could drop to a second line.
    for (float scale : {0.37f, 0.41f, 0.5f, 1.7f})
        EXPECT_EQ(
            font.Layout(text, 24.0f * scale, measured.width * scale, HorizontalAlign::Left).lines.size(), 1u)
            << scale;
}

TEST(UiFont, NewlineAlwaysStartsALine) {
    struct Case {
        std::string text;
        float wrap;
        std::vector<std::string> lines;
    };
    // A newline ends one line and starts another even at the end of the text, so "конец\n" has two
    // lines and a lone newline has two empty ones. Spaces before a newline are dropped, a wide
    // limit of 5000 does not join lines, and empty text has no lines at all.
    const std::vector<Case> cases = {
        {"Играть\nВыход", 0.0f, {"Играть", "Выход"}},
        {"Играть\nВыход", 5000.0f, {"Играть", "Выход"}},
        {"a\n\nb", 0.0f, {"a", "", "b"}},
        {"конец\n", 0.0f, {"конец", ""}},
        {"\n", 0.0f, {"", ""}},
        {"trailing  \nspaces", 0.0f, {"trailing", "spaces"}},
        {"", 0.0f, {}},
    };
    const Font& font = Font::Regular();
    for (const Case& c : cases) {
        const std::vector<TextLine> lines = font.Lines(c.text, 32.0f, c.wrap);
        EXPECT_EQ(LineTexts(c.text, lines), c.lines) << c.text;
        // The height counts empty lines too: "a\n\nb" is three line heights tall, while empty text
        // is 0.
        EXPECT_FLOAT_EQ(font.Measure(c.text, 32.0f, c.wrap).height,
                        static_cast<float>(c.lines.size()) * font.LineHeight(32.0f))
            << c.text;
    }
}

TEST(UiFont, WordLongerThanTheLineIsBrokenAtCodePoints) {
    const Font& font = Font::Regular();
    // The first word fits within 120 pixels and must stay whole. The second does not fit on a line
    // of its own, so it has to be cut between letters.
    const std::string text = "да Достопримечательность";
    const float wrap = 120.0f;
    const std::vector<TextLine> lines = font.Lines(text, 32.0f, wrap);

    // One line for "да" and at least two for the pieces of the long word.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(Text(text, lines[0]), "да");
    std::string rest;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const TextLine& line = lines[i];
        EXPECT_GT(line.end, line.begin);
        EXPECT_LE(line.width, wrap + 0.01f);
        // Never inside a two-byte Cyrillic letter.
        EXPECT_NE(static_cast<unsigned char>(text[line.begin]) & 0xC0, 0x80);
        if (i > 1) {
            EXPECT_EQ(line.begin, lines[i - 1].end);
        }
        rest += Text(text, line);
    }
    EXPECT_EQ(rest, "Достопримечательность");
}

TEST(UiFont, DecodesWellFormedAndReplacesMalformedUtf8) {
    struct Case {
        std::string bytes;
        // What DecodeUtf8 must return, and below it how many bytes it must move the offset.
        char32_t codepoint;
        std::size_t length;
    };
    // D0 96 decodes as (0x10 << 6) | 0x16 = 0x416, which is "Ж". A malformed sequence takes one
    // byte however many its lead byte announces, so decoding resumes at the very next byte and a
    // valid letter after the damage is kept. The D0 A entry is written as two literals because
    // \xD0A would take the A as another hex digit.
    const std::vector<Case> cases = {
        {"A", U'A', 1},
        {"\xD0\x96", U'Ж', 2},
        {"\xE2\x82\xBD", U'₽', 3},
        {"\xF0\x9F\x98\x80", U'\U0001F600', 4},
        {"\x80", ReplacementCharacter, 1},             // stray continuation
        {"\xC0\xAF", ReplacementCharacter, 1},         // overlong '/'
        {"\xE0\x80\x80", ReplacementCharacter, 1},     // overlong NUL
        {"\xED\xA0\x80", ReplacementCharacter, 1},     // surrogate
        {"\xF4\x90\x80\x80", ReplacementCharacter, 1}, // past U+10FFFF
        {"\xD0", ReplacementCharacter, 1},             // cut off at the end
        {"\xE2\x82", ReplacementCharacter, 1},
        {"\xD0"
         "A",
         ReplacementCharacter, 1},
        {"\xFF", ReplacementCharacter, 1},
    };
    for (const Case& c : cases) {
        std::size_t offset = 0;
        EXPECT_EQ(DecodeUtf8(c.bytes, offset), c.codepoint) << testing::PrintToString(c.bytes);
        EXPECT_EQ(offset, c.length) << testing::PrintToString(c.bytes);
    }
    // At the end of the text the offset does not move, so a decoding loop has to test the offset
    // against the size; waiting for it to advance would never end.
    std::size_t end = 1;
    EXPECT_EQ(DecodeUtf8("a", end), ReplacementCharacter);
    EXPECT_EQ(end, 1u);
}

TEST(UiFont, MalformedTextMeasuresAndLaysOutSafely) {
    const Font& font = Font::Regular();
    // D0, FF and 80 are one bad byte each, and the cut-off E2 82 at the end counts as two, which
    // makes the five marks expected below.
    const std::string broken = std::string("Пр\xD0") + "\xFF\x80 ok \xE2\x82";
    const Size size = font.Measure(broken, 32.0f, 60.0f);
    EXPECT_GT(size.width, 0.0f);
    const TextLayout layout = font.Layout(broken, 32.0f, 60.0f, HorizontalAlign::Center);
    ASSERT_FALSE(layout.lines.empty());
    // The last line has to reach the final byte, so a cut-off sequence at the end is laid out and
    // not dropped.
    EXPECT_EQ(layout.lines.back().end, broken.size());
    // "Пр", five replacement marks and "ok".
    EXPECT_EQ(layout.quads.size(), 9u);
}

TEST(UiFont, QuadsLieInTheMeasuredBlock) {
    const Font& font = Font::Regular();
    const std::string text =
        "Съешь же ещё этих мягких французских булок, да выпей чаю. Jackdaws love my big sphinx";
    for (float pixels : {32.0f, 20.5f, 300.0f}) {
        // The limit grows with the size, 288 pixels at 32 and 2700 at 300, so the text needs
        // several lines at each size.
        const float wrap = pixels * 9.0f;
        const TextLayout layout = font.Layout(text, pixels, wrap, HorizontalAlign::Left);
        const Size measured = font.Measure(text, pixels, wrap);
        EXPECT_FLOAT_EQ(layout.size.width, measured.width) << pixels;
        EXPECT_FLOAT_EQ(layout.size.height, measured.height) << pixels;
        EXPECT_GT(layout.lines.size(), 2u) << pixels;

        // Glyph bitmaps may overhang their advance by a texel of antialiasing.
        const float slack = pixels * 0.1f;
        // Counts the quads to expect: one for each code point except spaces, which draw nothing.
        // DecodeUtf8 advances the offset itself, so the loop has no step of its own.
        std::size_t visible = 0;
        for (std::size_t offset = 0; offset < text.size();)
            visible += DecodeUtf8(text, offset) != U' ';
        ASSERT_EQ(layout.quads.size(), visible) << pixels;
        for (const GlyphQuad& q : layout.quads) {
            EXPECT_LT(q.x0, q.x1);
            EXPECT_LT(q.y0, q.y1);
            EXPECT_GE(q.x0, -slack);
            EXPECT_GE(q.y0, -slack);
            EXPECT_LE(q.x1, measured.width + slack);
            EXPECT_LE(q.y1, measured.height + slack);
        }
        // Lines go down the block in order.
        EXPECT_LT(layout.quads.front().y1, layout.quads.back().y0) << pixels;
    }
}

TEST(UiFont, AlignmentShiftsShorterLines) {
    const Font& font = Font::Regular();
    const std::string text = "Да\nНет, спасибо";
    const TextLayout left = font.Layout(text, 32.0f, 0.0f, HorizontalAlign::Left);
    ASSERT_EQ(left.lines.size(), 2u);
    const float blockWidth = left.size.width;
    const float shortWidth = left.lines[0].width;
    // If the first line were not the shorter one, the shift would be zero and the comparisons
    // below would prove nothing.
    ASSERT_LT(shortWidth, blockWidth);

    struct Case {
        HorizontalAlign align;
        // The part of the free width that goes to the left of a line. A 40-pixel line in a
        // 100-pixel block moves by 60 * 0.5 = 30 when centred and by 60 when aligned right.
        float share;
    };
    for (const Case& c : {Case{HorizontalAlign::Center, 0.5f}, Case{HorizontalAlign::Right, 1.0f}}) {
        const TextLayout aligned = font.Layout(text, 32.0f, 0.0f, c.align);
        ASSERT_EQ(aligned.quads.size(), left.quads.size());
        for (std::size_t i = 0; i < left.quads.size(); ++i) {
            // "Да" is two glyphs; the widest line defines the block and stays put.
            const float shift = i < 2 ? (blockWidth - shortWidth) * c.share : 0.0f;
            EXPECT_NEAR(aligned.quads[i].x0, left.quads[i].x0 + shift, 1e-3f) << i;
            EXPECT_FLOAT_EQ(aligned.quads[i].y0, left.quads[i].y0) << i;
        }
    }
}

// Counts the texels of one row, from fromColumn up to but not including toColumn, whose alpha is
// above 128. Pixels are four bytes each, stored row by row with alpha last: in an atlas 256 wide,
// row 2 column 5 has its alpha at (512 + 5) * 4 + 3 = 2071. The row must lie inside the texture,
// as the index is not checked.
int CoveredTexels(const render::Texture& atlas, int row, int fromColumn, int toColumn) {
    int covered = 0;
    for (int x = fromColumn; x < toColumn; ++x)
        covered += atlas.Pixels()[(static_cast<std::size_t>(row) * atlas.Width() + x) * 4 + 3] > 128;
    return covered;
}

TEST(UiFont, AtlasUvsPointAtUprightGlyphs) {
    const Font& font = Font::Regular();
    const TextLayout layout = font.Layout("Т ÿ«»—₽", 48.0f, 0.0f, HorizontalAlign::Left);
    ASSERT_TRUE(layout.atlas);
    // Seven characters, one of them a space without a quad. "Т" comes first, so it is quad 0
    // below.
    ASSERT_EQ(layout.quads.size(), 6u);
    for (const GlyphQuad& q : layout.quads) {
        for (float uv : {q.u0, q.v0, q.u1, q.v1}) {
            EXPECT_GE(uv, 0.0f);
            EXPECT_LE(uv, 1.0f);
        }
        EXPECT_LT(q.u0, q.u1);
        EXPECT_GT(q.v0, q.v1); // the glyph's top edge samples the higher row
    }

    // "Т" has its bar on top: the texture row under v0 is full, the row at v1 has only the stem.
    const render::Texture& atlas = *layout.atlas;
    const GlyphQuad& te = layout.quads[0];
    // Multiplying by the atlas size turns UVs back into texel edges. Rounding absorbs the float
    // error, where a plain cast could land one texel too low. v0 is the upper edge of the glyph,
    // so its last row is one less: edges at 52 and 17 give the rows 51 and 17.
    const int left = static_cast<int>(std::lround(te.u0 * atlas.Width()));
    const int right = static_cast<int>(std::lround(te.u1 * atlas.Width()));
    const int topRow = static_cast<int>(std::lround(te.v0 * atlas.Height())) - 1;
    const int bottomRow = static_cast<int>(std::lround(te.v1 * atlas.Height()));
    const int bar = CoveredTexels(atlas, topRow, left, right);
    const int stem = CoveredTexels(atlas, bottomRow, left, right);
    EXPECT_GT(bar, (right - left) / 2);
    EXPECT_GT(stem, 0);
    // An upside-down glyph would swap the two counts and fail here.
    EXPECT_LT(stem * 3, bar);
    // The middle of the bar. The colour channels are full white there, so the shape of the glyph
    // is carried by alpha.
    const std::size_t texel = (static_cast<std::size_t>(topRow) * atlas.Width() + (left + right) / 2) * 4;
    EXPECT_EQ(atlas.Pixels()[texel], 255);
    EXPECT_EQ(atlas.Pixels()[texel + 1], 255);
    EXPECT_EQ(atlas.Pixels()[texel + 2], 255);
}

TEST(UiFont, AtlasIsSharedUntilANewGlyphGrowsIt) {
    // A size no other test uses, so this one sees the atlas from its first bake.
    const Font& font = Font::Regular();
    const TextLayout latin = font.Layout("Score", 27.0f, 0.0f, HorizontalAlign::Left);
    const TextLayout cyrillic = font.Layout("Счёт — 100 ₽", 27.0f, 0.0f, HorizontalAlign::Left);
    // The same texture object, not an equal one. The first bake must therefore already hold Latin,
    // Cyrillic and signs such as "₽".
    EXPECT_EQ(latin.atlas, cyrillic.atlas);

    // A copy of the bytes, since the old atlas compared with itself later would prove nothing.
    const std::vector<std::uint8_t> before = latin.atlas->Pixels();
    const TextLayout greek = font.Layout("ΩΨ", 27.0f, 0.0f, HorizontalAlign::Left);
    ASSERT_EQ(greek.quads.size(), 2u);
    // Growing makes a new texture and leaves the old one as it was, so a layout that still holds
    // the old atlas keeps UVs that fit it.
    EXPECT_NE(greek.atlas, latin.atlas);
    EXPECT_EQ(latin.atlas->Pixels(), before);
    EXPECT_EQ(font.Layout("Ω", 27.0f, 0.0f, HorizontalAlign::Left).atlas, greek.atlas);

    // A code point the face lacks draws as its question mark.
    const TextLayout missing = font.Layout("中", 27.0f, 0.0f, HorizontalAlign::Left);
    const TextLayout question = font.Layout("?", 27.0f, 0.0f, HorizontalAlign::Left);
    ASSERT_EQ(missing.quads.size(), 1u);
    ASSERT_EQ(question.quads.size(), 1u);
    EXPECT_FLOAT_EQ(missing.quads[0].x1, question.quads[0].x1);
    EXPECT_FLOAT_EQ(missing.quads[0].u0, question.quads[0].u0);
    EXPECT_FLOAT_EQ(missing.quads[0].v0, question.quads[0].v0);
}

// Gives each test a temporary folder and a log sink. The font folder is shared by the whole
// process, so a change to it must not outlive the test.
class UiFontFiles : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test runs going on at the same time apart. Tests within one process
        // reuse the name, which works because TearDown removes the folder.
        _folder =
            std::filesystem::temp_directory_path() / ("cave-paws-font-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(_folder);
        Log::AddSink(_log);
    }
    // Runs after a failed assertion in the test body too. The shared faces are pointed back before
    // the files are deleted, so they are not left on a folder that is gone.
    void TearDown() override {
        Log::RemoveSink(_log);
        Font::SetFolder(_savedFolder);
        std::filesystem::remove_all(_folder);
    }
    std::string Write(const std::string& name, const std::string& bytes) {
        const std::filesystem::path path = _folder / name;
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // when its path is returned.
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    std::filesystem::path _folder;
    // Read while the fixture is constructed, before SetUp and the test body, so it holds the
    // folder as it was before the test changed it.
    std::string _savedFolder = Font::Folder();
    std::shared_ptr<CaptureSink> _log = std::make_shared<CaptureSink>();
};

TEST_F(UiFontFiles, UnusableFileLogsOnceAndKeepsRoughMetrics) {
    std::ifstream real(Font::Folder() + "/DejaVuSans.ttf", std::ios::binary);
    const std::string realBytes((std::istreambuf_iterator<char>(real)), std::istreambuf_iterator<char>());
    // If the real file could not be read, truncated.ttf would come out empty and only repeat the
    // case of the empty file.
    ASSERT_GT(realBytes.size(), 4096u);

    // The truncated file begins as a real font does, so checking its opening bytes alone would
    // accept it.
    const std::vector<std::string> paths = {
        (_folder / "absent.ttf").string(),
        Write("empty.ttf", ""),
        Write("text.ttf", "this is not a font, just words"),
        Write("truncated.ttf", realBytes.substr(0, 4096)),
    };
    for (const std::string& path : paths) {
        _log->Clear();
        // Built directly and not through the shared faces, with the log just cleared, so the
        // errors counted below come from this one file.
        const Font font(path);
        const Size size = font.Measure("Привет\nмир", 32.0f, 0.0f);
        EXPECT_GT(size.width, 0.0f) << path;
        EXPECT_FLOAT_EQ(size.height, 2.0f * font.LineHeight(32.0f)) << path;
        EXPECT_GT(font.Measure("Привет, мир", 32.0f, 0.0f).width, font.Measure("Привет", 32.0f, 0.0f).width);
        // Wrapping still works on the estimated widths: 80 pixels leave one word to a line.
        EXPECT_EQ(font.Lines("один два три", 32.0f, 80.0f).size(), 3u) << path;
        const TextLayout layout = font.Layout("Привет", 32.0f, 0.0f, HorizontalAlign::Center);
        EXPECT_TRUE(layout.quads.empty()) << path;
        EXPECT_FALSE(layout.atlas) << path;
        EXPECT_FALSE(font.IsLoaded()) << path;
        // Counted after all the calls above, so using a broken font again must not log again.
        EXPECT_EQ(_log->Count(LogLevel::Error), 1u) << path;
        EXPECT_TRUE(_log->ContainsFragment(LogLevel::Error, path)) << path;
    }
}

TEST_F(UiFontFiles, SharedFacesFollowTheFolder) {
    // SetUp made this folder empty, so neither face can find its file there.
    Font::SetFolder(_folder.string());
    EXPECT_EQ(Font::Regular().Path(), (_folder / "DejaVuSans.ttf").string());
    EXPECT_FALSE(Font::Regular().IsLoaded());
    EXPECT_FALSE(Font::Bold().IsLoaded());
    EXPECT_GT(Font::Bold().Measure("Выход", 32.0f, 0.0f).width, 0.0f);
    // One error for each face, although each was fetched twice.
    EXPECT_EQ(_log->Count(LogLevel::Error), 2u);

    Font::SetFolder(_savedFolder);
    // The failure must not stick: with the folder put back, both faces load again.
    EXPECT_TRUE(Font::Regular().IsLoaded());
    EXPECT_TRUE(Font::Bold().IsLoaded());
}

} // namespace
