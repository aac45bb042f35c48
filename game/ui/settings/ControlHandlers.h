#pragma once
// The control handlers one settings tab registers while it is open: each is added with the way to
// take it off again, and Clear (or the end of the owning tab) takes every one off. Owned by its tab;
// main thread only. A control already dropped by its page is skipped.
#include "engine/ui/controls/Button.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace UI::Global::Controllers::SettingsControllers {

// The manager a tab works on; a missing one throws "<what> is null", which the tab's boundary logs.
template <class Manager> Manager& Require(Manager* manager, const char* what) {
    if (!manager) throw std::runtime_error(std::string(what) + " is null");
    return *manager;
}

class ControlHandlers {
public:
    ControlHandlers() = default;
    ~ControlHandlers() { Clear(); }
    ControlHandlers(const ControlHandlers&) = delete;
    ControlHandlers& operator=(const ControlHandlers&) = delete;

    // Follows the control's value changes with the handler.
    template <class Control, class Handler>
    void OnValue(const std::shared_ptr<Control>& control, Handler handler) {
        if (!control) return;
        const auto id = control->ValueChanged().Add(std::move(handler));
        _removals.emplace_back([weak = std::weak_ptr<Control>(control), id] {
            if (auto alive = weak.lock()) alive->ValueChanged().Remove(id);
        });
    }
    // Follows the button's clicks with the handler.
    template <class Handler>
    void OnClick(const std::shared_ptr<engine::ui::Button>& button, Handler handler) {
        if (!button) return;
        const auto id = button->Clicked().Add(std::move(handler));
        _removals.emplace_back([weak = std::weak_ptr<engine::ui::Button>(button), id] {
            if (auto alive = weak.lock()) alive->Clicked().Remove(id);
        });
    }
    // Any other registration, given by the way to undo it.
    void Add(std::function<void()> removal) { _removals.push_back(std::move(removal)); }
    // Takes every handler off, the latest first.
    void Clear() {
        auto removals = std::move(_removals);
        _removals.clear();
        for (auto it = removals.rbegin(); it != removals.rend(); ++it)
            (*it)();
    }

private:
    std::vector<std::function<void()>> _removals;
};

} // namespace UI::Global::Controllers::SettingsControllers
