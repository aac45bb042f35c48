/*
 * Builds the declared managers one after another and keeps handles to them for look-up by type.
 * CreateManagers takes each declaration through CreateOne, which picks a template or a bare
 * object, names the object and marks it to outlive scene loads; only then does the handle enter
 * the list. A failure comes back as null and the loop goes on. One global pointer names the
 * registry in use.
 */
#include "engine/toolkit/ManagerRegistry.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/reflect/Reflect.h"

#include <stdexcept>
#include <utility>

namespace engine::toolkit {

namespace {
ManagerRegistry* g_registry = nullptr;
} // namespace

ENGINE_REFLECT(Manager, "Engine.Toolkit.Manager", Component) {}

ManagerRegistry::ManagerRegistry(World& world, TemplateInstantiator instantiate)
    : _world(&world), _instantiate(std::move(instantiate)) {
    // Throwing here leaves g_registry on the first registry; the destructor does not run for an
    // object whose constructor threw.
    if (g_registry) throw std::logic_error("Only one manager registry may exist at a time.");
    g_registry = this;
}

ManagerRegistry::~ManagerRegistry() {
    if (g_registry == this) g_registry = nullptr;
}

ManagerRegistry* ManagerRegistry::Current() {
    return g_registry;
}

std::string ManagerRegistry::ShortName(std::string_view typeName) {
    // Without a dot the whole name is kept: "Game.Audio.Mixer" gives "Mixer", and "Mixer" stays as
    // it is.
    const auto dot = typeName.rfind('.');
    return std::string(dot == std::string_view::npos ? typeName : typeName.substr(dot + 1));
}

std::string ManagerRegistry::TemplateName(std::string_view typeName) {
    return "Managers/" + ShortName(typeName);
}

Manager* ManagerRegistry::FindByTypeName(std::string_view typeName) const {
    // A destroyed manager's handle reads as null and is passed over, so CreateManagers can make
    // its type again.
    for (const Ref<Manager>& entry : _entries)
        if (Manager* manager = entry.Get(); manager && manager->TypeName() == typeName) return manager;
    return nullptr;
}

void ManagerRegistry::CreateManagers(const std::vector<ManagerDeclaration>& declarations) {
    for (const ManagerDeclaration& declaration : declarations) {
        if (FindByTypeName(declaration.typeName)) {
            Log::Error("Manager " + declaration.typeName +
                       " is already registered; the second one is not created.");
            continue;
        }
        if (Manager* manager = CreateOne(declaration)) _entries.emplace_back(manager);
    }
}

Manager* ManagerRegistry::CreateOne(const ManagerDeclaration& declaration) {
    const std::string objectName = ShortName(declaration.typeName);
    Manager* manager = declaration.source == ManagerSource::Template
                           ? FromTemplate(declaration.typeName)
                           : AsBareObject(declaration.typeName, objectName);
    if (!manager) return nullptr;
    SceneObject& root = manager->Owner();
    root.SetName(objectName);
    _world->KeepAcrossSceneLoads(root);
    return manager;
}

Manager* ManagerRegistry::FromTemplate(const std::string& typeName) {
    const std::string templateName = TemplateName(typeName);
    // Calling an empty std::function would throw, so a missing instantiator is treated like a
    // failed instantiation.
    SceneObject* root = _instantiate ? _instantiate(templateName, nullptr) : nullptr;
    if (!root) {
        Log::Error("Manager " + typeName + " was not created: its template " + templateName +
                   " could not be instantiated.");
        return nullptr;
    }
    // Only the root's own components are searched, and both tests must pass: the exact type name
    // and the cast to Manager.
    for (auto& component : root->Components())
        if (component->TypeName() == typeName)
            if (auto* manager = dynamic_cast<Manager*>(component.get())) return manager;
    Log::Error("Manager " + typeName + " was not created: template " + templateName + " has no " + typeName +
                   " manager on its root object.",
               root);
    // The template's objects already exist by now, so a root without the manager is removed
    // instead of staying behind.
    _world->Destroy(*root);
    return nullptr;
}

Manager* ManagerRegistry::AsBareObject(const std::string& typeName, const std::string& objectName) {
    std::string error;
    std::unique_ptr<Manager> manager = reflect::CreateAs<Manager>(typeName, &error);
    if (!manager) {
        Log::Error("Manager " + typeName + " was not created: " + error + ".");
        return nullptr;
    }
    // Taken before the move empties the pointer; the object owns the component afterwards.
    Manager& created = *manager;
    // Attaching to an active object runs the creation and enable steps now.
    _world->CreateObject(objectName).AttachComponent(std::move(manager));
    return &created;
}

void Managers::ReportMissing(std::string_view typeName) {
    Log::Error("Manager " + std::string(typeName) + " is not registered.");
}

} // namespace engine::toolkit
