#pragma once
// Base of the level triggers that remember through the per-object save whether they fired: it
// follows the cat in and out of a main volume and an optional exit volume and hands each move
// to its subclass; leaving the exit volume re-arms a fired trigger when `isRetriggered` is set.
// Placed by the scene; main thread only, driven by contact callbacks.

#include "engine/core/Object.h"
#include "game/foundation/media/AudioComponent.h"
#include "game/foundation/media/TriggerComponent.h"
#include "game/foundation/persistence/SaveComponent.h"

#include <limits>
#include <string>

namespace Entities::Player {
class PlayerController;
}

namespace Objects::Triggers {

class BaseGameplayTrigger : public Shared::Components::SaveComponent {
    ENGINE_TYPE_NAME("Objects.Triggers.BaseGameplayTrigger")
public:
    using PlayerController = Entities::Player::PlayerController;

    // The main volume (editor-set).
    engine::Ref<Shared::Components::TriggerComponent> triggerComponent;
    // The volume whose leaving re-arms (editor-set).
    engine::Ref<Shared::Components::TriggerComponent> exitTriggerComponent;
    // A sound the subclass may use (editor-set).
    engine::Ref<Shared::Components::AudioComponent> audioComponent;
    // Leaving the exit volume re-arms a fired trigger (editor-set).
    bool isRetriggered = false;
    // Kept for scenes that set them; nothing reads them (editor-set).
    float cooldown = 10.0f;
    float lastTriggerTime = -std::numeric_limits<float>::infinity();

    // The saved state: the trigger has fired.
    bool IsTriggered = false;
    // Nothing reads it.
    bool IsCooldown = false;
    // The cat is inside the main volume.
    bool PlayerIsInside = false;
    // The cat is inside the exit volume.
    bool PlayerIsInsideExit = false;
    // The cat's controller, kept from its first contact.
    engine::Ref<PlayerController> Player;

    // True while it has not fired.
    bool CanTrigger() const { return !IsTriggered; }

    // {"Value": IsTriggered, "Value2": false}.
    Managers::SaveValue CaptureState() override;
    // Reads that record back; throws when the text is not one.
    void RestoreState(const std::string& data) override;

    // Listens to both volumes.
    void EnableStep() override;
    // Stops listening.
    void DisableStep() override;

    // The subclass's own firing; nothing here.
    virtual void TriggerLogic() {}
    // The cat entered the main volume.
    virtual void TriggerEnterEvent(PlayerController*) {}
    // The cat left the main volume.
    virtual void TriggerExitEvent(PlayerController*) {}
    // The cat entered the exit volume.
    virtual void ExitTriggerEnterEvent(PlayerController*) {}
    // The cat left the exit volume.
    virtual void ExitTriggerExitEvent(PlayerController*) {}
    // Re-arms.
    virtual void ResetScare() { IsTriggered = false; }

private:
    bool TakeCat(engine::Collider& other);
    void OnMainEnter(engine::Collider& other);
    void OnMainExit(engine::Collider& other);
    void OnExitEnter(engine::Collider& other);
    void OnExitExit(engine::Collider& other);

    engine::Ref<Shared::Components::TriggerComponent> _listenedMain;
    engine::Ref<Shared::Components::TriggerComponent> _listenedExit;
};

} // namespace Objects::Triggers
