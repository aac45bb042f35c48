#pragma once
// One hint subtitle, one of the cat's parts: GetHeadLampMessage (a scene hook) shows, on the
// priority lane, the key bound to "CleanDevices" and the localized "clear_all" text.

#include "engine/core/Object.h"
#include "game/foundation/services/PlayerComponentBase.h"

#include <string>

namespace Managers {
class SubtitleManager;
class LocalizationManager;
} // namespace Managers

namespace Entities::Player::Components {

class MessagesComponent : public Shared::Objects::Player::PlayerComponentBase {
    ENGINE_TYPE_NAME("Entities.Player.Components.MessagesComponent")
public:
    static constexpr const char* CleanDevicesAction = "CleanDevices";
    static constexpr const char* ClearAllKey = "clear_all";

    void GetHeadLampMessage();
    // The hint's text: "<key> - <clear_all>".
    std::string HeadLampText() const;
    bool IsInitialized() const { return _isInitialized; }

protected:
    void OnInitialized() override;

private:
    engine::Ref<Managers::SubtitleManager> _subtitleManager;
    engine::Ref<Managers::LocalizationManager> _localization;
    bool _isInitialized = false;
};

} // namespace Entities::Player::Components
