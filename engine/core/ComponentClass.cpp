#include "engine/core/ComponentClass.h"

#include "engine/core/Component.h"

#include <memory>
#include <typeinfo>
#include <unordered_map>

namespace engine {

namespace {

// Keyed by the address of the type's description, never by its name: a class that somehow has
// two descriptions gets two entries, the undeclared one taking every step, which is only slower.
using ClassTable = std::unordered_map<const std::type_info*, std::unique_ptr<ComponentClass>>;

ClassTable& Classes() {
    static ClassTable classes;
    return classes;
}

} // namespace

const ComponentClass& ComponentClass::Of(const Component& component) {
    const std::type_info& type = typeid(component);
    ClassTable& classes = Classes();
    if (auto it = classes.find(&type); it != classes.end()) return *it->second;
    // A class's ENGINE_TYPE_NAME declares its steps the first time its name is asked for.
    component.TypeName();
    auto& entry = classes[&type];
    if (!entry) entry = std::make_unique<ComponentClass>();
    return *entry;
}

void ComponentClass::Declare(const std::type_info& type, StepSet steps) {
    auto& entry = Classes()[&type];
    if (!entry) entry = std::make_unique<ComponentClass>();
    entry->_steps = steps;
}

const std::ptrdiff_t* ComponentClass::Find(TypeId target) const {
    for (const Answer& answer : _answers)
        if (answer.target == target) return &answer.offset;
    return nullptr;
}

const std::ptrdiff_t& ComponentClass::Learn(TypeId target, const void* cast,
                                            const Component& component) const {
    const std::ptrdiff_t offset =
        cast ? static_cast<const char*>(cast) - reinterpret_cast<const char*>(&component) : NotA;
    _answers.push_back({target, offset});
    return _answers.back().offset;
}

} // namespace engine
