/*
 * Copies a scene object with its components and children, in two passes of one Cloner. The first
 * builds inactive copies and records which copy stands for which original, which component fields
 * are still to be filled, and the active flag of each object. The second fills those fields and
 * uses the map to turn references within the subtree to the copies. Only then is the root placed
 * and the copy switched on.
 */
#include "engine/serialize/ObjectCloner.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/reflect/Reflect.h"

#include <unordered_map>
#include <vector>

namespace engine::serialize {

using reflect::TypeInfo;
using reflect::ValueKind;
using reflect::ValueType;

namespace {

class Cloner {
public:
    explicit Cloner(World& world) : _world(world) {}

    SceneObject& CopyTree(const SceneObject& original, SceneObject* parent) {
        SceneObject& copy = _world.CreateInactiveObject(original.Name(), parent);
        copy.SetTag(original.Tag());
        copy.SetStatic(original.IsStatic());
        // Local values are copied, so each child keeps its offset from its copied parent.
        Transform& to = copy.GetTransform();
        const Transform& from = original.GetTransform();
        to.SetLocalPosition(from.LocalPosition());
        to.SetLocalRotation(from.LocalRotation());
        to.SetLocalScale(from.LocalScale());
        _mapped.emplace(&original, &copy);
        // Only recorded here: the object stays inactive until Activate, after its fields are
        // filled.
        _placed.push_back({&copy, original.OwnActive()});
        for (const auto& component : original.Components())
            CopyComponent(*component, copy);
        for (const auto& child : original.Children())
            CopyTree(*child, &copy);
        return copy;
    }

    // Second pass, once every copy exists, so references anywhere in the subtree can be remapped.
    void CopyFields() {
        for (const Pending& p : _pending)
            CopyRecord(*p.type, p.target, p.source);
    }

    // Children take their own flags while the root is still off, so switching the root on runs the
    // creation steps once, in hierarchy order.
    void Activate(SceneObject& root, bool active) {
        // The root's recorded flag is not used; the caller's `active` decides for it.
        for (const Placed& p : _placed)
            if (p.object != &root) p.object->SetActive(p.active);
        root.SetActive(active);
    }

private:
    // `target` and `source` address the whole concrete objects, not their Component bases, since
    // CopyRecord works from the concrete type.
    struct Pending {
        const TypeInfo* type;
        void* target;
        const void* source;
    };
    struct Placed {
        SceneObject* object;
        bool active;
    };

    void CopyComponent(Component& original, SceneObject& copy) {
        const reflect::Instance instance = reflect::InstanceOf(original);
        // A skipped component never enters the map, so a copied reference to it still points at
        // the original.
        if (!instance.type || !instance.type->CanCreate()) {
            Log::Warning("Cannot copy a " + original.TypeName() + " of '" + original.Name() +
                             "': its type is not registered as creatable",
                         &original);
            return;
        }
        void* made = instance.type->Create();
        // The Component base may lie at another address than the concrete object, so Upcast finds
        // it before the unique_ptr takes ownership.
        auto* component = static_cast<Component*>(instance.type->Upcast(made, reflect::TypeOf<Component>()));
        component->SetEnabled(original.Enabled());
        Component& attached = copy.AttachComponent(std::unique_ptr<Component>(component));
        _mapped.emplace(&original, &attached);
        _pending.push_back({instance.type, made, instance.object});
    }

    void CopyRecord(const TypeInfo& type, void* target, const void* source) {
        // A type with an assign function is copied whole, and nothing inside it passes through the
        // remapping in CopyValue.
        if (const auto assign = type.Assign()) {
            assign(target, source);
            return;
        }
        void* from = const_cast<void*>(source); // only read
        for (const reflect::BaseLink& link : type.Bases())
            CopyRecord(*link.base, link.upcast(target), link.upcast(from));
        for (const reflect::FieldInfo& field : type.Fields())
            CopyValue(field.Type(), field.Address(target), field.Address(from));
    }

    void CopyValue(const ValueType& type, void* target, const void* source) {
        if (type.assign) {
            type.assign(target, source);
            return;
        }
        switch (type.Kind()) {
        case ValueKind::List: {
            const std::size_t count = type.list.size(source);
            // Resized first, so that each source index has an element to copy into.
            type.list.resize(target, count);
            void* from = const_cast<void*>(source); // only read
            for (std::size_t i = 0; i < count; ++i) {
                if (void* element = type.list.at(target, i))
                    CopyValue(type.Element(), element, type.list.at(from, i));
                else
                    type.list.setBit(target, i, type.list.getBit(source, i));
            }
            return;
        }
        case ValueKind::Record:
            CopyRecord(type.Record(), target, source);
            return;
        case ValueKind::Owned:
            CopyOwned(type, target, source);
            return;
        case ValueKind::ObjectRef:
        case ValueKind::ComponentRef: {
            EngineObject* referenced = type.ref.get(source);
            const auto found = _mapped.find(referenced);
            // A reference to a copied child becomes that child's copy; one to an object outside
            // the subtree is not found and stays shared. Null is never a key, so it stays null.
            type.ref.set(target, found == _mapped.end() ? referenced : found->second);
            return;
        }
        default:
            return; // every other kind is copied whole above
        }
    }

    void CopyOwned(const ValueType& type, void* target, const void* source) {
        const void* held = type.owned.mostDerived(source);
        if (!held) {
            // The new target may already hold a record of its own, so the null has to be written
            // explicitly.
            type.owned.reset(target, nullptr);
            return;
        }
        const TypeInfo* concrete = reflect::TypeRegistry::Find(type.owned.dynamicType(source));
        if (!concrete || !concrete->CanCreate()) {
            Log::Warning("Cannot copy an owned record of an unregistered type; the copy holds none");
            type.owned.reset(target, nullptr);
            return;
        }
        void* made = concrete->Create();
        // The field owns the new record from here on. It takes a pointer to its declared type,
        // while the copy below goes on with `made` and the concrete type, so derived fields are
        // included.
        type.owned.reset(target, concrete->Upcast(made, type.Record()));
        CopyRecord(*concrete, made, held);
    }

    World& _world;
    std::unordered_map<const EngineObject*, EngineObject*> _mapped;
    std::vector<Pending> _pending;
    std::vector<Placed> _placed;
};

} // namespace

namespace detail {

// Without a position or rotation the root keeps the original's local values, now taken relative to
// its new parent.
void Place(SceneObject& root, const Placement& placement) {
    Transform& t = root.GetTransform();
    if (placement.position) t.SetPosition(*placement.position);
    if (placement.rotation) t.SetRotation(*placement.rotation);
}

} // namespace detail

SceneObject& CloneObject(SceneObject& original, const Placement& placement) {
    Cloner cloner(original.GetWorld());
    SceneObject& root = cloner.CopyTree(original, placement.parent);
    // Filled before anything is switched on, so the creation steps find the copied values and the
    // final placement.
    cloner.CopyFields();
    detail::Place(root, placement);
    cloner.Activate(root, placement.active);
    return root;
}

} // namespace engine::serialize
