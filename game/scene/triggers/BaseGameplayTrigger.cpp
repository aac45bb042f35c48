#include "game/scene/triggers/BaseGameplayTrigger.h"

#include "engine/reflect/Reflect.h"
#include "engine/serialize/JsonRead.h"
#include "game/foundation/persistence/GameSaveData.h"
#include "game/scene/triggers/TriggerContacts.h"

#include <stdexcept>

namespace Objects::Triggers {

ENGINE_REFLECT(BaseGameplayTrigger, "Objects.Triggers.BaseGameplayTrigger",
               Shared::Components::SaveComponent) {
    type.Field("triggerComponent", &BaseGameplayTrigger::triggerComponent);
    type.Field("exitTriggerComponent", &BaseGameplayTrigger::exitTriggerComponent);
    type.Field("audioComponent", &BaseGameplayTrigger::audioComponent);
    type.Field("isRetriggered", &BaseGameplayTrigger::isRetriggered);
    type.Field("cooldown", &BaseGameplayTrigger::cooldown);
    type.Field("lastTriggerTime", &BaseGameplayTrigger::lastTriggerTime);
}

Managers::SaveValue BaseGameplayTrigger::CaptureState() {
    return Managers::SaveValue::Of(Shared::Objects::BoolSaveData{IsTriggered});
}

void BaseGameplayTrigger::RestoreState(const std::string& data) {
    Shared::Objects::BoolSaveData state;
    std::string error;
    if (!engine::serialize::FromPlainText(data, state, error)) throw std::runtime_error(error);
    IsTriggered = state.Value;
}

void BaseGameplayTrigger::EnableStep() {
    _listenedMain = triggerComponent;
    _listenedExit = exitTriggerComponent;
    if (_listenedMain) {
        _listenedMain->OnTriggerEnterAction.Add(this, &BaseGameplayTrigger::OnMainEnter);
        _listenedMain->OnTriggerExitAction.Add(this, &BaseGameplayTrigger::OnMainExit);
    }
    if (_listenedExit) {
        _listenedExit->OnTriggerEnterAction.Add(this, &BaseGameplayTrigger::OnExitEnter);
        _listenedExit->OnTriggerExitAction.Add(this, &BaseGameplayTrigger::OnExitExit);
    }
}

void BaseGameplayTrigger::DisableStep() {
    if (_listenedMain) {
        _listenedMain->OnTriggerEnterAction.Remove(this, &BaseGameplayTrigger::OnMainEnter);
        _listenedMain->OnTriggerExitAction.Remove(this, &BaseGameplayTrigger::OnMainExit);
    }
    if (_listenedExit) {
        _listenedExit->OnTriggerEnterAction.Remove(this, &BaseGameplayTrigger::OnExitEnter);
        _listenedExit->OnTriggerExitAction.Remove(this, &BaseGameplayTrigger::OnExitExit);
    }
    _listenedMain = nullptr;
    _listenedExit = nullptr;
}

bool BaseGameplayTrigger::TakeCat(engine::Collider& other) {
    if (!IsCat(other)) return false;
    if (!Player) Player = PlayerControllerOf(other);
    return true;
}

void BaseGameplayTrigger::OnMainEnter(engine::Collider& other) {
    if (!TakeCat(other)) return;
    PlayerIsInside = true;
    TriggerEnterEvent(Player.Get());
}

void BaseGameplayTrigger::OnMainExit(engine::Collider& other) {
    if (!TakeCat(other)) return;
    PlayerIsInside = false;
    TriggerExitEvent(Player.Get());
}

void BaseGameplayTrigger::OnExitEnter(engine::Collider& other) {
    if (!TakeCat(other)) return;
    PlayerIsInsideExit = true;
    ExitTriggerEnterEvent(Player.Get());
}

void BaseGameplayTrigger::OnExitExit(engine::Collider& other) {
    if (!TakeCat(other)) return;
    PlayerIsInsideExit = false;
    ExitTriggerExitEvent(Player.Get());
    if (IsTriggered && isRetriggered) ResetScare();
}

} // namespace Objects::Triggers
