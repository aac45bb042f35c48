#include "engine/ui/controls/ScrollView.h"

#include "engine/ui/FlexLayout.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine::ui {

std::shared_ptr<ScrollView> ScrollView::Create(std::string name) {
    return std::shared_ptr<ScrollView>(new ScrollView(std::move(name)));
}

ScrollView::ScrollView(std::string name) : Element(std::move(name)), _content(Element::Create("")) {
    _content->AddClass(ContentClass);
    // The content keeps its full height however short the viewport; the viewport cuts it.
    _content->Style().flexShrink = 0.0f;
    Style().overflow = Overflow::Hidden;
    AddPart(_content);

    // A press inside may still be a click on a child; it only becomes a drag once the pointer has
    // travelled, and then the view takes the pointer so the child gets no click.
    On(PointerEventType::Down, EventPhase::BubbleUp, [this](PointerEvent& e) {
        _pressed = true;
        _dragging = false;
        _pressY = e.Y();
        _pressOffset = _offset;
    });
    On(PointerEventType::Move, EventPhase::BubbleUp, [this](PointerEvent& e) {
        if (!_pressed) return;
        if (!e.IsPointerDown()) {
            _pressed = _dragging = false;
            return;
        }
        const float travel = e.Y() - _pressY;
        if (!_dragging && std::fabs(travel) < DragThreshold) return;
        if (!_dragging) {
            _dragging = true;
            e.CapturePointer();
        }
        e.StopPropagation();
        SetScrollOffset(_pressOffset - travel);
    });
    On(PointerEventType::Up, EventPhase::BubbleUp, [this](PointerEvent& e) {
        if (_dragging) e.StopPropagation();
        _pressed = _dragging = false;
    });
    // A press that leaves the viewport before it became a drag is no drag at all.
    On(PointerEventType::Leave, EventPhase::BubbleUp, [this](PointerEvent&) {
        if (!_dragging) _pressed = false;
    });
    On(PointerEventType::Wheel, EventPhase::BubbleUp, [this](PointerEvent& e) {
        e.StopPropagation();
        SetScrollOffset(_offset + e.WheelDelta() * WheelStep);
    });
}

std::string_view ScrollView::TypeName() const {
    return "ScrollView";
}

Element& ScrollView::ChildContainer() {
    return *Content();
}

const std::shared_ptr<Element>& ScrollView::Content() const {
    return _content;
}

float ScrollView::ScrollOffset() const {
    return _offset;
}

float ScrollView::MaxScrollOffset() const {
    return std::max(0.0f, _content->LayoutRect().height - FlexLayout::ContentBox(*this).height);
}

void ScrollView::SetScrollOffset(float offset) {
    if (!std::isfinite(offset)) return;
    const float clamped = std::clamp(offset, 0.0f, MaxScrollOffset());
    if (clamped == _offset) return;
    _offset = clamped;
    // Moved as a relative offset, so the layout (and with it picking) sees the content where it is drawn.
    _content->Style().top = Length::Px(-_offset);
}

void ScrollView::LayoutFinished() {
    // Content that shrank (a list emptied and refilled shorter) would otherwise stay scrolled past
    // its end, showing an empty viewport, until the next scroll.
    const float max = MaxScrollOffset();
    if (_offset <= max) return;
    const float back = _offset - max;
    _offset = max;
    _content->Style().top = Length::Px(-_offset);
    _content->ResolvedForUpdate().top = Length::Px(-_offset);
    FlexLayout::Move(*_content, 0.0f, back);
}

bool ScrollView::IsDragging() const {
    return _dragging;
}

} // namespace engine::ui
