#pragma once

#include "engine/ui/controls/ControlEvent.h"

#include "engine/ui/Element.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine::ui {

// What the two sliders share: a horizontal track with a fill and a dragger, and dragging with the
// pointer. The track carries the class "slider-track", the fill "slider-fill", the dragger
// "slider-dragger", so sheets can style them. The fill's width is the value's share of the track
// (a gauge reads from it); sheets give it its height, colours and place.
class SliderBase : public Element {
public:
    // Class of the track child.
    static constexpr std::string_view TrackClass = "slider-track";
    // Class of the dragger child (inside the track).
    static constexpr std::string_view DraggerClass = "slider-dragger";
    // Class of the fill child (inside the track, drawn under the dragger).
    static constexpr std::string_view FillClass = "slider-fill";

    // The track element.
    const std::shared_ptr<Element>& Track() const;
    // The dragger element.
    const std::shared_ptr<Element>& Dragger() const;
    // The fill element.
    const std::shared_ptr<Element>& Fill() const;
    // True while the pointer drags the dragger.
    bool IsDragging() const;
    // Puts the dragger at the value along the track as now laid out.
    void LayoutFinished() override;

protected:
    // Builds the track and dragger and listens to the pointer.
    explicit SliderBase(std::string name);
    // Where the value lies between low (0) and high (1).
    virtual float Fraction() const = 0;
    // Sets the value from a place between low (0) and high (1), notifying as a normal set would.
    virtual void SetFromFraction(float fraction) = 0;
    // Sizes the fill to the current value and asks the next layout to move the dragger there.
    void PlaceDragger();

private:
    void DragTo(float x);

    std::shared_ptr<Element> _track;
    std::shared_ptr<Element> _dragger;
    std::shared_ptr<Element> _fill;
    bool _dragging = false;
};

// A slider's value over a range of T (float or int); the two sliders differ only in T.
template <class T>
class RangeSlider : public SliderBase {
public:
    // The value at the track's left end.
    T Low() const;
    // The value at the track's right end.
    T High() const;
    // Sets both ends (either order) and clamps the value into them, notifying when it moves.
    void SetRange(T low, T high);
    // The value, always within the range.
    T Value() const;
    // Sets the value clamped to the range; notifies once when it changes. Non-finite input is ignored.
    void SetValue(T value);
    // Sets the value clamped to the range without notifying.
    void SetValueWithoutNotify(T value);
    // Raised with the old and new value after each real change.
    ControlEvent<RangeSlider, const ValueChange<T>&>& ValueChanged();

protected:
    // A slider over low..high at low.
    RangeSlider(std::string name, T low, T high);
    float Fraction() const override;
    void SetFromFraction(float fraction) override;

private:
    T Clamp(T value) const;
    void Assign(T value, bool notify);

    T _low;
    T _high;
    T _value;
    ControlEvent<RangeSlider, const ValueChange<T>&> _changed;
};

extern template class RangeSlider<float>;
extern template class RangeSlider<int>;

// A slider over a float range.
class Slider : public RangeSlider<float> {
public:
    // A new, detached slider over 0..1 at 0.
    static std::shared_ptr<Slider> Create(std::string name = {});
    // "Slider".
    std::string_view TypeName() const override;

protected:
    // Subclasses are made through their own Create functions.
    explicit Slider(std::string name);
};

// A slider over an integer range; dragging rounds to the nearest whole value.
class SliderInt : public RangeSlider<int> {
public:
    // A new, detached slider over 0..10 at 0.
    static std::shared_ptr<SliderInt> Create(std::string name = {});
    // "SliderInt".
    std::string_view TypeName() const override;

protected:
    // Subclasses are made through their own Create functions.
    explicit SliderInt(std::string name);
};

} // namespace engine::ui
