#pragma once
// A camera-shake request. Held with shared ownership by the action or effect that configures it;
// ShakeEffect writes the final shake position back into `position`, so the next run of the same
// record starts from where the last shake landed.

#include "engine/audio/AudioClip.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/AssetRef.h"
#include "game/scene/effects/IEffect.h"

#include <vector>

namespace Managers::Effects::Shake {

class ShakeSettings : public IEffectSettings {
public:
    ShakeSettings() = default;
    ShakeSettings(float intensityValue, const engine::Vector3& positionValue)
        : intensity(intensityValue), position(positionValue) {}

    // Rumble clips used instead of the effect's defaults when the list is not empty.
    std::vector<engine::AssetRef<engine::audio::AudioClip>> audioClips;
    float intensity = 1.0f;
    // Volume of the request's own clips.
    float volume = 1.0f;
    // Where to shake; zero means around the cat. Overwritten with the final shake position.
    engine::Vector3 position;
};

} // namespace Managers::Effects::Shake
