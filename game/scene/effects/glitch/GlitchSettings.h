#pragma once
// Glitch requests: GlitchSettings drives the whole-scene glitch (periodic glitches and the
// configured phases), PlayerGlitchSettings the glitch of the cat's view. Each curve runs over a
// phase's normalised time. Shared with the effect, whose routines keep them alive.

#include "engine/math/Curve.h"
#include "game/scene/effects/IEffect.h"

namespace Managers::Effects::Glitch {

class GlitchSettings : public IEffectSettings {
public:
    bool periodicEnabled = false;
    // Seconds between periodic glitches, the cooldown of unforced ones and the fade-out phase.
    float delay = 3.0f;
    // Seconds of the fade-in phase.
    float duration = 1.4f;
    engine::Curve intensityCurve = engine::Curve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    engine::Curve scanLinesCurve = engine::Curve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    engine::Curve pixelationCurve = engine::Curve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
};

class PlayerGlitchSettings : public IEffectSettings {
public:
    // Seconds of the first phase, the rest between the phases and the second phase.
    float startDuration = 0.4f;
    float awaitDuration = 2.0f;
    float duration = 1.0f;
    engine::Curve intensityCurve = engine::Curve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    engine::Curve scanLinesCurve = engine::Curve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    // A short burst of blocks at the start of each phase; the curve holds 0 after its last key.
    engine::Curve pixelationCurve = engine::Curve::Linear(0.0f, 0.4f, 0.1f, 0.0f);
};

} // namespace Managers::Effects::Glitch
