#include "engine/animation/AnimationSystem.h"

#include "engine/animation/Animator.h"
#include "engine/animation/SequencePlayer.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <exception>

namespace engine::animation {

namespace {

std::vector<Ref<Component>>& Animators() {
    static std::vector<Ref<Component>> list;
    return list;
}

std::vector<Ref<Component>>& Players() {
    static std::vector<Ref<Component>> list;
    return list;
}

void Add(std::vector<Ref<Component>>& list, Component& component) {
    const Ref<Component> ref(component);
    if (std::find(list.begin(), list.end(), ref) == list.end()) list.push_back(ref);
}

void Remove(std::vector<Ref<Component>>& list, Component& component) {
    std::erase(list, Ref<Component>(component));
}

// Steps a copy of the list: a step may enable or disable other components (or itself).
template <class T>
void StepAll(const std::vector<Ref<Component>>& list, std::vector<Ref<Component>>& scratch, World& world,
             float frameTime) {
    // Handles of destroyed components linger only until the next pass.
    scratch.assign(list.begin(), list.end());
    for (const Ref<Component>& ref : scratch) {
        Component* component = ref.Get();
        if (!component || !component->Running() || &component->GetWorld() != &world) continue;
        try {
            static_cast<T*>(component)->Advance(frameTime);
        } catch (const std::exception& e) {
            Log::Exception(e, component);
        }
    }
}

void Prune(std::vector<Ref<Component>>& list) {
    std::erase_if(list, [](const Ref<Component>& ref) { return ref.Get() == nullptr; });
}

} // namespace

void AnimationSystem::OnAnimate(World& world, float frameTime) {
    Prune(Animators());
    Prune(Players());
    StepAll<Animator>(Animators(), _scratch, world, frameTime);
    StepAll<SequencePlayer>(Players(), _scratch, world, frameTime);
}

void AnimationSystem::Track(Animator& animator) {
    Add(Animators(), animator);
}

void AnimationSystem::Untrack(Animator& animator) {
    Remove(Animators(), animator);
}

void AnimationSystem::Track(SequencePlayer& player) {
    Add(Players(), player);
}

void AnimationSystem::Untrack(SequencePlayer& player) {
    Remove(Players(), player);
}

} // namespace engine::animation
