#pragma once
// The data of a music zone; the camera's zone music reads it when the camera enters or leaves.

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/reflect/AssetRef.h"

#include <vector>

namespace Shared::Components {

class AudioZoneComponent : public engine::Component {
    ENGINE_TYPE_NAME("Shared.Components.AudioZoneComponent")
public:
    // The zone's music tracks.
    std::vector<engine::AssetRef<engine::audio::AudioClip>> audioClips;
    // Fade-in seconds when the zone's music starts.
    int startDelay = 0;
    // Fade-out seconds when the camera leaves the zone.
    int endDelay = 0;
    // Starts its music without waiting for a running fade-out.
    bool isPriority = false;
};

} // namespace Shared::Components
