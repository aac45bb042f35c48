#include "game/ui/pages/ButtonPointsReport.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/UiDocument.h"
#include "engine/ui/UiSystem.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace UI {

ENGINE_REFLECT(ButtonPointsReport, "UI.ButtonPointsReport", engine::Component) {
    type.Operation("Begin", &ButtonPointsReport::Begin);
}

namespace {

// Hidden and collapsed subtrees cannot be clicked, so they are left out.
void Collect(const engine::ui::Element& element, const std::string& document, float scale, std::string& out) {
    if (element.Display() == engine::ui::DisplayMode::None || !element.IsVisible()) return;
    if (element.TypeName() == "Button" && !element.Name().empty() && element.IsPicking()) {
        const engine::ui::Rect& box = element.LayoutRect();
        out += document + " " + element.Name() + " " +
               std::to_string(std::lround((box.x + box.width * 0.5f) * scale)) + " " +
               std::to_string(std::lround((box.y + box.height * 0.5f) * scale)) + "\n";
    }
    for (const auto& child : element.Children())
        Collect(*child, document, scale, out);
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
        Collect(*document->Root(), document->Owner().Name(), system->Scale(), out);
    return out;
}

void ButtonPointsReport::LateFrameStep() {
    if (!_on) return;
    std::string now = Describe();
    if (now == _written) return;
    const std::filesystem::path folder = engine::platform::Application::DataFolder();
    const std::filesystem::path file = folder / "ui-points.txt";
    const std::filesystem::path partial = folder / "ui-points.txt.partial";
    // Written aside and renamed, so a reader never sees half a list.
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << now;
        if (!out) {
            engine::Log::Error("The button points could not be written to " + partial.string(), this);
            _on = false;
            return;
        }
    }
    std::error_code error;
    std::filesystem::rename(partial, file, error);
    if (error) {
        engine::Log::Error(
            "The button points could not be written to " + file.string() + ": " + error.message(), this);
        _on = false;
        return;
    }
    _written = std::move(now);
}

} // namespace UI
