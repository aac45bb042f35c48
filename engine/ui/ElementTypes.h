#pragma once

#include "engine/ui/Element.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine::ui {

// Makes a new element of one type, named.
using ElementMaker = std::function<std::shared_ptr<Element>(std::string name)>;
// Applies one layout-document attribute of the type; false with a reason when the attribute is
// unknown or its value unusable.
using AttributeSetter =
    std::function<bool(Element& element, std::string_view attribute, std::string_view value, std::string& error)>;

// The element types layout documents may name as tags.
class ElementTypes {
public:
    // Registers or replaces a type; its setter sees every attribute except name, class and style.
    static void Register(std::string type, ElementMaker make, AttributeSetter setAttribute = nullptr);
    // True when the type is registered.
    static bool IsKnown(std::string_view type);
    // A new element of the type, or null when the type is unknown.
    static std::shared_ptr<Element> Make(std::string_view type, std::string name);
    // Applies a type-specific attribute; false with a reason when it does not apply.
    static bool SetAttribute(std::string_view type, Element& element, std::string_view attribute,
                             std::string_view value, std::string& error);
};

} // namespace engine::ui
