#include "game/scene/triggers/TimelineGameplayTrigger.h"

#include "engine/reflect/Reflect.h"
#include "game/gameplay/player/PlayerController.h"

namespace Objects::Triggers {

ENGINE_REFLECT(TimelineGameplayTrigger, "Objects.Triggers.TimelineGameplayTrigger", BaseGameplayTrigger) {
    type.Field("actions", &TimelineGameplayTrigger::actions);
    type.Field("director", &TimelineGameplayTrigger::director);
}

void TimelineGameplayTrigger::TriggerEnterEvent(PlayerController* controller) {
    if (IsTriggered) return;
    IsTriggered = true;
    actions.Execute(controller ? &controller->Owner() : nullptr, this);
    if (director) director->Play();
}

} // namespace Objects::Triggers
