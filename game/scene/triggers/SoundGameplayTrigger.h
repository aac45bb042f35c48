#pragma once
// A saved trigger whose firing plays one sound, at most once until it is re-armed. Its firing
// is called from outside (authored sequences); entering the volume alone does not fire it.

#include "engine/core/Object.h"
#include "game/foundation/media/AudioComponent.h"
#include "game/scene/triggers/BaseGameplayTrigger.h"

namespace Objects::Triggers::Screamers {

class SoundGameplayTrigger : public BaseGameplayTrigger {
    ENGINE_TYPE_NAME("Objects.Triggers.Screamers.SoundGameplayTrigger")
public:
    // Its default clip is the sound (editor-set).
    engine::Ref<Shared::Components::AudioComponent> audioSource;

    // Plays the sound and marks the trigger fired, unless it already has.
    void TriggerLogic() override;
};

} // namespace Objects::Triggers::Screamers
