#pragma once
// Looking up a page's elements by name right after the page was cloned. A page that lacks a
// required element fails its menu's Enable with "<name> not found".
#include "engine/ui/Element.h"
#include "game/foundation/services/InputManager.h"

#include <memory>
#include <string>
#include <string_view>

namespace UI {

// The element named `name` below root as a T; throws Managers::MissingComponentError
// "<name> not found" when there is none (or it is of another kind).
template <class T = engine::ui::Element>
std::shared_ptr<T> RequireElement(const engine::ui::Element& root, std::string_view name) {
    if (auto found = root.Query<T>(name)) return found;
    throw Managers::MissingComponentError(std::string(name) + " not found");
}

} // namespace UI
