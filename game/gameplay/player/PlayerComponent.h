#pragma once
// The cat's voice, one of the cat's parts: a line from the labelled voice sounds on every walk
// and jump, played on the mouth's sound source. The mouth is muted while the cat's root is
// switched off (the cave after a run keeps it off; the cave has a sound source of its own).
// The sounds load asynchronously on the main thread; moves before that are silent.

#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Task.h"
#include "game/foundation/CharacterActionState.h"
#include "game/foundation/CharacterState.h"
#include "game/foundation/media/AudioComponent.h"
#include "game/foundation/services/PlayerComponentBase.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Entities::Player::Components {

class PlayerComponent : public Shared::Objects::Player::PlayerComponentBase {
    ENGINE_TYPE_NAME("Entities.Player.Components.PlayerComponent")
public:
    using ClipList = std::vector<std::shared_ptr<engine::audio::AudioClip>>;

    engine::Ref<Shared::Components::AudioComponent> mouthAudioComponent;

    // Every sound carrying all the labels, its audio data loaded.
    static engine::Task<ClipList> LoadAudioClips(std::vector<std::string> labels);
    // Stops the voice load and the mouth's custom line.
    void ResetRoute();
    void OnCharacterAction(Shared::Enums::CharacterActionState action);
    void SetCharacterState(Shared::Enums::CharacterState state) { _currentState = state; }

    Shared::Enums::CharacterState CurrentState() const { return _currentState; }
    const std::map<Shared::Enums::CharacterState, ClipList>& DefaultStateClips() const {
        return _defaultStateAudioClips;
    }
    const std::map<Shared::Enums::CharacterActionState, ClipList>& ActionStateClips() const {
        return _actionStateAudioClips;
    }
    // True once the voice tables are in place.
    bool IsLoaded() const { return _isLoaded; }

    void Destroy() override;

protected:
    void OnInitialized() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    engine::Task<> LoadVoice();
    void Subscribe(bool on);

    Shared::Enums::CharacterState _currentState = Shared::Enums::CharacterState::Cave;
    std::map<Shared::Enums::CharacterState, ClipList> _defaultStateAudioClips;
    std::map<Shared::Enums::CharacterActionState, ClipList> _actionStateAudioClips;
    int _voiceUpdate = 0; // generation of the running voice load; a newer load or a reset drops it
    engine::RoutineHandle _customVoice;
    bool _isSubscribed = false;
    bool _isLoaded = false;
};

} // namespace Entities::Player::Components
