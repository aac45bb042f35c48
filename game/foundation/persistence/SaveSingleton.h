#pragma once
// The scene-singleton pattern for singletons that also save their state: one T per scene,
// looked up on first use and cached until any T is destroyed.
//   class VolumeProfileManager : public Vantorel::Api::Utilities::SaveSingleton<VolumeProfileManager> { ...
//   };

#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/Wait.h"
#include "engine/core/World.h"
#include "game/foundation/framework/Singleton.h"
#include "game/foundation/persistence/SaveComponent.h"

#include <type_traits>
#include <vector>

namespace Vantorel::Api::Utilities {

template <class T> class SaveSingleton : public Shared::Components::SaveComponent {
public:
    // The instance, searched for (inactive objects included) when none is cached; nullptr when no
    // scene holds a T. Surplus components are destroyed with an error line.
    static T* Instance() {
        static_assert(std::is_base_of_v<SaveSingleton<T>, T>, "T derives from SaveSingleton<T>");
        return detail::SingletonCache<T>::Find();
    }
    // The instance, as Instance.
    static T* Get() { return Instance(); }
    // Completes with the instance once one exists, looking again every 100 ms of real time.
    static engine::Task<T*> GetAsync() { return detail::SingletonCache<T>::Wait(); }
    // Whether an instance is cached and not on its way out (no search).
    static bool IsInitialized() { return detail::SingletonCache<T>::Cached() != nullptr; }

    // Leaves the state registry, then forgets the cached instance; overrides must call it.
    void DestroyStep() override {
        Shared::Components::SaveComponent::DestroyStep();
        detail::SingletonCache<T>::instance = {};
    }

protected:
    SaveSingleton() = default;
};

} // namespace Vantorel::Api::Utilities
