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
    static T* Instance();
    // The instance, as Instance.
    static T* Get() { return Instance(); }
    // Completes with the instance once one exists, looking again every 100 ms of real time.
    static engine::Task<T*> GetAsync();
    // Whether an instance is cached and not on its way out (no search).
    static bool IsInitialized();

    // Leaves the state registry, then forgets the cached instance; overrides must call it.
    void DestroyStep() override;

protected:
    SaveSingleton() = default;

private:
    static T* Cached();

    static inline engine::HandleId _instance{};
};

// ---- template definitions ----

template <class T> T* SaveSingleton<T>::Cached() {
    auto* cached = dynamic_cast<T*>(engine::ResolveHandle(_instance));
    return cached && !detail::IsLeaving(*cached) ? cached : nullptr;
}

template <class T> T* SaveSingleton<T>::Instance() {
    static_assert(std::is_base_of_v<SaveSingleton<T>, T>, "T derives from SaveSingleton<T>");
    if (T* cached = Cached()) return cached;
    _instance = {};
    engine::World* world = engine::World::CurrentOrNull();
    if (!world) return nullptr;
    // As for Singleton: a component already waiting for destruction is neither the instance
    // nor a surplus one.
    std::vector<T*> found = world->template FindAll<T>(true);
    std::erase_if(found, [](T* candidate) { return detail::IsLeaving(*candidate); });
    if (found.empty()) return nullptr;
    T* first = found.front();
    _instance = first->Id();
    if (found.size() > 1) {
        detail::ReportSurplusSingletons(first);
        for (std::size_t i = 1; i < found.size(); ++i)
            world->Destroy(*found[i]);
    }
    return first;
}

template <class T> engine::Task<T*> SaveSingleton<T>::GetAsync() {
    T* instance = Instance();
    while (!instance) {
        co_await engine::Delay(100);
        instance = Instance();
    }
    co_return instance;
}

template <class T> bool SaveSingleton<T>::IsInitialized() {
    return Cached() != nullptr;
}

template <class T> void SaveSingleton<T>::DestroyStep() {
    Shared::Components::SaveComponent::DestroyStep();
    _instance = {};
}

} // namespace Vantorel::Api::Utilities
