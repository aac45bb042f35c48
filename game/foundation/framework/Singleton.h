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

// The look-up shared by every singleton base: one cached instance per T.
template <class T> struct SingletonCache {
    // The cached instance while it lives and is not on its way out.
    static T* Cached() {
        auto* cached = dynamic_cast<T*>(engine::ResolveHandle(instance));
        return cached && !IsLeaving(*cached) ? cached : nullptr;
    }
    // The cached instance, or the first T found (inactive objects included); surplus ones are
    // destroyed with an error line.
    static T* Find() {
        if (T* cached = Cached()) return cached;
        instance = {};
        engine::World* world = engine::World::CurrentOrNull();
        if (!world) return nullptr;
        // Destruction waits for the frame's end; a component already on its way out is neither
        // the instance nor a surplus one.
        std::vector<T*> found = world->template FindAll<T>(true);
        std::erase_if(found, [](T* candidate) { return IsLeaving(*candidate); });
        if (found.empty()) return nullptr;
        T* first = found.front();
        instance = first->Id();
        if (found.size() > 1) {
            ReportSurplusSingletons(first);
            for (std::size_t i = 1; i < found.size(); ++i)
                world->Destroy(*found[i]);
        }
        return first;
    }
    // Completes with the instance once one exists, looking again every 100 ms of real time.
    static engine::Task<T*> Wait() {
        T* found = Find();
        while (!found) {
            co_await engine::Delay(100);
            found = Find();
        }
        co_return found;
    }

    static inline engine::HandleId instance{};
};
} // namespace detail

template <class T> class Singleton : public engine::Component {
public:
    // The instance, searched for (inactive objects included) when none is cached; nullptr when no
    // scene holds a T. Surplus instances are destroyed with an error line.
    static T* Get() {
        static_assert(std::is_base_of_v<Singleton<T>, T>, "T derives from Singleton<T>");
        return detail::SingletonCache<T>::Find();
    }
    // Completes with the instance once one exists, looking again every 100 ms of real time.
    static engine::Task<T*> GetAsync() { return detail::SingletonCache<T>::Wait(); }
    // Whether an instance is cached and not on its way out.
    static bool IsInitialized() { return detail::SingletonCache<T>::Cached() != nullptr; }

    // Forgets the cached instance; overrides must call it.
    void DestroyStep() override { detail::SingletonCache<T>::instance = {}; }

protected:
    Singleton() = default;
};

} // namespace Vantorel::Api::Utilities
