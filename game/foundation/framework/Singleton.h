#pragma once
// Base of the scene singletons (GameController, PathController, GlobalUpdate, ...): one
// component of T per scene, looked up on first use and cached until any T is destroyed.
//   class PathController : public Vantorel::Api::Utilities::Singleton<PathController> { ... };

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/Wait.h"
#include "engine/core/World.h"

#include <type_traits>
#include <vector>

namespace Vantorel::Api::Utilities {

namespace detail {
// Writes the error line about a scene holding more than one singleton of a type.
void ReportSurplusSingletons(const engine::EngineObject* survivor);
// True when the component or an object above it is already waiting for destruction.
bool IsLeaving(const engine::Component& component);
} // namespace detail

template <class T> class Singleton : public engine::Component {
public:
    // The instance, searched for (inactive objects included) when none is cached; nullptr when no
    // scene holds a T. Surplus instances are destroyed with an error line.
    static T* Get();
    // Completes with the instance once one exists, looking again every 100 ms of real time.
    static engine::Task<T*> GetAsync();
    // Whether an instance is cached and not on its way out.
    static bool IsInitialized();

    // Forgets the cached instance; overrides must call it.
    void DestroyStep() override;

protected:
    Singleton() = default;

private:
    static T* Cached();

    static inline engine::HandleId _instance{};
};

// ---- template definitions ----

template <class T> T* Singleton<T>::Cached() {
    auto* cached = dynamic_cast<T*>(engine::ResolveHandle(_instance));
    return cached && !detail::IsLeaving(*cached) ? cached : nullptr;
}

template <class T> T* Singleton<T>::Get() {
    static_assert(std::is_base_of_v<Singleton<T>, T>, "T derives from Singleton<T>");
    if (T* cached = Cached()) return cached;
    _instance = {};
    engine::World* world = engine::World::CurrentOrNull();
    if (!world) return nullptr;
    // Destruction waits for the frame's end; a component already on its way out is neither the
    // instance nor a surplus one.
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

template <class T> engine::Task<T*> Singleton<T>::GetAsync() {
    T* instance = Get();
    while (!instance) {
        co_await engine::Delay(100);
        instance = Get();
    }
    co_return instance;
}

template <class T> bool Singleton<T>::IsInitialized() {
    return Cached() != nullptr;
}

template <class T> void Singleton<T>::DestroyStep() {
    _instance = {};
}

} // namespace Vantorel::Api::Utilities
