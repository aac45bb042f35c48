/*
 * Builds the head lamp hint from a key binding and a localized text and passes it to the subtitle
 * manager. OnInitialized looks up the managers that the later calls rely on.
 */
#include "game/gameplay/player/MessagesComponent.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/toolkit/ManagerRegistry.h"
#include "game/foundation/media/LocalizationManager.h"
#include "game/foundation/media/SubtitleManager.h"
#include "game/foundation/services/InputManager.h"

namespace Entities::Player::Components {

ENGINE_REFLECT(MessagesComponent, "Entities.Player.Components.MessagesComponent",
               Shared::Objects::Player::PlayerComponentBase) {
    type.Operation("GetHeadLampMessage", &MessagesComponent::GetHeadLampMessage);
}

void MessagesComponent::OnInitialized() {
    _subtitleManager = engine::toolkit::Managers::Get<Managers::SubtitleManager>();
    _localization = engine::toolkit::Managers::Get<Managers::LocalizationManager>();
    // True when both managers were found; GetHeadLampMessage does not consult it and tests the
    // subtitle manager alone.
    _isInitialized = _subtitleManager && _localization;
}

std::string MessagesComponent::HeadLampText() const {
    const Managers::InputManager* input = Input();
    // A missing input manager or localization leaves its half of the text empty, and the separator
    // stays in place either way.
    const std::string key = input ? input->GetKeyById(CleanDevicesAction) : std::string();
    const std::string text = _localization ? _localization->GetLocalizedValue(ClearAllKey) : std::string();
    return key + " - " + text;
}

void MessagesComponent::GetHeadLampMessage() {
    if (!_subtitleManager) {
        engine::Log::Error("SubtitleManager is missing: the hint cannot be shown.", this);
        return;
    }
    _subtitleManager->ShowPrioritySubtitle(HeadLampText());
}

} // namespace Entities::Player::Components
