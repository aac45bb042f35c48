#include "game/scene/level/PoolManager.h"

#include "engine/reflect/Reflect.h"
#include "engine/serialize/ObjectCloner.h"

#include <string>

namespace Objects {

ENGINE_REFLECT(PoolManager::InstanceType, "Objects.PoolManager.InstanceType") {
    type.Enumerator("Deformer", PoolManager::InstanceType::Deformer);
    type.Enumerator("Splash", PoolManager::InstanceType::Splash);
    type.Enumerator("Bolt", PoolManager::InstanceType::Bolt);
}

ENGINE_REFLECT(PoolManager, "Objects.PoolManager", engine::Component) {
    type.Field("disableFill", &PoolManager::disableFill);
    type.Field("maxCount", &PoolManager::maxCount);
    type.Field("type", &PoolManager::type);
    type.Field("templateComponent", &PoolManager::templateComponent);
}

std::map<PoolManager::InstanceType, engine::Ref<PoolManager>>& PoolManager::Instances() {
    static std::map<InstanceType, engine::Ref<PoolManager>> instances;
    return instances;
}

const char* PoolManager::KindName(InstanceType kind) {
    switch (kind) {
    case InstanceType::Deformer:
        return "Deformer";
    case InstanceType::Splash:
        return "Splash";
    case InstanceType::Bolt:
        return "Bolt";
    }
    return "Unknown";
}

void PoolManager::CreationStep() {
    auto& registered = Instances()[type];
    if (!registered) registered = this;
}

void PoolManager::DestroyStep() {
    // A second pool of the same kind never registered, so its end must not unregister the first.
    auto found = Instances().find(type);
    if (found != Instances().end() && found->second.Get() == this) Instances().erase(found);
}

void PoolManager::FirstFrameStep() {
    for (const auto& child : Owner().Children()) {
        if (child->Name() == Owner().Name() || child->Components().empty()) continue;
        _components.emplace_back(child->Components().front().get());
    }
    if (disableFill || !templateComponent) return;
    engine::Component& original = *templateComponent;
    for (int made = 0; maxCount - static_cast<float>(_components.size()) > static_cast<float>(made); ++made) {
        engine::SceneObject& copy = engine::serialize::CloneObject(
            original.Owner(), engine::serialize::Placement().Under(&Owner()).Inactive());
        copy.SetName(std::string(KindName(type)) + "_" + std::to_string(made));
        for (const auto& component : copy.Components())
            if (component->TypeName() == original.TypeName()) {
                _components.emplace_back(component.get());
                break;
            }
    }
}

} // namespace Objects
