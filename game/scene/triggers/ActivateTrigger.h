#pragma once
// A level trigger that swaps two object groups once per scene load when the cat walks in:
// sounds at the start, a real-time delay (it goes on through a pause), the swap, sounds at the
// end. Placed by the scene; main thread only; the delayed half runs as a task it owns.

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/reflect/AssetRef.h"
#include "game/foundation/media/AudioComponent.h"
#include "game/foundation/media/TriggerComponent.h"

#include <vector>

namespace Objects::Triggers {

class ActivateTrigger : public engine::Component {
    ENGINE_TYPE_NAME("Objects.Triggers.ActivateTrigger")
public:
    using ClipRefs = std::vector<engine::AssetRef<engine::audio::AudioClip>>;

    // The volume; the first one on the object or below it when left empty (editor-set).
    engine::Ref<Shared::Components::TriggerComponent> triggerComponent;
    // Shown until the trigger fires (editor-set).
    engine::Ref<engine::SceneObject> rootActive;
    // Shown once it has fired (editor-set).
    engine::Ref<engine::SceneObject> rootDisabled;
    // Played when the cat enters (editor-set).
    ClipRefs activeAudioClips;
    // Played after the swap (editor-set).
    ClipRefs disabledAudioClips;
    // Real seconds between the two (editor-set).
    float timerDelay = 0.0f;
    // Plays both lists; the first one on the object or below it when left empty (editor-set).
    engine::Ref<Shared::Components::AudioComponent> audioComponent;
    // Switches the volume's object off once fired (editor-set).
    bool isSingle = false;
    // Kept for scenes that set them; nothing reads them (editor-set).
    engine::Ref<engine::SceneObject> additionAudioPoint;
    bool useDelay = false;

    // True once fired.
    bool IsUsed() const { return _isUsed; }

    // Fills in the missing references and shows the first group.
    void CreationStep() override;
    // Listens to the volume.
    void EnableStep() override;
    // Stops listening.
    void DisableStep() override;

private:
    void OnEnter(engine::Collider& other);
    void OnExit(engine::Collider& other);
    engine::Task<> Fire();
    void PlayOnce(const ClipRefs& clips);

    bool _isUsed = false;
    engine::Ref<Shared::Components::TriggerComponent> _listened;
};

} // namespace Objects::Triggers
