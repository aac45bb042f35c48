/*
 * Turns static calls into events, so that senders need no manager instance. The three noise
 * helpers differ only in the type they pass to RegisterSoundEvent; the Raise methods forward their
 * arguments unchanged. Noises are not queued: one made while nobody listens is lost.
 */
#include "game/foundation/services/EventManager.h"

namespace Managers {

void EventManager::RegisterSoundEvent(Shared::Enums::NoiseType noiseType, const engine::Vector3& position,
                                      float radius) {
    // Without a listener there is nobody to stamp the record for.
    if (OnSoundEvent.Empty()) return;
    OnSoundEvent.Raise(SoundEvent(noiseType, position, radius));
}

// The noise type is the only mark of who made the sound; the record holds no reference to its
// maker.
void EventManager::RegisterPlayerSound(const engine::Vector3& position, float radius) {
    RegisterSoundEvent(Shared::Enums::NoiseType::Player, position, radius);
}

void EventManager::RegisterEnemySound(const engine::Vector3& position, float radius) {
    RegisterSoundEvent(Shared::Enums::NoiseType::Enemy, position, radius);
}

void EventManager::RegisterObjectSound(const engine::Vector3& position, float radius) {
    RegisterSoundEvent(Shared::Enums::NoiseType::Object, position, radius);
}

void EventManager::RaiseLookInput(const engine::Vector2& lookDirection) {
    OnLookInput.Raise(lookDirection);
}

// The label is passed on as a raw pointer, and this class keeps no copy of it.
void EventManager::RaiseAddSubtitle(bool isPriority, engine::ui::Label* label) {
    OnAddSubtitle.Raise(isPriority, label);
}

void EventManager::RaiseStopSubtitleAudioComponent() {
    OnStopSubtitleAudioComponent.Raise();
}

void EventManager::RaiseDistanceChange(int position) {
    OnDistanceChange.Raise(position);
}

// The event is static, so its listeners would otherwise outlast this manager.
void EventManager::DisableStep() {
    // The other channels' subscribers take their handlers out themselves when they are disabled.
    OnSoundEvent.Clear();
}

} // namespace Managers

#include "engine/reflect/Reflect.h"

namespace Managers {

ENGINE_REFLECT(EventManager, "Managers.EventManager", engine::toolkit::Manager) {}

} // namespace Managers
