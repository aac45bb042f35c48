#pragma once
// What GlobalUpdate calls: once per frame, once per physics step, once late in the frame.

namespace Vantorel::Api::UpdateSystem::Interfaces {

class ITickSystem {
public:
    virtual ~ITickSystem() = default;
    // Once per frame.
    virtual void OnTick() = 0;
};

class IFixedTickSystem {
public:
    virtual ~IFixedTickSystem() = default;
    // Once per physics step.
    virtual void OnFixedTick() = 0;
};

class ILateTickSystem {
public:
    virtual ~ILateTickSystem() = default;
    // Once per frame, after the frame steps and animation.
    virtual void OnLateTick() = 0;
};

} // namespace Vantorel::Api::UpdateSystem::Interfaces
