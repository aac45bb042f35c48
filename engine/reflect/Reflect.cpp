#include "engine/reflect/Reflect.h"

#include "engine/core/Log.h"

#include <unordered_map>

namespace engine::reflect {

namespace {

struct Registry {
    std::vector<TypeInfo*> ordered;
    std::unordered_map<std::string, TypeInfo*> byName;
    std::unordered_map<std::type_index, TypeInfo*> byType;
    std::vector<std::string> problems;
};

// Function-local so that registrations in other files may run before anything here.
Registry& GetRegistry() {
    static Registry registry;
    return registry;
}

} // namespace

// The base of every component; scenes create components as this type.
ENGINE_REFLECT(engine::Component, "Engine.Component") {}

// ---------------------------------------------------------------- registry

void TypeRegistry::Add(TypeInfo& info, std::string name) {
    Registry& r = GetRegistry();
    if (info._registered) {
        r.problems.push_back("a type is registered twice, as '" + info._name + "' and '" + name + "'");
        return;
    }
    auto [it, inserted] = r.byName.emplace(name, &info);
    if (!inserted) {
        r.problems.push_back("two types are registered as '" + name + "'");
        return;
    }
    info._name = std::move(name);
    info._registered = true;
    r.ordered.push_back(&info);
    r.byType.emplace(info.CppType(), &info);
}

void TypeRegistry::AddProblem(std::string problem) {
    GetRegistry().problems.push_back(std::move(problem));
}

const TypeInfo* TypeRegistry::Find(std::string_view fullName) {
    const Registry& r = GetRegistry();
    auto it = r.byName.find(std::string(fullName));
    return it == r.byName.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index cppType) {
    const Registry& r = GetRegistry();
    auto it = r.byType.find(cppType);
    return it == r.byType.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeRegistry::All() {
    const Registry& r = GetRegistry();
    return {r.ordered.begin(), r.ordered.end()};
}

std::vector<std::string> TypeRegistry::Problems() {
    const Registry& r = GetRegistry();
    std::vector<std::string> out = r.problems;
    for (const TypeInfo* type : r.ordered)
        for (const BaseLink& link : type->Bases())
            if (!link.base->Registered())
                out.push_back("'" + type->Name() + "' has a base that is not registered");
    return out;
}

// ---------------------------------------------------------------- TypeInfo

bool TypeInfo::IsA(const TypeInfo& other) const {
    if (this == &other) return true;
    for (const BaseLink& link : _bases)
        if (link.base->IsA(other)) return true;
    return false;
}

void* TypeInfo::Upcast(void* object, const TypeInfo& target) const {
    if (this == &target) return object;
    for (const BaseLink& link : _bases)
        if (link.base->IsA(target)) return link.base->Upcast(link.upcast(object), target);
    return nullptr;
}

void TypeInfo::ForEachField(void* object, const std::function<void(const FieldInfo&, void*)>& visit) const {
    for (const BaseLink& link : _bases)
        link.base->ForEachField(link.upcast(object), visit);
    for (const FieldInfo& field : _fields)
        visit(field, field.Address(object));
}

void TypeInfo::ForEachField(const void* object,
                            const std::function<void(const FieldInfo&, const void*)>& visit) const {
    BeforeWrite(object);
    // Fields are only read through the const pointers handed to the visitor.
    ForEachField(const_cast<void*>(object),
                 [&](const FieldInfo& field, void* address) { visit(field, address); });
}

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    for (const FieldInfo& field : _fields)
        if (field.Name() == name) return &field;
    for (const BaseLink& link : _bases)
        if (const FieldInfo* found = link.base->FindField(name)) return found;
    return nullptr;
}

void* TypeInfo::FieldAddress(void* object, const FieldInfo& field) const {
    void* owner = Upcast(object, field.Owner());
    return owner ? field.Address(owner) : nullptr;
}

const Enumerator* TypeInfo::FindEnumerator(std::string_view name) const {
    for (const Enumerator& e : _enumerators)
        if (e.name == name) return &e;
    return nullptr;
}

const Enumerator* TypeInfo::FindEnumerator(std::int64_t value) const {
    for (const Enumerator& e : _enumerators)
        if (e.value == value) return &e;
    return nullptr;
}

void TypeInfo::BeforeWrite(const void* object) const {
    // The hooks refresh a record's saved form, which is storage and not part of its value: a
    // read-only record may still bring it up to date.
    void* record = const_cast<void*>(object);
    for (const BaseLink& link : _bases)
        link.base->BeforeWrite(link.upcast(record));
    if (_beforeWrite) _beforeWrite(record);
}

void TypeInfo::AfterRead(void* object) const {
    for (const BaseLink& link : _bases)
        link.base->AfterRead(link.upcast(object));
    if (_afterRead) _afterRead(object);
}

bool TypeInfo::HasHooks() const {
    if (_beforeWrite || _afterRead) return true;
    for (const BaseLink& link : _bases)
        if (link.base->HasHooks()) return true;
    return false;
}

bool TypeInfo::HasOperation(std::string_view name) const {
    for (const OperationInfo& op : _operations)
        if (op.Name() == name) return true;
    for (const BaseLink& link : _bases)
        if (link.base->HasOperation(name)) return true;
    return false;
}

bool TypeInfo::Invoke(void* object, std::string_view name, std::span<const Argument> args,
                      std::string& error) const {
    // Overloads by argument count: the first whose parameters accept the arguments wins.
    std::string mismatch;
    for (const OperationInfo& op : _operations) {
        if (op.Name() != name) continue;
        if (op.Invoke(object, args, mismatch)) return true;
    }
    for (const BaseLink& link : _bases) {
        if (!link.base->HasOperation(name)) continue;
        if (link.base->Invoke(link.upcast(object), name, args, mismatch)) return true;
    }
    if (mismatch.empty())
        error = "'" + _name + "' has no operation '" + std::string(name) + "'";
    else
        error = "'" + _name + "." + std::string(name) + "' " + mismatch;
    return false;
}

// ---------------------------------------------------------------- creation and calls

namespace detail {

void* CreateUpcast(std::string_view fullName, const TypeInfo& base, bool baseDeletesDerived,
                   std::string& error) {
    const TypeInfo* type = TypeRegistry::Find(fullName);
    const std::string baseName = base.Registered() ? base.Name() : std::string("the wanted base");
    if (!type) {
        error = "unknown type '" + std::string(fullName) + "'";
        return nullptr;
    }
    if (!type->IsA(base)) {
        error = "type '" + type->Name() + "' is not a '" + baseName + "'";
        return nullptr;
    }
    if (!type->CanCreate()) {
        error = "type '" + type->Name() + "' cannot be created (abstract or without a default constructor)";
        return nullptr;
    }
    if (type != &base && !baseDeletesDerived) {
        error = "'" + baseName + "' has no virtual destructor, so it cannot own a '" + type->Name() + "'";
        return nullptr;
    }
    return type->Upcast(type->Create(), base);
}

void Report(std::string* error, const std::string& text) {
    if (error)
        *error = text;
    else
        Log::Error(text);
}

const char* ArgKindName(ArgKind kind) {
    switch (kind) {
    case ArgKind::Bool:
        return "bool";
    case ArgKind::Int:
        return "int";
    case ArgKind::Float:
        return "float";
    case ArgKind::String:
        return "text";
    case ArgKind::Object:
        return "object";
    case ArgKind::Enum:
        return "enumeration";
    }
    return "?";
}

const char* ArgumentName(const Argument& argument) {
    switch (argument.index()) {
    case 0:
        return "nothing";
    case 1:
        return "bool";
    case 2:
        return "int";
    case 3:
        return "float";
    case 4:
        return "text";
    default:
        return std::get<EngineObject*>(argument) ? "an object of another type" : "null";
    }
}

std::string ArgumentMismatch(std::size_t index, ArgKind wanted, const Argument& given) {
    return "argument " + std::to_string(index + 1) + " wants " + ArgKindName(wanted) + ", got " +
           ArgumentName(given);
}

std::string CountMismatch(std::size_t required, std::size_t count, std::size_t given) {
    const std::string wanted =
        required == count ? std::to_string(count) : std::to_string(required) + " to " + std::to_string(count);
    return "expects " + wanted + " argument(s), got " + std::to_string(given);
}

bool LoadEnum(const TypeInfo& type, std::int64_t min, std::int64_t max, const Argument& given,
              std::int64_t& value, std::string& why) {
    const std::string name = type.Registered() ? type.Name() : std::string("enumeration");
    const auto& named = type.Enumerators();
    std::string choices;
    for (const Enumerator& e : named)
        choices += (choices.empty() ? "" : ", ") + e.name + "=" + std::to_string(e.value);
    const std::string wants = "wants " + name + " (" +
                              (named.empty() ? std::to_string(min) + " to " + std::to_string(max) : choices) +
                              ")";
    if (const int* number = std::get_if<int>(&given)) {
        const bool fits =
            named.empty() ? *number >= min && *number <= max : type.FindEnumerator(*number) != nullptr;
        if (fits) return value = *number, true;
        why = wants + ", got " + std::to_string(*number);
        return false;
    }
    if (const std::string* text = std::get_if<std::string>(&given)) {
        if (const Enumerator* e = type.FindEnumerator(*text)) return value = e->value, true;
        why = wants + ", got '" + *text + "'";
        return false;
    }
    why = wants + ", got " + ArgumentName(given);
    return false;
}

} // namespace detail

Instance InstanceOf(EngineObject& object) {
    const TypeInfo* type = TypeRegistry::Find(std::type_index(typeid(object)));
    if (!type) return {};
    return {type, dynamic_cast<void*>(&object)};
}

bool InvokeOperation(EngineObject& target, std::string_view name, std::span<const Argument> args,
                     std::string& error) {
    Instance instance = InstanceOf(target);
    if (!instance.type) {
        error =
            "cannot call '" + std::string(name) + "': the type of '" + target.Name() + "' is not registered";
        return false;
    }
    return instance.type->Invoke(instance.object, name, args, error);
}

} // namespace engine::reflect
