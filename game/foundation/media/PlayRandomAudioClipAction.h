#pragma once
// Scene-configured action: plays one clip of its list, chosen at random, on a sound source.

#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"
#include "engine/reflect/AssetRef.h"
#include "engine/toolkit/Action.h"
#include "game/foundation/media/AudioComponent.h"

#include <vector>

namespace Shared::Actions {

class PlayRandomAudioClipAction : public engine::toolkit::Action {
    ENGINE_TYPE_NAME("Shared.Actions.PlayRandomAudioClipAction")
public:
    // The sound source that plays (editor-set).
    engine::Ref<Shared::Components::AudioComponent> audioComponent;
    // The clips to choose from (editor-set).
    std::vector<engine::AssetRef<engine::audio::AudioClip>> clips;

    // Plays a random clip, not looping; throws std::out_of_range for an empty list.
    void Execute(engine::SceneObject* instigator) override;
};

} // namespace Shared::Actions
