#include "game/scene/triggers/SubtitleTrigger.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "engine/toolkit/ManagerRegistry.h"
#include "game/scene/triggers/TriggerContacts.h"

#include <exception>
#include <stdexcept>

namespace Objects::Triggers {

ENGINE_REFLECT(SubtitleTrigger, "Objects.Triggers.SubtitleTrigger", engine::Component) {
    type.Field("isPriority", &SubtitleTrigger::isPriority);
    type.Field("messageKey", &SubtitleTrigger::messageKey);
    type.Field("actionKey", &SubtitleTrigger::actionKey);
}

void SubtitleTrigger::CreationStep() {
    try {
        inputManager = engine::toolkit::Managers::Find<Managers::InputManager>();
        _triggerComponent = Owner().Get<Shared::Components::TriggerComponent>();
        if (!_triggerComponent) throw std::runtime_error("_triggerComponent is null");
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("Error - ") + error.what(), this);
    }
}

void SubtitleTrigger::FirstFrameStep() {
    try {
        _subtitleManager = engine::toolkit::Managers::Find<Managers::SubtitleManager>();
        if (!_subtitleManager) throw std::runtime_error("_subtitleManager is null");
        _localizationManager = engine::toolkit::Managers::Find<Managers::LocalizationManager>();
        if (!_localizationManager) throw std::runtime_error("_localizationManager is null");
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("Error - ") + error.what(), this);
    }
}

void SubtitleTrigger::EnableStep() {
    if (!_triggerComponent || _listening) return;
    _triggerComponent->OnTriggerEnterAction.Add(this, &SubtitleTrigger::OnEnter);
    _listening = true;
}

void SubtitleTrigger::DisableStep() {
    if (!_listening) return;
    if (_triggerComponent) _triggerComponent->OnTriggerEnterAction.Remove(this, &SubtitleTrigger::OnEnter);
    _listening = false;
}

std::string SubtitleTrigger::Text() const {
    std::string text =
        _localizationManager ? _localizationManager->GetLocalizedValue(messageKey) : messageKey;
    if (!actionKey.empty() && inputManager) text = inputManager->GetKeyById(actionKey) + " - " + text;
    return text;
}

void SubtitleTrigger::OnEnter(engine::Collider& other) {
    if (!IsCat(other)) return;
    Owner().SetActive(false);
    if (!_subtitleManager) return;
    if (isPriority)
        _subtitleManager->ShowPrioritySubtitle(Text(), {});
    else
        _subtitleManager->ShowSubtitle(Text(), {});
}

} // namespace Objects::Triggers
