#pragma once
// A level trigger that plays the default clips of a list of sound components when the cat
// walks in, then stays quiet for `timerDelay` seconds of game time (or for good with
// `isSingle`). Placed by the scene beside a TriggerComponent; main thread only.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/foundation/media/AudioComponent.h"
#include "game/foundation/media/TriggerComponent.h"

#include <vector>

namespace Objects::Triggers {

class AudioTrigger : public engine::Component {
    ENGINE_TYPE_NAME("Objects.Triggers.AudioTrigger")
public:
    // Plays on the first entry only (editor-set).
    bool isSingle = false;
    // Their default clips play in list order (editor-set).
    std::vector<engine::Ref<Shared::Components::AudioComponent>> audioComponents;
    // Game seconds before it can play again (editor-set).
    float timerDelay = 10.0f;

    // Seconds left before it re-arms; below 0 once armed.
    float Timer() const { return _timer; }

    // Takes the TriggerComponent of its own object; fails without one.
    void CreationStep() override;
    // Listens to the volume.
    void EnableStep() override;
    // Stops listening.
    void DisableStep() override;
    // Counts the re-arm time down.
    void FrameStep() override;

private:
    void OnEnter(engine::Collider& other);

    engine::Ref<Shared::Components::TriggerComponent> _triggerComponent;
    float _timer = 0.0f;
    bool _listening = false;
};

} // namespace Objects::Triggers
