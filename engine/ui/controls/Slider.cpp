#include "engine/ui/controls/Slider.h"

#include "engine/ui/FlexLayout.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine::ui {

SliderBase::SliderBase(std::string name)
    : Element(std::move(name)), _track(Element::Create("")), _dragger(Element::Create("")) {
    _track->AddClass(TrackClass);
    _dragger->AddClass(DraggerClass);
    // The dragger is placed along the track by the value, so it cannot flow with siblings.
    _dragger->Style().position = PositionMode::Absolute;
    _track->Add(_dragger);
    AddPart(_track);

    // A slider set to ignore the pointer (a gauge) stays still even when its parts are hit.
    On(PointerEventType::Down, EventPhase::BubbleUp, [this](PointerEvent& e) {
        if (!IsPicking()) return;
        _dragging = true;
        e.CapturePointer();
        e.StopPropagation();
        DragTo(e.X());
    });
    On(PointerEventType::Move, EventPhase::BubbleUp, [this](PointerEvent& e) {
        if (!_dragging) return;
        if (!e.IsPointerDown()) {
            _dragging = false;
            return;
        }
        e.StopPropagation();
        DragTo(e.X());
    });
    On(PointerEventType::Up, EventPhase::BubbleUp, [this](PointerEvent& e) {
        if (!_dragging) return;
        _dragging = false;
        e.ReleasePointer();
        e.StopPropagation();
        DragTo(e.X());
    });
}

const std::shared_ptr<Element>& SliderBase::Track() const {
    return _track;
}

const std::shared_ptr<Element>& SliderBase::Dragger() const {
    return _dragger;
}

bool SliderBase::IsDragging() const {
    return _dragging;
}

void SliderBase::DragTo(float x) {
    const Rect track = _track->LayoutRect();
    if (!(track.width > 0.0f)) return;
    // A handler may clear the page and drop the last reference to us.
    const std::shared_ptr<Element> self = shared_from_this();
    SetFromFraction(std::clamp((x - track.x) / track.width, 0.0f, 1.0f));
}

void SliderBase::PlaceDragger() {
    // Where it goes depends on the track's final width, which only the next layout knows.
    MarkChanged();
}

void SliderBase::LayoutFinished() {
    // Placed here rather than through its style, so a sheet keeps every property of the dragger,
    // translate included: its left edge travels from the track's left end to the point where its
    // right edge meets the track's right end.
    const Rect track = FlexLayout::ContentBox(*_track);
    const Rect dragger = _dragger->LayoutRect();
    const ComputedStyle& style = _dragger->Resolved();
    const float marginLeft = style.marginLeft.Resolve(track.width, 0.0f);
    const float marginRight = style.marginRight.Resolve(track.width, 0.0f);
    const float travel = std::max(0.0f, track.width - dragger.width - marginLeft - marginRight);
    const float x = track.x + marginLeft + std::clamp(Fraction(), 0.0f, 1.0f) * travel;
    FlexLayout::Move(*_dragger, x - dragger.x, 0.0f);
}

std::shared_ptr<Slider> Slider::Create(std::string name) {
    return std::shared_ptr<Slider>(new Slider(std::move(name)));
}

Slider::Slider(std::string name) : SliderBase(std::move(name)) {
    PlaceDragger();
}

std::string_view Slider::TypeName() const {
    return "Slider";
}

float Slider::Low() const {
    return _low;
}

float Slider::High() const {
    return _high;
}

void Slider::SetRange(float low, float high) {
    if (!std::isfinite(low) || !std::isfinite(high)) return;
    _low = low;
    _high = high;
    Assign(_value, true);
    PlaceDragger();
}

float Slider::Value() const {
    return _value;
}

float Slider::Clamp(float value) const {
    return std::clamp(value, std::min(_low, _high), std::max(_low, _high));
}

void Slider::Assign(float value, bool notify) {
    if (!std::isfinite(value)) return;
    const float clamped = Clamp(value);
    if (clamped == _value) return;
    const ValueChange<float> change{_value, clamped};
    _value = clamped;
    PlaceDragger();
    if (notify) _changed.Raise(Name(), change);
}

void Slider::SetValue(float value) {
    Assign(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Assign(value, false);
}

ControlEvent<Slider, const ValueChange<float>&>& Slider::ValueChanged() {
    return _changed;
}

float Slider::Fraction() const {
    return _high == _low ? 0.0f : (_value - _low) / (_high - _low);
}

void Slider::SetFromFraction(float fraction) {
    Assign(_low + (_high - _low) * fraction, true);
}

std::shared_ptr<SliderInt> SliderInt::Create(std::string name) {
    return std::shared_ptr<SliderInt>(new SliderInt(std::move(name)));
}

SliderInt::SliderInt(std::string name) : SliderBase(std::move(name)) {
    PlaceDragger();
}

std::string_view SliderInt::TypeName() const {
    return "SliderInt";
}

int SliderInt::Low() const {
    return _low;
}

int SliderInt::High() const {
    return _high;
}

void SliderInt::SetRange(int low, int high) {
    _low = low;
    _high = high;
    Assign(_value, true);
    PlaceDragger();
}

int SliderInt::Value() const {
    return _value;
}

int SliderInt::Clamp(int value) const {
    return std::clamp(value, std::min(_low, _high), std::max(_low, _high));
}

void SliderInt::Assign(int value, bool notify) {
    const int clamped = Clamp(value);
    if (clamped == _value) return;
    const ValueChange<int> change{_value, clamped};
    _value = clamped;
    PlaceDragger();
    if (notify) _changed.Raise(Name(), change);
}

void SliderInt::SetValue(int value) {
    Assign(value, true);
}

void SliderInt::SetValueWithoutNotify(int value) {
    Assign(value, false);
}

ControlEvent<SliderInt, const ValueChange<int>&>& SliderInt::ValueChanged() {
    return _changed;
}

float SliderInt::Fraction() const {
    if (_high == _low) return 0.0f;
    // In floats: the span of a wide integer range does not fit an int.
    return (static_cast<float>(_value) - static_cast<float>(_low)) /
           (static_cast<float>(_high) - static_cast<float>(_low));
}

void SliderInt::SetFromFraction(float fraction) {
    const float span = static_cast<float>(_high) - static_cast<float>(_low);
    Assign(_low + static_cast<int>(std::lround(span * fraction)), true);
}

} // namespace engine::ui
