#pragma once

#include "engine/ui/Element.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine::ui {

// A viewport over a taller content container, scrolled vertically by dragging and by the wheel.
// Children go into Content() (Add, Insert, Remove and Clear on the view itself do that); the
// viewport hides what lies outside it.
class ScrollView : public Element {
public:
    // Class of the content container.
    static constexpr std::string_view ContentClass = "scroll-view-content";
    // Reference pixels scrolled per wheel notch.
    static constexpr float WheelStep = 80.0f;
    // How far the pointer must travel before a press becomes a drag (and no longer a click).
    static constexpr float DragThreshold = 12.0f;

    // A new, detached scroll view at the top of its content.
    static std::shared_ptr<ScrollView> Create(std::string name = {});

    // "ScrollView".
    std::string_view TypeName() const override;
    // The container the scrolled children go into.
    const std::shared_ptr<Element>& Content() const;
    // Layout documents put children into the content container.
    Element& ChildContainer() override;

    // How far the content is scrolled up, in reference pixels.
    float ScrollOffset() const;
    // Scrolls to an offset, clamped to [0, MaxScrollOffset()] as of the last layout; each layout
    // clamps it again, so content that shrinks pulls the view back.
    void SetScrollOffset(float offset);
    // How far the content can scroll: its height less the viewport's, as of the last layout.
    float MaxScrollOffset() const;
    // True while the pointer drags the content.
    bool IsDragging() const;
    // Pulls the offset back within the content as now laid out.
    void LayoutFinished() override;

protected:
    // Subclasses are made through their own Create functions.
    explicit ScrollView(std::string name);

private:
    std::shared_ptr<Element> _content;
    float _offset = 0.0f;
    bool _pressed = false;
    bool _dragging = false;
    float _pressY = 0.0f;
    float _pressOffset = 0.0f;
};

} // namespace engine::ui
