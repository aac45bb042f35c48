/*
 * Fetches three labelled clip lists in a coroutine started at initialisation, and plays from the
 * walk and jump lists when a character action is raised. Both tables are swapped in together after
 * the last load, so an action raised earlier finds no clips and makes no sound. Enabling and
 * disabling switch the mouth's volume and the event subscriptions together. A generation counter
 * links the load to ResetRoute, which makes a load still under way drop its result.
 */
#include "game/gameplay/player/PlayerComponent.h"

#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/reflect/Reflect.h"
#include "game/foundation/framework/AssetLoader.h"
#include "game/foundation/services/PlayerEvents.h"

#include <exception>

namespace Entities::Player::Components {

using Managers::Events::PlayerEvents;
using Shared::Enums::CharacterActionState;
using Shared::Enums::CharacterState;

ENGINE_REFLECT(PlayerComponent, "Entities.Player.Components.PlayerComponent",
               Shared::Objects::Player::PlayerComponentBase) {
    type.Field("mouthAudioComponent", &PlayerComponent::mouthAudioComponent);
}

void PlayerComponent::OnInitialized() {
    LoadVoice().Detach();
}

engine::Task<PlayerComponent::ClipList> PlayerComponent::LoadAudioClips(std::vector<std::string> labels) {
    auto loaded = co_await Vantorel::Api::Utilities::AssetLoader::LoadAssetsAsync<engine::audio::AudioClip>(
        std::move(labels));
    // A load without a result becomes an empty list, which OnCharacterAction treats as nothing to
    // play.
    if (!loaded) co_return ClipList{};
    // Null entries are passed over here but stay in the returned list.
    for (const auto& clip : *loaded)
        if (clip) clip->LoadAudioData();
    co_return std::move(*loaded);
}

engine::Task<> PlayerComponent::LoadVoice() {
    const int generation = ++_voiceUpdate;
    // Lets the code after the awaits find out whether the component still exists.
    const engine::Ref<PlayerComponent> self(this);
    try {
        // Named lists: GCC cannot take a braced list of literals inside a co_await.
        std::vector<std::string> voice{"Player", "Voice", "Game"};
        std::vector<std::string> moving{"Player", "Action", "Moving"};
        std::vector<std::string> jumping{"Player", "Action", "Jumping"};
        std::map<CharacterState, ClipList> defaults;
        defaults[CharacterState::Game] = co_await LoadAudioClips(std::move(voice));
        std::map<CharacterActionState, ClipList> actions;
        actions[CharacterActionState::Moving] = co_await LoadAudioClips(std::move(moving));
        actions[CharacterActionState::Jumping] = co_await LoadAudioClips(std::move(jumping));
        // The component may have gone, or ResetRoute may have run, during any await above.
        // Example: this load took generation 1 and a reset made the counter 2, so the clips are
        // dropped. The handle is tested first because reading the counter needs a live component.
        if (!self || generation != _voiceUpdate) co_return;
        _defaultStateAudioClips = std::move(defaults);
        _actionStateAudioClips = std::move(actions);
        _isLoaded = true;
    } catch (const std::exception& e) {
        // A failed load leaves both tables as they were, since they are assigned only after all
        // three lists have arrived.
        engine::Log::Error(std::string("Error - ") + e.what(), self.Get());
    }
}

void PlayerComponent::OnEnabled() {
    if (mouthAudioComponent) mouthAudioComponent->SetVolume(1.0f);
    Subscribe(true);
}

void PlayerComponent::OnDisabled() {
    if (mouthAudioComponent) mouthAudioComponent->SetVolume(0.0f);
    Subscribe(false);
}

void PlayerComponent::Destroy() {
    Subscribe(false);
    ResetRoute();
    if (mouthAudioComponent) mouthAudioComponent->Stop();
}

void PlayerComponent::ResetRoute() {
    ++_voiceUpdate;
    StopRoutine(_customVoice);
    _customVoice = {};
}

void PlayerComponent::Subscribe(bool on) {
    // Enable, disable and destroy may call this in any order; the flag keeps each handler
    // registered at most once.
    if (on == _isSubscribed) return;
    _isSubscribed = on;
    if (on) {
        PlayerEvents::OnCharacterAction.Add(this, &PlayerComponent::OnCharacterAction);
        PlayerEvents::OnCharacterState.Add(this, &PlayerComponent::SetCharacterState);
    } else {
        PlayerEvents::OnCharacterAction.Remove(this, &PlayerComponent::OnCharacterAction);
        PlayerEvents::OnCharacterState.Remove(this, &PlayerComponent::SetCharacterState);
    }
}

void PlayerComponent::OnCharacterAction(CharacterActionState action) {
    // Runs before the clip lookup, so an action without clips still cuts the custom line.
    StopRoutine(_customVoice);
    _customVoice = {};
    auto clips = _actionStateAudioClips.find(action);
    if (clips == _actionStateAudioClips.end() || clips->second.empty() || !mouthAudioComponent) return;
    mouthAudioComponent->PlayOneShot(clips->second);
}

} // namespace Entities::Player::Components
