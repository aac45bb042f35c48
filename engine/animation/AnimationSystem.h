#pragma once
// Step 4 of the frame: advances every running animator, then every running sequence player, on
// the frame's scaled time. Add one to each world, like the render system:
//     engine::animation::AnimationSystem animation;
//     world.AddSystem(animation);
// Components enter the system's lists in their enable step and leave them in their disable step,
// so the lists are shared by every system; each system steps only its own world's components.

#include "engine/core/World.h"

#include <vector>

namespace engine::animation {

class Animator;
class SequencePlayer;

class AnimationSystem : public WorldSystem {
public:
    // Advances the animators and then the sequence players of this world, in enable order;
    // sequences come last so that what they drive wins over an animator on the same object.
    void OnAnimate(World& world, float frameTime) override;

    // Adds an enabled animator to the stepped ones.
    static void Track(Animator& animator);
    // Takes a disabled animator out.
    static void Untrack(Animator& animator);
    // Adds an enabled sequence player to the stepped ones.
    static void Track(SequencePlayer& player);
    // Takes a disabled sequence player out.
    static void Untrack(SequencePlayer& player);

private:
    std::vector<Ref<Component>> _scratch;
};

} // namespace engine::animation
