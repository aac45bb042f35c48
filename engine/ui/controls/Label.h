#pragma once

#include "engine/ui/Element.h"
#include "engine/ui/controls/TextBlock.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine::ui {

// UTF-8 text drawn in the resolved font size, weight, colour and alignment; it wraps at its
// box width when white-space is Normal, and '\n' always breaks a line.
class Label : public Element {
public:
    // A new, detached label without text.
    static std::shared_ptr<Label> Create(std::string name = {});

    // "Label".
    std::string_view TypeName() const override;
    // The text shown.
    const std::string& Text() const;
    // Replaces the text; a real change asks the panel to lay out again.
    void SetText(std::string text);

    // The text's size at the resolved font, wrapped at the available width when white-space is Normal.
    bool MeasureContent(float availableWidth, float& width, float& height) const override;
    // Draws the text in the resolved colour, placed in the content box by the text alignment.
    void PaintContent(DrawList& list, const Rect& contentBox, float scale) const override;

protected:
    // Subclasses are made through their own Create functions.
    explicit Label(std::string name);

private:
    TextBlock _text;
};

} // namespace engine::ui
