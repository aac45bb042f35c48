#pragma once
// Builds the objects of one scene or template document into the world (used by SceneLoader;
// see SceneLoader.h for the file format). Everything is built inactive in two passes: first
// every object and component, then every field, so references can point anywhere in the
// document. Activate() then switches the objects on, which runs their creation steps in
// hierarchy order. On a failure the caller removes what was built (never activated, so no
// step has run).

#include "engine/core/World.h"
#include "engine/reflect/Reflect.h"
#include "engine/serialize/Json.h"

#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine::serialize {

// A failed load; what() is the whole line: "file: /json/path: reason".
class LoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads a template by address: its text and the name error lines use for it.
using TemplateReader =
    std::function<bool(std::string_view address, std::string& text, std::string& label, std::string& error)>;

class SceneBuilder {
public:
    SceneBuilder(World& world, TemplateReader templates) : _world(world), _templates(std::move(templates)) {}

    // Builds a scene document ({"objects": [...]}) as roots of the active scene. Throws LoadError.
    void BuildScene(const Json& document, const std::string& label);
    // Builds a template document (one object) as a root of the active scene and returns it.
    // Throws LoadError.
    SceneObject& BuildTemplate(const Json& document, const std::string& label);
    // Keeps a built object switched off whatever its content says (an instance asked for inactive).
    void KeepOff(SceneObject& object);
    // Switches on every built object whose content says it is active, parents first.
    void Activate();

private:
    struct Scope {
        std::unordered_map<std::string, SceneObject*> ids;
        std::string file;
        std::string context; // " (in the template instance at file: path)" for nested documents
    };
    struct Pending {
        const Json* json;
        reflect::Instance target;
        const Scope* scope;
        std::string path;
        bool isOverride;
    };
    struct Placed {
        SceneObject* object;
        bool active;
        bool root; // created without a parent: the whole build hangs below these
    };

    [[noreturn]] void Fail(const Scope& scope, const std::string& path, const std::string& message) const;
    SceneObject& BuildNode(const Json& node, SceneObject* parent, Scope& scope, const std::string& path,
                           int depth);
    SceneObject& BuildObject(const Json& node, SceneObject* parent, Scope& scope, const std::string& path,
                             int depth);
    SceneObject& BuildInstance(const Json& node, SceneObject* parent, Scope& scope, const std::string& path,
                               int depth);
    void ApplyObjectMembers(const Json& node, SceneObject& object, std::size_t placedIndex, Scope& scope,
                            const std::string& path);
    void BuildComponent(const Json& node, SceneObject& object, const Scope& scope, const std::string& path);
    void AddOverride(const Json& node, SceneObject& root, const Scope& scope, const std::string& path);
    void Register(Scope& scope, const Json& node, SceneObject& object, const std::string& path);
    void ReadPending();
    void ResolveRef(const Json& ref, const reflect::ValueType& type, void* field, const Scope& scope,
                    const std::string& path) const;

    World& _world;
    TemplateReader _templates;
    std::deque<Scope> _scopes;
    std::deque<Json> _documents; // parsed templates, alive until the fields are read
    std::vector<std::string> _instantiating;
    std::vector<Pending> _pending;
    std::vector<Placed> _placed;
};

} // namespace engine::serialize
