#include "game/scene/triggers/AudioTrigger.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "game/foundation/services/GameLogicManager.h"
#include "game/scene/triggers/TriggerContacts.h"

#include <stdexcept>

namespace Objects::Triggers {

ENGINE_REFLECT(AudioTrigger, "Objects.Triggers.AudioTrigger", engine::Component) {
    type.Field("isSingle", &AudioTrigger::isSingle);
    type.Field("audioComponents", &AudioTrigger::audioComponents);
    type.Field("timerDelay", &AudioTrigger::timerDelay);
}

void AudioTrigger::CreationStep() {
    _triggerComponent = Owner().Get<Shared::Components::TriggerComponent>();
    if (!_triggerComponent) throw std::runtime_error("_triggerComponent is null");
}

void AudioTrigger::EnableStep() {
    if (!_triggerComponent || _listening) return;
    _triggerComponent->OnTriggerEnterAction.Add(this, &AudioTrigger::OnEnter);
    _listening = true;
}

void AudioTrigger::DisableStep() {
    if (!_listening) return;
    if (_triggerComponent) _triggerComponent->OnTriggerEnterAction.Remove(this, &AudioTrigger::OnEnter);
    _listening = false;
}

void AudioTrigger::FrameStep() {
    if (_timer >= 0.0f) _timer -= Managers::GameLogicManager::DeltaTime();
}

void AudioTrigger::OnEnter(engine::Collider& other) {
    if (!IsCat(other)) return;
    // Switching off stops the listening and the count, but this contact is still handled.
    if (isSingle) SetEnabled(false);
    if (_timer > 0.0f) return;
    _timer = timerDelay;
    for (const auto& sound : audioComponents)
        if (sound) sound->PlayDefaultAudioClip(false);
}

} // namespace Objects::Triggers
