#include "engine/ui/ElementTypes.h"

#include <map>
#include <mutex>

namespace engine::ui {

namespace {

struct Entry {
    ElementMaker make;
    AttributeSetter setAttribute;
};

struct Registry {
    std::mutex mutex;
    std::map<std::string, Entry, std::less<>> types;
};

Registry& TheRegistry() {
    static Registry* registry = [] {
        auto* r = new Registry;
        r->types.emplace("Element", Entry{[](std::string name) { return Element::Create(std::move(name)); }, {}});
        return r;
    }();
    return *registry;
}

} // namespace

void ElementTypes::Register(std::string type, ElementMaker make, AttributeSetter setAttribute) {
    Registry& r = TheRegistry();
    std::lock_guard guard(r.mutex);
    r.types[std::move(type)] = Entry{std::move(make), std::move(setAttribute)};
}

bool ElementTypes::IsKnown(std::string_view type) {
    Registry& r = TheRegistry();
    std::lock_guard guard(r.mutex);
    return r.types.find(type) != r.types.end();
}

std::shared_ptr<Element> ElementTypes::Make(std::string_view type, std::string name) {
    ElementMaker make;
    {
        Registry& r = TheRegistry();
        std::lock_guard guard(r.mutex);
        auto it = r.types.find(type);
        if (it == r.types.end()) return nullptr;
        make = it->second.make;
    }
    return make ? make(std::move(name)) : nullptr;
}

bool ElementTypes::SetAttribute(std::string_view type, Element& element, std::string_view attribute,
                                std::string_view value, std::string& error) {
    AttributeSetter setter;
    {
        Registry& r = TheRegistry();
        std::lock_guard guard(r.mutex);
        auto it = r.types.find(type);
        if (it != r.types.end()) setter = it->second.setAttribute;
    }
    if (!setter) {
        error = "unknown attribute '" + std::string(attribute) + "' for " + std::string(type);
        return false;
    }
    return setter(element, attribute, value, error);
}

} // namespace engine::ui
