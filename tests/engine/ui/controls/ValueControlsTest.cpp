#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"

#include "engine/testing/UiDriver.h"
#include "engine/ui/StyleSheet.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace engine::ui;
using engine::testing::UiDriver;

std::string Text(float v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", v);
    return buffer;
}

// One control seen through strings, so one table drives all four kinds.
struct Driven {
    std::shared_ptr<Element> control;
    std::function<void(const std::string&, bool notify)> set;
    std::function<std::string()> value;
};

template <class T, class Change>
void Record(T& control, std::vector<std::string>& log, std::function<std::string(const Change&)> show) {
    control.ValueChanged().Add([&log, show](const Change& c) { log.push_back(show(c)); });
}

Driven MakeSlider(std::vector<std::string>& log) {
    auto s = Slider::Create("s");
    s->SetRange(0.0f, 1.0f);
    Record<Slider, ValueChange<float>>(*s, log,
                                       [](const auto& c) { return Text(c.previous) + ">" + Text(c.value); });
    return {s,
            [s](const std::string& v, bool notify) {
                notify ? s->SetValue(std::stof(v)) : s->SetValueWithoutNotify(std::stof(v));
            },
            [s] { return Text(s->Value()); }};
}

Driven MakeSliderInt(std::vector<std::string>& log) {
    auto s = SliderInt::Create("s");
    s->SetRange(0, 100);
    Record<SliderInt, ValueChange<int>>(
        *s, log, [](const auto& c) { return std::to_string(c.previous) + ">" + std::to_string(c.value); });
    return {s,
            [s](const std::string& v, bool notify) {
                notify ? s->SetValue(std::stoi(v)) : s->SetValueWithoutNotify(std::stoi(v));
            },
            [s] { return std::to_string(s->Value()); }};
}

Driven MakeToggle(std::vector<std::string>& log) {
    auto t = Toggle::Create("t");
    Record<Toggle, ValueChange<bool>>(*t, log, [](const auto& c) {
        return std::string(c.previous ? "1" : "0") + ">" + (c.value ? "1" : "0");
    });
    return {t,
            [t](const std::string& v, bool notify) {
                notify ? t->SetValue(v == "1") : t->SetValueWithoutNotify(v == "1");
            },
            [t] { return std::string(t->Value() ? "1" : "0"); }};
}

Driven MakeDropdown(std::vector<std::string>& log) {
    auto d = Dropdown::Create("d");
    d->SetChoices({"low", "medium", "high"});
    Record<Dropdown, ValueChange<std::string>>(*d, log,
                                               [](const auto& c) { return c.previous + ">" + c.value; });
    return {d,
            [d](const std::string& v, bool notify) { notify ? d->SetValue(v) : d->SetValueWithoutNotify(v); },
            [d] { return d->Value(); }};
}

