#include "game/ui/pages/ButtonPointsReport.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/UiDocument.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/Label.h"

#include <algorithm>
#include <cmath>
#include <system_error>

namespace UI {

ENGINE_REFLECT(ButtonPointsReport, "UI.ButtonPointsReport", engine::Component) {
    type.Operation("Begin", &ButtonPointsReport::Begin);
}

namespace {

bool IsControl(const engine::ui::Element& element) {
    const std::string_view type = element.TypeName();
    return type == "Button" || type == "Dropdown" || type == "Slider" || type == "SliderInt" ||
           type == "Toggle" || element.HasClass(engine::ui::Dropdown::ChoiceClass);
}

// The text of the first plain label below `element` (a card's title, a row's caption): neither a
// control's own text nor a dropdown's shown value.
const std::string* FirstCaption(const engine::ui::Element& element) {
    if (element.TypeName() == "Label" && !IsControl(element) &&
        !element.HasClass(engine::ui::Dropdown::LabelClass)) {
        const std::string& text = static_cast<const engine::ui::Label&>(element).Text();
        if (!text.empty()) return &text;
    }
    for (const auto& child : element.Children())
        if (const std::string* found = FirstCaption(*child)) return found;
    return nullptr;
}

// Controls that code builds carry no name: they are listed as their first class with, in
// brackets, the caption of the card or row they sit in, else their own text; spaces become "_".
std::string ListedName(const engine::ui::Element& element) {
    if (!element.Name().empty()) return element.Name();
    const std::string* caption = element.Parent() ? FirstCaption(*element.Parent()) : nullptr;
    if (!caption && element.TypeName() != "Dropdown" && dynamic_cast<const engine::ui::Label*>(&element))
        caption = &static_cast<const engine::ui::Label&>(element).Text();
    std::string name =
        element.Classes().empty() ? std::string(element.TypeName()) : element.Classes().front();
    name += "[" + (caption ? *caption : std::string()) + "]";
    // A caption of several lines (a credits row) stays on the control's one line of the list.
    for (char& c : name)
        if (c == ' ' || c == '\n' || c == '\t' || c == '\r') c = '_';
    return name;
}

// A plain label that has a name (a pose label, a count) is listed with its text after its point,
// so a test reads what the player reads; line breaks become spaces.
bool IsNamedLabel(const engine::ui::Element& element) {
    return element.TypeName() == "Label" && !element.Name().empty();
}

std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r' || c == '\t') c = ' ';
    return text;
}

constexpr float Unbounded = 1.0e9f;

bool Contains(const engine::ui::Rect& box, float x, float y) {
    return x >= box.x && x <= box.x + box.width && y >= box.y && y <= box.y + box.height;
}

// Hidden and collapsed subtrees cannot be clicked, so they are left out, and so is a control whose
// centre a scroll view has scrolled out of its view (`view`, the visible part of the page).
void Collect(const engine::ui::Element& element, const std::string& document, float scale,
             engine::ui::Rect view, std::string& out) {
    if (element.Display() == engine::ui::DisplayMode::None || !element.IsVisible()) return;
    const engine::ui::Rect& box = element.LayoutRect();
    const float x = box.x + box.width * 0.5f;
    const float y = box.y + box.height * 0.5f;
    const auto point = [&]() {
        return document + " " + ListedName(element) + " " + std::to_string(std::lround(x * scale)) + " " +
               std::to_string(std::lround(y * scale));
    };
    if (IsControl(element) && element.IsPicking()) {
        if (Contains(view, x, y)) out += point() + "\n";
        // A control's own parts (a slider's track, a dropdown's label) are not listed apart.
        return;
    }
    if (IsNamedLabel(element) && Contains(view, x, y))
        out += point() + " " + OneLine(static_cast<const engine::ui::Label&>(element).Text()) + "\n";
    if (element.TypeName() == "ScrollView") {
        const float left = std::max(view.x, box.x);
        const float top = std::max(view.y, box.y);
        view = {left, top, std::max(0.0f, std::min(view.x + view.width, box.x + box.width) - left),
                std::max(0.0f, std::min(view.y + view.height, box.y + box.height) - top)};
    }
    for (const auto& child : element.Children())
        Collect(*child, document, scale, view, out);
}

} // namespace

void ButtonPointsReport::Begin() {
    _on = true;
    _written.clear();
}

std::string ButtonPointsReport::Describe() {
    engine::ui::UiSystem* system = engine::ui::UiSystem::Current();
    if (!system) return {};
    system->Update();
    std::string out;
    for (const engine::ui::UiDocument* document : engine::ui::UiSystem::EnabledDocuments())
        Collect(*document->Root(), document->Owner().Name(), system->Scale(),
                {-Unbounded, -Unbounded, 2.0f * Unbounded, 2.0f * Unbounded}, out);
    return out;
}

void ButtonPointsReport::LateFrameStep() {
    if (!_on) return;
    std::string now = Describe();
    if (now == _written) return;
    std::string failure;
    if (!engine::platform::Application::ReplaceDataFile("ui-points.txt", now, failure)) {
        engine::Log::Error("The button points could not be written to " + failure, this);
        _on = false;
        return;
    }
    _written = std::move(now);
}

} // namespace UI
