#pragma once
// What the cat root asks of each of its parts: follow the root's enable switch, take the
// root's steps on the game clock, and hear when the root goes away.

namespace Shared::Interfaces {

class IPlayerComponent {
public:
    // The root was enabled.
    virtual void Enable() = 0;
    // The root was disabled.
    virtual void Disable() = 0;
    // The root's frame step, with the game clock's frame time.
    virtual void UpdateComponent(float deltaTime) = 0;
    // The root's physics step, with the game clock's fixed step.
    virtual void FixedUpdateComponent(float fixedDeltaTime) = 0;
    // The root's late-frame step.
    virtual void LateUpdateComponent(float deltaTime) = 0;
    // The root is being destroyed.
    virtual void Destroy() = 0;

protected:
    // Parts are owned by their scene objects, never deleted through this interface.
    ~IPlayerComponent() = default;
};

} // namespace Shared::Interfaces
