#include "game/scene/triggers/ActivateTrigger.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Wait.h"
#include "engine/reflect/Reflect.h"
#include "game/scene/triggers/TriggerContacts.h"

#include <cmath>
#include <exception>
#include <string>

namespace Objects::Triggers {

using Shared::Components::AudioComponent;
using Shared::Components::TriggerComponent;

ENGINE_REFLECT(ActivateTrigger, "Objects.Triggers.ActivateTrigger", engine::Component) {
    type.Field("triggerComponent", &ActivateTrigger::triggerComponent);
    type.Field("rootActive", &ActivateTrigger::rootActive);
    type.Field("rootDisabled", &ActivateTrigger::rootDisabled);
    type.Field("activeAudioClips", &ActivateTrigger::activeAudioClips);
    type.Field("disabledAudioClips", &ActivateTrigger::disabledAudioClips);
    type.Field("timerDelay", &ActivateTrigger::timerDelay);
    type.Field("audioComponent", &ActivateTrigger::audioComponent);
    type.Field("isSingle", &ActivateTrigger::isSingle);
    type.Field("additionAudioPoint", &ActivateTrigger::additionAudioPoint);
    type.Field("useDelay", &ActivateTrigger::useDelay);
}

void ActivateTrigger::CreationStep() {
    if (!triggerComponent) triggerComponent = Owner().FindInChildren<TriggerComponent>(true);
    if (!audioComponent) audioComponent = Owner().FindInChildren<AudioComponent>(true);
    if (rootActive) rootActive->SetActive(true);
    if (rootDisabled) rootDisabled->SetActive(false);
}

void ActivateTrigger::EnableStep() {
    _listened = triggerComponent;
    if (!_listened) return;
    _listened->OnTriggerEnterAction.Add(this, &ActivateTrigger::OnEnter);
    _listened->OnTriggerExitAction.Add(this, &ActivateTrigger::OnExit);
}

void ActivateTrigger::DisableStep() {
    if (!_listened) return;
    _listened->OnTriggerEnterAction.Remove(this, &ActivateTrigger::OnEnter);
    _listened->OnTriggerExitAction.Remove(this, &ActivateTrigger::OnExit);
    _listened = nullptr;
}

void ActivateTrigger::OnEnter(engine::Collider& other) {
    if (!IsCat(other) || _isUsed) return;
    _isUsed = true;
    if (isSingle && triggerComponent) triggerComponent->Owner().SetActive(false);
    Fire().Detach();
}

void ActivateTrigger::OnExit(engine::Collider&) {}

void ActivateTrigger::PlayOnce(const ClipRefs& clips) {
    if (audioComponent && !clips.empty()) audioComponent->Play(AudioComponent::ClipsOf(clips), false);
}

engine::Task<> ActivateTrigger::Fire() {
    try {
        PlayOnce(activeAudioClips);
        co_await engine::Delay(static_cast<int>(std::lround(timerDelay * 1000.0f)));
        if (rootActive) rootActive->SetActive(false);
        if (rootDisabled) rootDisabled->SetActive(true);
        PlayOnce(disabledAudioClips);
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("Error - ") + error.what(), this);
    }
}

} // namespace Objects::Triggers
