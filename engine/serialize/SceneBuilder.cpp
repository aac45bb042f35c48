/*
 * Turns a parsed scene or template document into inactive objects, fills in their component
 * fields, then switches them on. BuildNode walks the JSON recursively and sends a node to
 * BuildObject, or to BuildInstance, which parses another document and builds it in a nested Scope.
 * Along the way _pending collects the field reads and _placed the active flags. ReadPending runs
 * after the whole walk, when the ids are complete, so a reference may name an object that comes
 * later. Activate comes last, after an optional KeepOff.
 */
#include "engine/serialize/SceneBuilder.h"

#include "engine/serialize/ContentFiles.h"
#include "engine/serialize/JsonRead.h"

#include <algorithm>

namespace engine::serialize {

namespace {

// The outermost node has depth 0 and the check is "greater than", so 65 levels fit and the 66th
// fails. A template's root counts one level deeper than the node that instantiates it.
constexpr int MaxObjectDepth = 64;
// Limits how many instances may be open inside one another: with 8 names in _instantiating, the
// next is refused.
constexpr std::size_t MaxTemplateDepth = 8;

bool OneOf(const std::string& key, std::initializer_list<const char*> allowed) {
    return std::any_of(allowed.begin(), allowed.end(), [&](const char* a) { return key == a; });
}

// Null means the name is absent. A member whose value is JSON null still gives a pointer and so
// meets the callers' type checks. The pointer goes into the node itself and lives only as long as
// the document.
const Json* Member(const Json& node, const char* name) {
    auto it = node.find(name);
    return it == node.end() ? nullptr : &*it;
}

} // namespace

// An empty path is the document itself and prints as "/". The scope's context ends the line, so an
// error inside a template also tells which instance asked for it.
void SceneBuilder::Fail(const Scope& scope, const std::string& path, const std::string& message) const {
    throw LoadError(scope.file + ": " + (path.empty() ? std::string("/") : path) + ": " + message +
                    scope.context);
}

void SceneBuilder::BuildScene(const Json& document, const std::string& label) {
    // The reference stays valid while nested templates add scopes, because a deque does not move
    // its elements on emplace_back. Pending entries rely on the same when they keep a Scope
    // pointer.
    Scope& scope = _scopes.emplace_back();
    scope.file = label;
    if (!document.is_object()) Fail(scope, "", "a scene is an object with \"objects\"");
    for (auto it = document.begin(); it != document.end(); ++it)
        if (it.key() != "objects") Fail(scope, ChildPath("", it.key()), "unknown member '" + it.key() + "'");
    const Json* objects = Member(document, "objects");
    // A scene without "objects" is valid and empty, and nothing is pending for it.
    if (!objects) return;
    if (!objects->is_array()) Fail(scope, "/objects", "expected an array of objects");
    for (std::size_t i = 0; i < objects->size(); ++i)
        BuildNode((*objects)[i], nullptr, scope, ChildPath("/objects", i), 0);
    // The pending entries point into the document, so the caller must keep it alive up to here.
    ReadPending();
}

// Unlike an instance, this document is not noted in _instantiating. A template that contains
// itself is therefore caught one level later, when its nested copy asks for it again.
SceneObject& SceneBuilder::BuildTemplate(const Json& document, const std::string& label) {
    Scope& scope = _scopes.emplace_back();
    scope.file = label;
    SceneObject& root = BuildNode(document, nullptr, scope, "", 0);
    ReadPending();
    return root;
}

// Checks depth and kind for both sorts of node, so BuildObject and BuildInstance can walk the
// members, and BuildInstance can take "template" as present.
SceneObject& SceneBuilder::BuildNode(const Json& node, SceneObject* parent, Scope& scope,
                                     const std::string& path, int depth) {
    if (depth > MaxObjectDepth) Fail(scope, path, "objects are nested too deeply");
    if (!node.is_object()) Fail(scope, path, "expected an object");
    if (node.contains("template")) return BuildInstance(node, parent, scope, path, depth);
    return BuildObject(node, parent, scope, path, depth);
}

// Files an object under its id in one document's scope. An id has to be unique there only, so two
// instances of one template do not clash: each has a scope of its own. A template's root may have
// one id inside its document and another in the document that uses it.
void SceneBuilder::Register(Scope& scope, const Json& node, SceneObject& object, const std::string& path) {
    const Json* id = Member(node, "id");
    if (!id) return;
    if (!id->is_string() || id->get_ref<const std::string&>().empty())
        Fail(scope, ChildPath(path, "id"), "an id is a non-empty text");
    // emplace leaves an existing entry alone and reports false, which is how a duplicate shows.
    if (!scope.ids.emplace(id->get<std::string>(), &object).second)
        Fail(scope, ChildPath(path, "id"), "duplicate id '" + id->get<std::string>() + "'");
}

SceneObject& SceneBuilder::BuildObject(const Json& node, SceneObject* parent, Scope& scope,
                                       const std::string& path, int depth) {
    for (auto it = node.begin(); it != node.end(); ++it)
        if (!OneOf(it.key(), {"id", "name", "tag", "active", "static", "position", "rotation", "scale",
                              "components", "children"}))
            Fail(scope, ChildPath(path, it.key()), "unknown member '" + it.key() + "'");
    std::string name = "Object";
    // The id doubles as the name until ApplyObjectMembers finds a "name": {"id": "door"} gives an
    // object called door. An id of the wrong type is passed over here and reported by Register.
    if (const Json* id = Member(node, "id"); id && id->is_string()) name = id->get<std::string>();
    SceneObject& object = _world.CreateInactiveObject(name, parent);
    const std::size_t placed = _placed.size();
    // The entry goes in before those of the children. BuildInstance relies on this to find a
    // template's root in the list.
    _placed.push_back({&object, true, parent == nullptr});
    Register(scope, node, object, path);
    ApplyObjectMembers(node, object, placed, scope, path);

    if (const Json* components = Member(node, "components")) {
        const std::string list = ChildPath(path, "components");
        if (!components->is_array()) Fail(scope, list, "expected an array of components");
        for (std::size_t i = 0; i < components->size(); ++i)
            BuildComponent((*components)[i], object, scope, ChildPath(list, i));
    }
    if (const Json* children = Member(node, "children")) {
        const std::string list = ChildPath(path, "children");
        if (!children->is_array()) Fail(scope, list, "expected an array of objects");
        for (std::size_t i = 0; i < children->size(); ++i)
            BuildNode((*children)[i], &object, scope, ChildPath(list, i), depth + 1);
    }
    return object;
}

// Shared by plain objects and template instances. A member missing from the node changes nothing,
// so an instance keeps the name, tag, flags and pose of the template's root unless it states its
// own.
void SceneBuilder::ApplyObjectMembers(const Json& node, SceneObject& object, std::size_t placedIndex,
                                      Scope& scope, const std::string& path) {
    if (const Json* name = Member(node, "name")) {
        if (!name->is_string()) Fail(scope, ChildPath(path, "name"), "expected a text");
        object.SetName(name->get<std::string>());
    }
    if (const Json* tag = Member(node, "tag")) {
        if (!tag->is_string()) Fail(scope, ChildPath(path, "tag"), "expected a text");
        object.SetTag(tag->get<std::string>());
    }
    if (const Json* active = Member(node, "active")) {
        if (!active->is_boolean()) Fail(scope, ChildPath(path, "active"), "expected a bool");
        // Only noted for Activate: switching the object on here would run creation steps before
        // the fields are read.
        _placed[placedIndex].active = active->get<bool>();
    }
    if (const Json* isStatic = Member(node, "static")) {
        if (!isStatic->is_boolean()) Fail(scope, ChildPath(path, "static"), "expected a bool");
        object.SetStatic(isStatic->get<bool>());
    }
    ReadOptions strict;
    strict.strict = true;
    try {
        Transform& t = object.GetTransform();
        if (const Json* position = Member(node, "position")) {
            // Starts from the present value, so a part that ReadValue does not write keeps it.
            Vector3 v = t.LocalPosition();
            ReadValue(*position, reflect::ShapeOf<Vector3>(), &v, strict, ChildPath(path, "position"));
            t.SetLocalPosition(v);
        }
        if (const Json* rotation = Member(node, "rotation")) {
            Quaternion q = t.LocalRotation();
            ReadValue(*rotation, reflect::ShapeOf<Quaternion>(), &q, strict, ChildPath(path, "rotation"));
            t.SetLocalRotation(q);
        }
        if (const Json* scale = Member(node, "scale")) {
            Vector3 v = t.LocalScale();
            ReadValue(*scale, reflect::ShapeOf<Vector3>(), &v, strict, ChildPath(path, "scale"));
            t.SetLocalScale(v);
        }
    } catch (const ReadError& e) {
        // The read error knows the JSON path but not the file, which Fail adds from the scope.
        Fail(scope, e.Path(), e.Message());
    }
}

// Creates and attaches one component but reads only its enabled flag; its fields wait in _pending.
// If CreateAs gives nothing, its own text becomes the error.
void SceneBuilder::BuildComponent(const Json& node, SceneObject& object, const Scope& scope,
                                  const std::string& path) {
    if (!node.is_object()) Fail(scope, path, "expected a component object");
    const Json* type = Member(node, "$type");
    if (!type || !type->is_string()) Fail(scope, path, "a component needs \"$type\"");
    std::string error;
    auto component = reflect::CreateAs<Component>(TypeNameOf(type->get_ref<const std::string&>()), &error);
    if (!component) Fail(scope, path, error);
    if (const Json* enabled = Member(node, "enabled")) {
        if (!enabled->is_boolean()) Fail(scope, ChildPath(path, "enabled"), "expected a bool");
        // Only the flag changes: the component is not created yet.
        component->SetEnabled(enabled->get<bool>());
    }
    Component& attached = object.AttachComponent(std::move(component));
    _pending.push_back({&node, reflect::InstanceOf(attached), &scope, path, false});
}

// Builds the template below `parent` in a fresh scope, then lets the node's own members and
// overrides change the result. "children" and "components" are not accepted here.
SceneObject& SceneBuilder::BuildInstance(const Json& node, SceneObject* parent, Scope& scope,
                                         const std::string& path, int depth) {
    for (auto it = node.begin(); it != node.end(); ++it)
        if (!OneOf(it.key(), {"template", "id", "name", "tag", "active", "static", "position", "rotation",
                              "scale", "overrides"}))
            Fail(scope, ChildPath(path, it.key()), "unknown member '" + it.key() + "'");
    const Json& address = node["template"];
    const std::string addressPath = ChildPath(path, "template");
    if (!address.is_string() || address.get_ref<const std::string&>().empty())
        Fail(scope, addressPath, "a template address is a non-empty text");
    const std::string name = address.get<std::string>();
    // _instantiating holds the addresses of the templates being built around this node, and
    // meeting one again would never end. The same template twice side by side is fine, because its
    // name is taken off when the first is done.
    if (std::find(_instantiating.begin(), _instantiating.end(), name) != _instantiating.end())
        Fail(scope, addressPath, "template '" + name + "' contains itself");
    if (_instantiating.size() >= MaxTemplateDepth)
        Fail(scope, addressPath, "templates are nested too deeply");

    std::string text, label, error;
    if (!_templates || !_templates(name, text, label, error))
        Fail(scope, addressPath,
             "cannot read template '" + name + "': " + (error.empty() ? "no template reader" : error));
    Scope& inner = _scopes.emplace_back();
    inner.file = label;
    // Contexts add up from the inside out. An error in b.json, used at /children/0 of a.json, ends
    // with "(in the template instance at a.json: /children/0)", followed by a.json's own context
    // if that is nested too.
    inner.context = " (in the template instance at " + scope.file + ": " + path + ")" + scope.context;
    // Kept in the builder, since pending entries point into this document after the call has
    // returned. The deque keeps its address when more templates are parsed.
    Json& document = _documents.emplace_back();
    if (!ParseContent(text, document, error)) Fail(inner, "", error);

    _instantiating.push_back(name);
    // The next entry of _placed will be the template's root: with 5 entries now, it gets index 5.
    // This also holds when that root is itself an instance, as no entry is added before the
    // innermost object is created.
    const std::size_t mark = _placed.size();
    SceneObject& root = BuildNode(document, parent, inner, "", depth + 1);
    _instantiating.pop_back();

    // The outer scope is meant here: the instance's id belongs to the document that holds the
    // node.
    Register(scope, node, root, path);
    ApplyObjectMembers(node, root, mark, scope, path);
    if (const Json* overrides = Member(node, "overrides")) {
        const std::string list = ChildPath(path, "overrides");
        if (!overrides->is_array()) Fail(scope, list, "expected an array of overrides");
        for (std::size_t i = 0; i < overrides->size(); ++i)
            AddOverride((*overrides)[i], root, scope, ChildPath(list, i));
    }
    return root;
}

// Finds the component an override is meant for and queues its fields. The entry lands behind the
// template's own entries in _pending, which is read in order, so the override is written last and
// wins; an outer override beats an inner one the same way. The scope is that of the overriding
// document, so a "$ref" in an override uses its ids, not the template's.
void SceneBuilder::AddOverride(const Json& node, SceneObject& root, const Scope& scope,
                               const std::string& path) {
    if (!node.is_object()) Fail(scope, path, "expected an override object");
    SceneObject* target = &root;
    if (const Json* objectPath = Member(node, "path")) {
        if (!objectPath->is_string()) Fail(scope, ChildPath(path, "path"), "expected a text");
        const std::string& names = objectPath->get_ref<const std::string&>();
        std::size_t start = 0;
        // For "Wheel/Hub", end is 5 and "Wheel" is looked up; start becomes 6, find gives npos,
        // which min cuts to 9, and "Hub" follows. Start is then 10 and the loop ends. An empty
        // path leaves the root as target, and a missing child stops the walk with null.
        while (target && start < names.size()) {
            const std::size_t end = std::min(names.find('/', start), names.size());
            target = target->FindChild(std::string_view(names).substr(start, end - start));
            start = end + 1;
        }
        if (!target) Fail(scope, ChildPath(path, "path"), "no object '" + names + "' in the template");
    }
    const Json* type = Member(node, "$type");
    if (!type || !type->is_string()) Fail(scope, path, "an override needs the component's \"$type\"");
    const std::string typeName(TypeNameOf(type->get_ref<const std::string&>()));
    const reflect::TypeInfo* wanted = reflect::TypeRegistry::Find(typeName);
    if (!wanted) Fail(scope, ChildPath(path, "$type"), "unknown type '" + typeName + "'");
    for (const auto& component : target->Components()) {
        reflect::Instance instance = reflect::InstanceOf(*component);
        // A base type matches too, and the first match in component order gets the override, even
        // if later ones would fit.
        if (instance.type && instance.type->IsA(*wanted)) {
            _pending.push_back({&node, instance, &scope, path, true});
            return;
        }
    }
    Fail(scope, ChildPath(path, "$type"),
         "object '" + target->Name() + "' has no component '" + typeName + "'");
}

void SceneBuilder::ReadPending() {
    for (std::size_t i = 0; i < _pending.size(); ++i) {
        const Pending& p = _pending[i];
        ReadOptions options;
        options.strict = true;
        options.resolveAssets = true;
        // The lambda keeps a reference into _pending, which stays valid because nothing is added
        // to the vector during this loop.
        options.resolveRef = [this, &p](const Json& ref, const reflect::ValueType& type, void* field,
                                        const std::string& path) {
            ResolveRef(ref, type, field, *p.scope, path);
        };
        try {
            // The names at the end of each call were used when the entry was queued: an override
            // spends "path" on finding its target, a component spends "enabled" on its flag.
            if (p.isOverride)
                ReadFields(*p.json, *p.target.type, p.target.object, options, p.path, {"path", "$type"});
            else
                ReadFields(*p.json, *p.target.type, p.target.object, options, p.path, {"$type", "enabled"});
        } catch (const ReadError& e) {
            // The entry's own scope makes the error name the file that the value came from.
            Fail(*p.scope, e.Path(), e.Message());
        }
    }
    _pending.clear();
}

// Writes what a "$ref" names into a reference field. The id is looked up in one scope, so a
// document cannot name the ids inside a template it instantiates, nor the reverse. Errors are
// ReadError because this runs inside ReadFields; ReadPending turns them into LoadError.
void SceneBuilder::ResolveRef(const Json& ref, const reflect::ValueType& type, void* field,
                              const Scope& scope, const std::string& path) const {
    for (auto it = ref.begin(); it != ref.end(); ++it)
        if (it.key() != "$ref" && it.key() != "component")
            throw ReadError(ChildPath(path, it.key()), "unknown member '" + it.key() + "' in a reference");
    // `ref` is const, so the lookup cannot add the member: the caller has to pass an object that
    // has "$ref".
    const Json& id = ref["$ref"];
    if (!id.is_string()) throw ReadError(path, "\"$ref\" names an object id");
    auto found = scope.ids.find(id.get<std::string>());
    if (found == scope.ids.end()) throw ReadError(path, "unknown reference '" + id.get<std::string>() + "'");
    SceneObject& object = *found->second;
    const Json* component = Member(ref, "component");
    if (component && !component->is_string())
        throw ReadError(ChildPath(path, "component"), "expected a type name");

    if (type.Kind() == reflect::ValueKind::ObjectRef) {
        if (component) throw ReadError(path, "a reference to an object takes no \"component\"");
        type.ref.set(field, &object);
        return;
    }
    const std::string fieldType = type.TypeName();
    if (!component) {
        // Without a named type the field decides: set returns false for a component that does not
        // fit, and the first one accepted stays.
        for (const auto& c : object.Components())
            if (type.ref.set(field, c.get())) return;
        throw ReadError(path, "object '" + id.get<std::string>() + "' has no component that is a '" +
                                  fieldType + "'");
    }
    const std::string typeName(TypeNameOf(component->get_ref<const std::string&>()));
    const reflect::TypeInfo* wanted = reflect::TypeRegistry::Find(typeName);
    if (!wanted) throw ReadError(ChildPath(path, "component"), "unknown type '" + typeName + "'");
    // With a named type, the first component of that type settles it. If it does not fit the
    // field, the read fails and later components are not tried.
    for (const auto& c : object.Components()) {
        reflect::Instance instance = reflect::InstanceOf(*c);
        if (!instance.type || !instance.type->IsA(*wanted)) continue;
        if (!type.ref.set(field, c.get()))
            throw ReadError(path,
                            "component '" + typeName + "' does not fit a reference to '" + fieldType + "'");
        return;
    }
    throw ReadError(path, "object '" + id.get<std::string>() + "' has no component '" + typeName + "'");
}

// Overwrites the noted flag only, so it has to run after the build and before Activate, which uses
// up the list. An object this builder did not place is ignored.
void SceneBuilder::KeepOff(SceneObject& object) {
    for (Placed& p : _placed)
        if (p.object == &object) p.active = false;
}

void SceneBuilder::Activate() {
    // Children first while their build root is still off, so that switching the roots on runs
    // the creation steps once, in hierarchy order.
    for (const Placed& p : _placed)
        if (!p.root) p.object->SetActive(p.active);
    // `root` records how the object was created, so a template root that has since been moved
    // under a parent is still switched after its descendants.
    for (const Placed& p : _placed)
        if (p.root) p.object->SetActive(p.active);
    _placed.clear();
}

} // namespace engine::serialize
