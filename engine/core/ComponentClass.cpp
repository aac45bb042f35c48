#include "engine/core/ComponentClass.h"

#include "engine/core/Component.h"

#include <memory>
#include <typeinfo>
#include <unordered_map>

namespace engine {

const ComponentClass& ComponentClass::Of(const Component& component) {
    // Keyed by the address of the type's description, never by its name: a class that somehow
    // has two descriptions gets two entries with the same answers, which is harmless.
    static std::unordered_map<const std::type_info*, std::unique_ptr<ComponentClass>> classes;
    auto& entry = classes[&typeid(component)];
    if (!entry) entry = std::make_unique<ComponentClass>();
    return *entry;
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
