#pragma once
// A level trigger that shows one localized subtitle when the cat walks in, then switches its own
// object off so it never fires again in this scene load. An action key puts the key bound to that
// input action in front ("Space - Jump over the gap"). Placed by the scene beside a
// TriggerComponent; main thread only.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/foundation/media/LocalizationManager.h"
#include "game/foundation/media/SubtitleManager.h"
#include "game/foundation/media/TriggerComponent.h"
#include "game/foundation/services/InputManager.h"

#include <string>

namespace Objects::Triggers {

class SubtitleTrigger : public engine::Component {
    ENGINE_TYPE_NAME("Objects.Triggers.SubtitleTrigger")
public:
    // Shown on the priority lane (editor-set).
    bool isPriority = false;
    // The localization key of the text (editor-set).
    std::string messageKey;
    // An input action whose key goes in front of the text, or empty (editor-set).
    std::string actionKey;

    // The text the subtitle shows now.
    std::string Text() const;

    // Finds the input service and its own volume; a failure is logged.
    void CreationStep() override;
    // Finds the subtitle and text services; a failure is logged.
    void FirstFrameStep() override;
    // Listens to the volume.
    void EnableStep() override;
    // Stops listening.
    void DisableStep() override;

private:
    void OnEnter(engine::Collider& other);

    engine::Ref<Shared::Components::TriggerComponent> _triggerComponent;
    engine::Ref<Managers::SubtitleManager> _subtitleManager;
    engine::Ref<Managers::LocalizationManager> _localizationManager;
    engine::Ref<Managers::InputManager> inputManager;
    bool _listening = false;
};

} // namespace Objects::Triggers
