#include "game/scene/EffectsManager.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "engine/text/Format.h"
#include "engine/toolkit/ManagerRegistry.h"
#include "game/scene/effects/glitch/GlitchEffect.h"
#include "game/scene/effects/heartbeat/HeartbeatEffect.h"
#include "game/scene/effects/shake/ShakeEffect.h"

namespace Managers {

ENGINE_REFLECT(EffectsManager, "Managers.EffectsManager", engine::toolkit::Manager) {}

EffectNotFoundError::EffectNotFoundError(std::string_view typeName)
    : std::out_of_range(engine::text::Format("No effect of type {0} is registered.", typeName)) {}

namespace {

// The first T on the manager's object or below it whose objects are switched on up to the
// manager. While the manager is being created its children are not yet marked active in the
// tree, so their own flags are what tells.
template <class T> T* FirstSwitchedOn(const engine::SceneObject& root) {
    for (T* candidate : root.FindAllInChildren<T>(true)) {
        const engine::SceneObject* object = &candidate->Owner();
        bool on = true;
        for (; object && object != &root; object = object->Parent())
            on = on && object->OwnActive();
        if (on && root.OwnActive()) return candidate;
    }
    return nullptr;
}

} // namespace

void EffectsManager::CreationStep() {
    const engine::SceneObject& self = Owner();
    if (auto* shake = FirstSwitchedOn<Effects::Shake::ShakeEffect>(self)) RegisterEffect(*shake);
    if (auto* heartbeat = FirstSwitchedOn<Effects::Heartbeat::HeartbeatEffect>(self))
        RegisterEffect(*heartbeat);
    if (auto* glitch = FirstSwitchedOn<Effects::Glitch::GlitchEffect>(self)) RegisterEffect(*glitch);
}

void EffectsManager::RegisterEffect(Effects::IEffect& effect) {
    auto* component = dynamic_cast<engine::Component*>(&effect);
    if (!component) return;
    _effects.try_emplace(std::type_index(typeid(effect)), engine::Ref<engine::Component>(component));
}

EffectsManager* EffectsManager::Find() {
    return engine::toolkit::Managers::Find<EffectsManager>();
}

} // namespace Managers