TEST(UiValueControls, SilentSetsNotifyNothingAndRealChangesNotifyOnce) {
    struct Step {
        const char* value;
        bool notify;
        const char* expectedValue;
    };
    struct Case {
        const char* name;
        Driven (*make)(std::vector<std::string>&);
        std::vector<Step> steps;
        std::vector<std::string> expectedLog;
    };
    const Case cases[] = {
        {"slider",
         MakeSlider,
         {{"0.5", false, "0.5"},
          {"0.75", true, "0.75"},
          {"0.75", true, "0.75"},
          {"7", true, "1"},
          {"9", true, "1"},
          {"0.25", false, "0.25"}},
         {"0.5>0.75", "0.75>1"}},
        {"slider-int",
         MakeSliderInt,
         {{"40", false, "40"},
          {"60", true, "60"},
          {"60", true, "60"},
          {"-5", true, "0"},
          {"-9", true, "0"},
          {"20", false, "20"}},
         {"40>60", "60>0"}},
        {"toggle",
         MakeToggle,
         {{"1", false, "1"}, {"0", true, "0"}, {"0", true, "0"}, {"1", true, "1"}, {"0", false, "0"}},
         {"1>0", "0>1"}},
        {"dropdown",
         MakeDropdown,
         {{"low", false, "low"},
          {"high", true, "high"},
          {"high", true, "high"},
          {"not a choice", true, "high"},
          {"medium", true, "medium"},
          {"low", false, "low"}},
         {"low>high", "high>medium"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> log;
        Driven d = c.make(log);
        for (const Step& step : c.steps) {
            d.set(step.value, step.notify);
            EXPECT_EQ(d.value(), step.expectedValue) << c.name << " after " << step.value;
        }
        EXPECT_EQ(log, c.expectedLog) << c.name;
    }
}

TEST(UiValueControls, ARangeChangeClampsTheValue) {
    auto s = Slider::Create("s");
    s->SetRange(0.0f, 10.0f);
    s->SetValueWithoutNotify(8.0f);
    std::vector<float> seen;
    s->ValueChanged().Add([&](const ValueChange<float>& c) { seen.push_back(c.value); });
    s->SetRange(5.0f, 2.0f); // given backwards
    EXPECT_FLOAT_EQ(s->Value(), 5.0f);
    s->SetValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(s->Value(), 5.0f) << "NaN is ignored";
    EXPECT_EQ(seen, std::vector<float>{5.0f});
}

// A 400-wide slider at x 100 whose track fills it.
template <class S> std::shared_ptr<S> PlacedSlider(Element& root) {
    auto s = S::Create("slider");
    s->Style().position = PositionMode::Absolute;
    s->Style().left = Length::Px(100.0f);
    s->Style().top = Length::Px(100.0f);
    s->Style().width = Length::Px(400.0f);
    s->Style().height = Length::Px(40.0f);
    s->Track()->Style().flexGrow = 1.0f;
    s->Dragger()->Style().width = Length::Px(20.0f);
    s->Dragger()->Style().height = Length::Px(40.0f);
    root.Add(s);
    return s;
}

TEST(UiValueControls, DraggingASliderMapsThePointerAlongTheTrackAndClamps) {
    auto root = Element::Create("root");
    auto slider = PlacedSlider<Slider>(*root);
    slider->SetRange(0.0f, 10.0f);
    std::vector<float> seen;
    slider->ValueChanged().Add([&](const ValueChange<float>& c) { seen.push_back(c.value); });
    UiDriver ui(root, 1000, 1000);

    ui.Down(200, 120);
    EXPECT_TRUE(slider->IsDragging());
    ui.MoveTo(400, 120);
    ui.MoveTo(900, 900); // off the slider: the capture keeps it following
    ui.MoveTo(-50, 900);
    ui.Up(300, 900);
    ui.MoveTo(450, 120); // no longer dragging
    EXPECT_FALSE(slider->IsDragging());
    EXPECT_EQ(seen, (std::vector<float>{2.5f, 7.5f, 10.0f, 0.0f, 5.0f}));

    ui.Refresh();
    const Rect dragger = slider->Dragger()->LayoutRect();
    EXPECT_FLOAT_EQ(dragger.x, 100.0f + 0.5f * (400.0f - 20.0f)) << "the dragger sits at the value";
    EXPECT_TRUE(slider->Dragger()->HasClass(SliderBase::DraggerClass));
    EXPECT_TRUE(slider->Track()->HasClass(SliderBase::TrackClass));

    // An integer slider rounds to whole steps; one that ignores the pointer does not move.
    auto steps = PlacedSlider<SliderInt>(*root);
    steps->Style().top = Length::Px(300.0f);
    steps->SetRange(0, 4);
    ui.Down(100 + 400 * 0.6f, 320);
    ui.Up(100 + 400 * 0.6f, 320);
    EXPECT_EQ(steps->Value(), 2);
    steps->SetPicking(false);
    ui.Down(490, 320);
    ui.Up(490, 320);
    EXPECT_EQ(steps->Value(), 2);
}

// Sheets centre draggers on their track with translate; the slider must place the dragger without
// taking that away, and keep it inside the track at both ends.
TEST(UiValueControls, TheDraggerFollowsTheValueAndKeepsTheSheetsTranslate) {
    auto root = Element::Create("root");
    root->AddStyleSheet(
        StyleSheet::Parse(".slider-dragger { translate: 0 -50%; margin-left: 5px; }", "t.css"));
    auto slider = PlacedSlider<Slider>(*root);
    slider->SetRange(0.0f, 10.0f);
    UiDriver ui(root, 1000, 1000);

    struct Case {
        float value;
        float left; // the track spans 100..500; a 20-wide dragger with a 5 margin travels 105..480
    };
    const Case cases[] = {{0.0f, 105.0f}, {2.5f, 198.75f}, {10.0f, 480.0f}, {5.0f, 292.5f}};
    for (const Case& c : cases) {
        slider->SetValueWithoutNotify(c.value);
        ui.Refresh();
        EXPECT_FLOAT_EQ(slider->Dragger()->LayoutRect().x, c.left) << c.value;
        EXPECT_EQ(slider->Dragger()->Resolved().translate.y, Length::Percent(-50.0f)) << c.value;
        EXPECT_FALSE(slider->Dragger()->Style().translate.has_value()) << c.value;
    }
}

// A gauge reads from its fill: the fill spans the value's share of the track from its left end,
// whatever the range, and lies under the dragger so the dragger stays visible over it.
TEST(UiValueControls, TheFillSpansTheValuesShareOfTheTrack) {
    auto root = Element::Create("root");
    root->AddStyleSheet(StyleSheet::Parse(".slider-fill { top: 0; height: 100%; }", "t.css"));
    auto slider = PlacedSlider<Slider>(*root);
    slider->SetRange(-50.0f, 50.0f);
    UiDriver ui(root, 1000, 1000);

    struct Case {
        float value;
        float width; // of the 400-wide track
    };
    const Case cases[] = {{-50.0f, 0.0f}, {0.0f, 200.0f}, {40.0f, 360.0f}, {50.0f, 400.0f}, {99.0f, 400.0f}};
    for (const Case& c : cases) {
        slider->SetValueWithoutNotify(c.value);
        ui.Refresh();
        const Rect fill = slider->Fill()->LayoutRect();
        EXPECT_FLOAT_EQ(fill.x, 100.0f) << c.value;
        EXPECT_FLOAT_EQ(fill.width, c.width) << c.value;
        EXPECT_FLOAT_EQ(fill.height, 40.0f) << c.value;
    }
    slider->SetRange(0.0f, 200.0f);
    ui.Refresh();
    EXPECT_FLOAT_EQ(slider->Fill()->LayoutRect().width, 100.0f) << "a new range resizes the fill";

    const auto& parts = slider->Track()->Children();
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_TRUE(parts[0]->HasClass(SliderBase::FillClass));
    EXPECT_EQ(parts[1], slider->Dragger());
    // Pressing on the filled part still drags.
    ui.Down(150, 120);
    EXPECT_TRUE(slider->IsDragging());
    ui.Up(150, 120);
    EXPECT_FLOAT_EQ(slider->Value(), 25.0f);
}

// The knob is drawn whether the switch is on or off; the sheet's "toggle-on" rule moves it across.
TEST(UiValueControls, AToggleShowsItsKnobInBothStatesOnItsOwnSide) {
    auto root = Element::Create("root");
    root->AddStyleSheet(StyleSheet::Parse(".switch { width: 120px; height: 60px; align-items: flex-start; }"
                                          ".switch.toggle-on { align-items: flex-end; }"
                                          ".toggle-checkmark { width: 50px; height: 50px; }",
                                          "toggle.css"));
    auto toggle = Toggle::Create("toggle");
    toggle->AddClass("switch");
    root->Add(toggle);
    UiDriver ui(root, 1000, 1000);

    for (const bool on : {false, true, false}) {
        toggle->SetValue(on);
        ui.Refresh();
        const Rect knob = toggle->Checkmark()->LayoutRect();
        EXPECT_TRUE(toggle->Checkmark()->IsVisible()) << "on " << on;
        EXPECT_FLOAT_EQ(knob.width, 50.0f) << "on " << on;
        // The track is 120 wide at the root's left edge: the knob sits at 0 when off, 70 when on.
        EXPECT_FLOAT_EQ(knob.x, on ? 70.0f : 0.0f) << "on " << on;
    }
}

TEST(UiValueControls, ClickingAToggleFlipsIt) {
    auto root = Element::Create("root");
    auto toggle = Toggle::Create("toggle");
    toggle->Style().width = Length::Px(60.0f);
    toggle->Style().height = Length::Px(60.0f);
    root->Add(toggle);
    int changes = 0;
    toggle->ValueChanged().Add([&](const ValueChange<bool>&) { ++changes; });
    UiDriver ui(root, 1000, 1000);

    ui.Click("toggle");
    EXPECT_TRUE(toggle->Value());
    EXPECT_TRUE(toggle->HasClass(Toggle::OnClass));
    ui.Click("toggle");
    EXPECT_FALSE(toggle->Value());
    EXPECT_FALSE(toggle->HasClass(Toggle::OnClass));
    toggle->SetEnabled(false);
    ui.Click("toggle");
    EXPECT_FALSE(toggle->Value());
    EXPECT_EQ(changes, 2);
}

} // namespace
