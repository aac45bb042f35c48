#include "game/scene/triggers/SoundGameplayTrigger.h"

#include "engine/reflect/Reflect.h"

namespace Objects::Triggers::Screamers {

ENGINE_REFLECT(SoundGameplayTrigger, "Objects.Triggers.Screamers.SoundGameplayTrigger",
               Objects::Triggers::BaseGameplayTrigger) {
    type.Field("audioSource", &SoundGameplayTrigger::audioSource);
    type.Operation("TriggerLogic", &SoundGameplayTrigger::TriggerLogic);
}

void SoundGameplayTrigger::TriggerLogic() {
    if (IsTriggered) return;
    if (audioSource) audioSource->PlayDefaultAudioClip(false);
    IsTriggered = true;
}

} // namespace Objects::Triggers::Screamers
