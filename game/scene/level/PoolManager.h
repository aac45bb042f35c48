#pragma once
// A per-kind pool of switched-off copies of a template (deformers, splashes, bolts): the first
// pool of each kind registers itself where any code can find it, fills itself before its first
// frame and hands out copies that are not in use. Placed by the scene; main thread only.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

#include <map>
#include <vector>

namespace Objects {

class PoolManager : public engine::Component {
    ENGINE_TYPE_NAME("Objects.PoolManager")
public:
    enum class InstanceType { Deformer = 0, Splash = 1, Bolt = 2 };

    // The pool registered for each kind (made on first use, shared by every pool).
    static std::map<InstanceType, engine::Ref<PoolManager>>& Instances();
    // The name of a kind ("Splash").
    static const char* KindName(InstanceType type);

    // Leaves the pool as it is found, without copies (editor-set).
    bool disableFill = false;
    // The pool's size (editor-set).
    float maxCount = 16.0f;
    // The kind (editor-set).
    InstanceType type = InstanceType::Deformer;
    // The component whose object is copied (editor-set).
    engine::Ref<engine::Component> templateComponent;

    // The pooled components, in order.
    const std::vector<engine::Ref<engine::Component>>& Components() const { return _components; }

    // The first pooled component whose object is not in use, as a T; null when it is not a T or
    // when every copy is in use.
    template <class T> T* GetNextAvailable() const {
        for (const auto& component : _components) {
            if (!component || component->Owner().ActiveInTree()) continue;
            return component->template As<T>();
        }
        return nullptr;
    }

    // Registers itself unless a pool of its kind is already there.
    void CreationStep() override;
    // Collects its children and makes the copies.
    void FirstFrameStep() override;
    // Leaves the registry, if it is the pool registered for its kind.
    void DestroyStep() override;

private:
    std::vector<engine::Ref<engine::Component>> _components;
};

} // namespace Objects
