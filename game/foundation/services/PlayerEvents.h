#pragma once
// Notifications about the cat and the player's progress: input switches, moves, coins, what the
// cat is shown doing, portrait poses and worn parts. Only this class raises them.

#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "game/foundation/CharacterActionState.h"
#include "game/foundation/CharacterState.h"
#include "game/foundation/PortraitActionState.h"

namespace Objects::Customizations {
class CustomizationData;
} // namespace Objects::Customizations

namespace Managers::Events {

class PlayerEvents {
public:
    PlayerEvents() = delete;

    using CustomizationData = Objects::Customizations::CustomizationData;
    using PortraitActionState = Entities::Player::Controllers::Animations::PortraitActionState;

    // The cat may move (true) or not (false): pause, resume and the death page switch it.
    static inline engine::Event<PlayerEvents, bool> OnPlayerControllerStateChanged;
    // The cat's position; kept for the heartbeat effect, nothing raises it.
    static inline engine::Event<PlayerEvents, engine::Vector3> OnPlayerPositionUpdated;
    // The cat's visibility; kept for the heartbeat effect, nothing raises it.
    static inline engine::Event<PlayerEvents, bool> OnVisibilityChanged;
    // A lane button of the run screen was tapped (isLeft).
    static inline engine::Event<PlayerEvents, bool> OnScreenTap;
    // Auto-play was switched on or off.
    static inline engine::Event<PlayerEvents, bool> OnAutoMove;
    // The player asked to toggle auto-play.
    static inline engine::Event<PlayerEvents> OnAutoMoveChange;
    // A one-block move began, or the path position was set.
    static inline engine::Event<PlayerEvents> OnMoveChange;
    // The run's coins changed (the new value).
    static inline engine::Event<PlayerEvents, int> OnTemporaryCoinsChanged;
    // The permanent coins changed (the new value).
    static inline engine::Event<PlayerEvents, int> OnCoinsChanged;
    // The cave, run or portrait screen opened.
    static inline engine::Event<PlayerEvents, Shared::Enums::CharacterState> OnCharacterState;
    // The cat walked or jumped.
    static inline engine::Event<PlayerEvents, Shared::Enums::CharacterActionState> OnCharacterAction;
    // The portrait screen asked for the previous pose.
    static inline engine::Event<PlayerEvents> OnPreviousPortraitAction;
    // The portrait screen asked for the next pose.
    static inline engine::Event<PlayerEvents> OnNextPortraitAction;
    // A part was put on the cat.
    static inline engine::Event<PlayerEvents, const CustomizationData&> OnCustomizationEquipped;
    // A part was taken off the cat.
    static inline engine::Event<PlayerEvents, const CustomizationData&> OnCustomizationUnequipped;
    // The portrait pose changed.
    static inline engine::Event<PlayerEvents, PortraitActionState> OnActionStateChanged;

    // Raises OnPlayerControllerStateChanged.
    static void RaisePlayerControllerStateChange(bool newState);
    // Raises OnScreenTap.
    static void RaiseScreenTapChanged(bool isLeft);
    // Raises OnAutoMove.
    static void RaiseAutoMove(bool state);
    // Raises OnAutoMoveChange.
    static void RaiseAutoMoveChange();
    // Raises OnMoveChange.
    static void RaiseMoveChange();
    // Raises OnTemporaryCoinsChanged.
    static void RaiseTemporaryCoinsChange(int value);
    // Raises OnCoinsChanged.
    static void RaiseCoinsChange(int value);
    // Raises OnCharacterState.
    static void RaiseCharacterState(Shared::Enums::CharacterState value);
    // Raises OnCharacterAction.
    static void RaiseCharacterAction(Shared::Enums::CharacterActionState value);
    // Raises OnPreviousPortraitAction.
    static void RaisePreviousPortrait();
    // Raises OnNextPortraitAction.
    static void RaiseNextPortrait();
    // Raises OnCustomizationEquipped.
    static void RaiseCustomizationEquipped(const CustomizationData& data);
    // Raises OnCustomizationUnequipped.
    static void RaiseCustomizationUnequipped(const CustomizationData& data);
    // Raises OnActionStateChanged.
    static void RaiseActionStateChange(PortraitActionState state);
};

} // namespace Managers::Events
