#pragma once
// A heartbeat request: beats per second, pitch and volume as curves over the request's
// normalised time, for `Duration` seconds. Shared with the effect, whose routine keeps it alive.

#include "engine/audio/AudioClip.h"
#include "engine/math/Curve.h"
#include "engine/reflect/AssetRef.h"
#include "game/scene/effects/IEffect.h"

namespace Managers::Effects::Heartbeat {

class HeartbeatSettings : public IEffectSettings {
public:
    // The beat sound; none: the effect's default clip.
    engine::AssetRef<engine::audio::AudioClip> AudioClip;
    // Beats per second over normalised time 0..1.
    engine::Curve BeatCurve;
    engine::Curve PitchCurve;
    engine::Curve VolumeCurve;
    // Seconds.
    float Duration = 0.0f;
};

} // namespace Managers::Effects::Heartbeat
