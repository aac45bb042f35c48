#pragma once
// The contract between EffectsManager and the camera and screen effects it keeps. Requests are
// plain records handed over with shared ownership: the effects' routines keep them past the
// scene (and the action) that made them, and a shake writes its result back into its record.

#include <memory>

namespace Managers::Effects {

// Marker of every effect request.
class IEffectSettings {
public:
    virtual ~IEffectSettings() = default;
};

// An effect; each one ignores requests of a type that is not its own.
class IEffect {
public:
    virtual ~IEffect() = default;
    // Runs the request; what `force` means is the effect's own choice.
    virtual void Execute(std::shared_ptr<IEffectSettings> settings, bool force) = 0;
};

} // namespace Managers::Effects
