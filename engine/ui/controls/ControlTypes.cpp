// Makes the controls known to layout documents by their type names, with the attributes each
// one reads from a document.

#include "engine/math/Color.h"
#include "engine/ui/ElementTypes.h"
#include "engine/ui/StyleSheet.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/Image.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

namespace engine::ui {

namespace {

bool ReadFloat(std::string_view text, float& out) {
    const auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    return result.ec == std::errc() && result.ptr == text.data() + text.size() && std::isfinite(out);
}

bool ReadInt(std::string_view text, int& out) {
    const auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

bool ReadBool(std::string_view text, bool& out) {
    if (text == "true" || text == "1") return out = true, true;
    if (text == "false" || text == "0") return out = false, true;
    return false;
}

bool Unknown(std::string_view type, std::string_view attribute, std::string& error) {
    error = "unknown attribute '" + std::string(attribute) + "' for " + std::string(type);
    return false;
}

bool Bad(std::string_view attribute, std::string_view value, std::string& error) {
    error = "bad value '" + std::string(value) + "' for '" + std::string(attribute) + "'";
    return false;
}

// "a|b|c": choices may hold commas and spaces, so the bar separates them.
std::vector<std::string> SplitChoices(std::string_view text) {
    std::vector<std::string> out;
    if (text.empty()) return out;
    std::size_t start = 0;
    while (true) {
        const std::size_t bar = text.find('|', start);
        out.emplace_back(text.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
    return out;
}

bool SetLabelText(std::string_view type, Element& e, std::string_view attribute, std::string_view value,
                  std::string& error) {
    if (attribute != "text") return Unknown(type, attribute, error);
    static_cast<Label&>(e).SetText(std::string(value));
    return true;
}

template <class S, class N, bool (*Read)(std::string_view, N&)>
bool SetSliderAttribute(std::string_view type, Element& e, std::string_view attribute, std::string_view value,
                        std::string& error) {
    auto& slider = static_cast<S&>(e);
    N number{};
    if (attribute != "low" && attribute != "high" && attribute != "value") return Unknown(type, attribute, error);
    if (!Read(value, number)) return Bad(attribute, value, error);
    if (attribute == "low")
        slider.SetRange(number, slider.High());
    else if (attribute == "high")
        slider.SetRange(slider.Low(), number);
    else
        slider.SetValueWithoutNotify(number);
    return true;
}

[[maybe_unused]] const bool registered = [] {
    ElementTypes::Register(
        "Label", [](std::string name) { return Label::Create(std::move(name)); },
        [](Element& e, std::string_view a, std::string_view v, std::string& error) {
            return SetLabelText("Label", e, a, v, error);
        });
    ElementTypes::Register(
        "Button", [](std::string name) { return Button::Create(std::move(name)); },
        [](Element& e, std::string_view a, std::string_view v, std::string& error) {
            return SetLabelText("Button", e, a, v, error);
        });
    ElementTypes::Register(
        "Image", [](std::string name) { return Image::Create(std::move(name)); },
        [](Element& e, std::string_view a, std::string_view v, std::string& error) {
            auto& image = static_cast<Image&>(e);
            if (a == "src") {
                image.SetTextureAddress(std::string(v));
                return true;
            }
            if (a == "scale-mode") {
                if (v == "scale-to-fit") image.SetScaleMode(ImageScaleMode::ScaleToFit);
                else if (v == "scale-and-crop") image.SetScaleMode(ImageScaleMode::ScaleAndCrop);
                else if (v == "stretch-to-fill") image.SetScaleMode(ImageScaleMode::StretchToFill);
                else return Bad(a, v, error);
                return true;
            }
            if (a == "tint") {
                StyleProperties parsed;
                std::string why;
                if (!ParseProperty("color", v, parsed, why)) return Bad(a, v, error);
                image.SetTint(*parsed.color);
                return true;
            }
            return Unknown("Image", a, error);
        });
    ElementTypes::Register(
        "Slider", [](std::string name) { return Slider::Create(std::move(name)); },
        [](Element& e, std::string_view a, std::string_view v, std::string& error) {
            return SetSliderAttribute<Slider, float, ReadFloat>("Slider", e, a, v, error);
        });
    ElementTypes::Register(
        "SliderInt", [](std::string name) { return SliderInt::Create(std::move(name)); },
        [](Element& e, std::string_view a, std::string_view v, std::string& error) {
            return SetSliderAttribute<SliderInt, int, ReadInt>("SliderInt", e, a, v, error);
        });
    ElementTypes::Register(
        "Toggle", [](std::string name) { return Toggle::Create(std::move(name)); },
        [](Element& e, std::string_view a, std::string_view v, std::string& error) {
            bool on = false;
            if (a != "value") return Unknown("Toggle", a, error);
            if (!ReadBool(v, on)) return Bad(a, v, error);
            static_cast<Toggle&>(e).SetValueWithoutNotify(on);
            return true;
        });
    ElementTypes::Register(
        "Dropdown", [](std::string name) { return Dropdown::Create(std::move(name)); },
        [](Element& e, std::string_view a, std::string_view v, std::string& error) {
            auto& dropdown = static_cast<Dropdown&>(e);
            if (a == "choices") {
                dropdown.SetChoices(SplitChoices(v));
                return true;
            }
            if (a == "index") {
                int index = -1;
                if (!ReadInt(v, index)) return Bad(a, v, error);
                dropdown.SetIndexWithoutNotify(index);
                return true;
            }
            if (a == "value") {
                if (!dropdown.SetValueWithoutNotify(v)) return Bad(a, v, error);
                return true;
            }
            return Unknown("Dropdown", a, error);
        });
    ElementTypes::Register("ScrollView", [](std::string name) { return ScrollView::Create(std::move(name)); });
    return true;
}();

} // namespace

} // namespace engine::ui
