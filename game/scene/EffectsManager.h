#pragma once
// Registry manager of the camera and screen effects. It lives for the whole process (made from
// its template before the first scene); its effects are its children and register once, in its
// creation step. Level logic reaches them only through this registry. Main thread only.

#include "engine/core/Object.h"
#include "engine/toolkit/Manager.h"
#include "game/scene/effects/IEffect.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>

namespace Managers {

// GetEffect's failure for a type that was never registered.
class EffectNotFoundError : public std::out_of_range {
public:
    explicit EffectNotFoundError(std::string_view typeName);
};

class EffectsManager : public engine::toolkit::Manager {
    ENGINE_TYPE_NAME("Managers.EffectsManager")
public:
    // Registers the first active shake, heartbeat and glitch effect on this object or below.
    void CreationStep() override;

    // Adds the effect under its exact type; a type already present keeps its first effect.
    void RegisterEffect(Effects::IEffect& effect);

    // Runs the request on the effect of type T, if one is registered; otherwise does nothing.
    template <class T> void ExecuteEffect(std::shared_ptr<Effects::IEffectSettings> settings, bool force) {
        if (T* effect = Lookup<T>()) effect->Execute(std::move(settings), force);
    }
    // The registered effect of type T; throws EffectNotFoundError when there is none.
    template <class T> T& GetEffect() {
        if (T* effect = Lookup<T>()) return *effect;
        throw EffectNotFoundError(T::StaticTypeName());
    }

    // The process's effects manager, or null when the registry has none (no word logged).
    static EffectsManager* Find();
    // The process's effects manager; throws EffectNotFoundError naming T when there is none.
    template <class T> static T& Effect() {
        EffectsManager* manager = Find();
        if (!manager) throw EffectNotFoundError(T::StaticTypeName());
        return manager->GetEffect<T>();
    }

private:
    template <class T> T* Lookup() const {
        const auto found = _effects.find(std::type_index(typeid(T)));
        if (found == _effects.end()) return nullptr;
        return dynamic_cast<T*>(found->second.Get());
    }

    // Weak handles: the effects are components of this manager's objects.
    std::map<std::type_index, engine::Ref<engine::Component>> _effects;
};

} // namespace Managers
