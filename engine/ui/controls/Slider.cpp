#include "engine/ui/controls/Slider.h"

#include "engine/ui/FlexLayout.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <utility>

namespace engine::ui {

SliderBase::SliderBase(std::string name)
    : Element(std::move(name)), _track(Element::Create("")), _dragger(Element::Create("")),
      _fill(Element::Create("")) {
    _track->AddClass(TrackClass);
    _dragger->AddClass(DraggerClass);
    _fill->AddClass(FillClass);
    // Like the dragger the fill lies over the track, not beside the dragger; only its width is
    // ours, so a sheet may still give it a top, left and height of its own.
    _fill->Style().position = PositionMode::Absolute;
    _fill->SetPicking(false);
    _track->Add(_fill);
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

const std::shared_ptr<Element>& SliderBase::Fill() const {
    return _fill;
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
    // A share of the track needs no final width, so the layout itself sizes the fill.
    _fill->Style().width = Length::Percent(std::clamp(Fraction(), 0.0f, 1.0f) * 100.0f);
    // Where the dragger goes depends on the track's final width, which only the next layout knows.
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

template <class T>
RangeSlider<T>::RangeSlider(std::string name, T low, T high)
    : SliderBase(std::move(name)), _low(low), _high(high), _value(low) {
    PlaceDragger();
}

template <class T> T RangeSlider<T>::Low() const {
    return _low;
}

template <class T> T RangeSlider<T>::High() const {
    return _high;
}

template <class T> void RangeSlider<T>::SetRange(T low, T high) {
    if constexpr (std::is_floating_point_v<T>)
        if (!std::isfinite(low) || !std::isfinite(high)) return;
    _low = low;
    _high = high;
    Assign(_value, true);
    PlaceDragger();
}

template <class T> T RangeSlider<T>::Value() const {
    return _value;
}

template <class T> T RangeSlider<T>::Clamp(T value) const {
    return std::clamp(value, std::min(_low, _high), std::max(_low, _high));
}

template <class T> void RangeSlider<T>::Assign(T value, bool notify) {
    if constexpr (std::is_floating_point_v<T>)
        if (!std::isfinite(value)) return;
    const T clamped = Clamp(value);
    if (clamped == _value) return;
    const ValueChange<T> change{_value, clamped};
    _value = clamped;
    PlaceDragger();
    if (notify) _changed.Raise(Name(), change);
}

template <class T> void RangeSlider<T>::SetValue(T value) {
    Assign(value, true);
}

template <class T> void RangeSlider<T>::SetValueWithoutNotify(T value) {
    Assign(value, false);
}

template <class T> ControlEvent<RangeSlider<T>, const ValueChange<T>&>& RangeSlider<T>::ValueChanged() {
    return _changed;
}

template <class T> float RangeSlider<T>::Fraction() const {
    if (_high == _low) return 0.0f;
    // In floats: the span of a wide integer range does not fit an int.
    return (static_cast<float>(_value) - static_cast<float>(_low)) /
           (static_cast<float>(_high) - static_cast<float>(_low));
}

template <class T> void RangeSlider<T>::SetFromFraction(float fraction) {
    const float span = static_cast<float>(_high) - static_cast<float>(_low);
    if constexpr (std::is_floating_point_v<T>)
        Assign(_low + span * fraction, true);
    else
        Assign(_low + static_cast<T>(std::lround(span * fraction)), true);
}

template class RangeSlider<float>;
template class RangeSlider<int>;

std::shared_ptr<Slider> Slider::Create(std::string name) {
    return std::shared_ptr<Slider>(new Slider(std::move(name)));
}

Slider::Slider(std::string name) : RangeSlider(std::move(name), 0.0f, 1.0f) {}

std::string_view Slider::TypeName() const {
    return "Slider";
}

std::shared_ptr<SliderInt> SliderInt::Create(std::string name) {
    return std::shared_ptr<SliderInt>(new SliderInt(std::move(name)));
}

SliderInt::SliderInt(std::string name) : RangeSlider(std::move(name), 0, 10) {}

std::string_view SliderInt::TypeName() const {
    return "SliderInt";
}

} // namespace engine::ui
