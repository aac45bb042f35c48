#pragma once
// A TrueType font that measures, wraps and lays out UTF-8 text in reference pixels or window
// pixels, and bakes a glyph atlas per integer pixel size for drawing.

#include "engine/ui/TextLayout.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

class Font {
public:
    // The sans-serif UI face, read from the font folder on first use.
    static Font& Regular();
    // The bold UI face, read from the font folder on first use.
    static Font& Bold();
    // Points Regular and Bold at another folder; they read their files again on next use.
    static void SetFolder(std::string folder);
    // The folder Regular and Bold read from.
    static std::string Folder();

    // Atlases are baked at most this many pixels high; bigger text scales that bake up.
    static constexpr int MaxBakedPixelSize = 128;

    // A font read from the file on first use.
    explicit Font(std::string path);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // The file this font reads.
    std::string Path() const;
    // True when the file was read and parsed; false means rough metrics and no glyphs.
    bool IsLoaded() const;

    // Distance from one line's top to the next at the size.
    float LineHeight(float fontSize) const;
    // Distance from a line's top to its baseline at the size.
    float Ascent(float fontSize) const;
    // The block the text takes: its widest line by its lines' total height (wrapWidth <= 0: no wrapping).
    Size Measure(std::string_view utf8, float fontSize, float wrapWidth) const;
    // The lines the text breaks into at the size and wrap width.
    std::vector<TextLine> Lines(std::string_view utf8, float fontSize, float wrapWidth) const;
    // Lines and glyph quads in pixels, with the atlas the quads sample.
    TextLayout Layout(std::string_view utf8, float pixelSize, float wrapWidth, HorizontalAlign align) const;

private:
    struct State;
    // Forgets the loaded file and its atlases; the next use reads the new path.
    void Reset(std::string path);

    std::unique_ptr<State> _state;
};

} // namespace engine::ui
