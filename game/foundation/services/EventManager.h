#pragma once
// The manager behind the level-wide notifications: noises, look input, subtitle labels and the
// cat's distance along the path.

#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/toolkit/Manager.h"
#include "game/foundation/NoiseType.h"
#include "game/foundation/services/SoundEvent.h"

namespace engine::ui {
class Label;
} // namespace engine::ui

namespace Managers {

class EventManager : public engine::toolkit::Manager {
    ENGINE_TYPE_NAME("Managers.EventManager")
public:
    // A noise was made.
    static inline engine::Event<EventManager, SoundEvent> OnSoundEvent;
    // The look direction changed.
    static inline engine::Event<EventManager, engine::Vector2> OnLookInput;
    // A subtitle label was made for the normal or the priority lane; the receiver places it.
    static inline engine::Event<EventManager, bool, engine::ui::Label*> OnAddSubtitle;
    // A subtitle run was cancelled.
    static inline engine::Event<EventManager> OnStopSubtitleAudioComponent;
    // The cat's path position changed (the new block index).
    static inline engine::Event<EventManager, int> OnDistanceChange;

    // Records a noise made now and raises OnSoundEvent with it.
    static void RegisterSoundEvent(Shared::Enums::NoiseType noiseType, const engine::Vector3& position,
                                   float radius);
    // A noise made by the player.
    static void RegisterPlayerSound(const engine::Vector3& position, float radius);
    // A noise made by an enemy.
    static void RegisterEnemySound(const engine::Vector3& position, float radius);
    // A noise made by an object.
    static void RegisterObjectSound(const engine::Vector3& position, float radius);
    // Raises OnLookInput.
    static void RaiseLookInput(const engine::Vector2& lookDirection);
    // Raises OnAddSubtitle.
    static void RaiseAddSubtitle(bool isPriority, engine::ui::Label* label);
    // Raises OnStopSubtitleAudioComponent.
    static void RaiseStopSubtitleAudioComponent();
    // Raises OnDistanceChange.
    static void RaiseDistanceChange(int position);

    // Drops every noise listener; the other notifications keep theirs.
    void DisableStep() override;
};

} // namespace Managers
