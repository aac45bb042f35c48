#pragma once
// The manager registry: one manager per type, created before the first scene in the order the
// game declares, kept across scene loads and looked up by type. The engine knows no game
// managers; the game hands over the list at start-up.

#include "engine/core/Object.h"
#include "engine/toolkit/Manager.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class SceneObject;
class World;
} // namespace engine

namespace engine::toolkit {

// Where a manager comes from.
enum class ManagerSource {
    Template,   // the built-in template "Managers/<Type>"
    BareObject, // a new empty object carrying just the component
};

// One entry of the game's list: the manager's full type name and its source.
struct ManagerDeclaration {
    std::string typeName;
    ManagerSource source = ManagerSource::Template;
};

class ManagerRegistry {
public:
    // Instantiates the named template under the parent (nullptr: a root of the active scene)
    // and returns its root, or nullptr when it failed (the instantiator logs why).
    using TemplateInstantiator =
        std::function<SceneObject*(const std::string& templateName, SceneObject* parent)>;

    // Becomes the registry that Managers looks in; one at a time. Bare managers are made through
    // the type registry.
    ManagerRegistry(World& world, TemplateInstantiator instantiate);
    ~ManagerRegistry();
    ManagerRegistry(const ManagerRegistry&) = delete;
    ManagerRegistry& operator=(const ManagerRegistry&) = delete;

    // Creates the managers in the given order. Each one's creation and enable steps run while
    // it is made, and it is entered only afterwards, so it sees just the managers before it.
    // A manager that cannot be made is logged and skipped; the rest still come.
    void CreateManagers(const std::vector<ManagerDeclaration>& declarations);

    // The manager of that exact full type name, or nullptr.
    Manager* FindByTypeName(std::string_view typeName) const;
    // The first registered manager that is a T, or nullptr.
    template <class T> T* Find() const {
        for (const Ref<Manager>& entry : _entries)
            if (T* found = dynamic_cast<T*>(entry.Get())) return found;
        return nullptr;
    }
    // The registered managers in creation order (gone ones read as null).
    const std::vector<Ref<Manager>>& Entries() const { return _entries; }

    // The registry in use, or nullptr.
    static ManagerRegistry* Current();
    // "Managers/<Type>" for a full type name: the part after the last dot names the template.
    static std::string TemplateName(std::string_view typeName);
    // The last dot-separated part of a full type name; managers' objects carry it.
    static std::string ShortName(std::string_view typeName);

private:
    Manager* CreateOne(const ManagerDeclaration& declaration);
    Manager* FromTemplate(const std::string& typeName);
    Manager* AsBareObject(const std::string& typeName, const std::string& objectName);

    World* _world;
    TemplateInstantiator _instantiate;
    std::vector<Ref<Manager>> _entries;
};

// Look-up of managers by type in the current registry.
class Managers {
public:
    // The manager of type T, or nullptr without a word.
    template <class T> static T* Find() {
        ManagerRegistry* registry = ManagerRegistry::Current();
        return registry ? registry->Find<T>() : nullptr;
    }
    // The manager of type T; when there is none, writes the registry's error line naming the
    // type and returns nullptr.
    template <class T> static T* Get() {
        T* found = Find<T>();
        if (!found) ReportMissing(T::StaticTypeName());
        return found;
    }
    // Writes the error line for a manager type the registry does not hold.
    static void ReportMissing(std::string_view typeName);
};

} // namespace engine::toolkit
