/*
 * Picks a random index into the clips, resolves the sound source and plays the clip on it without
 * looping. An empty list is reported before a missing source.
 */
#include "game/foundation/media/PlayRandomAudioClipAction.h"

#include "engine/math/Random.h"
#include "engine/reflect/Reflect.h"

#include <stdexcept>

namespace Shared::Actions {

ENGINE_REFLECT(PlayRandomAudioClipAction, "Shared.Actions.PlayRandomAudioClipAction",
               engine::toolkit::Action) {
    type.Field("audioComponent", &PlayRandomAudioClipAction::audioComponent);
    type.Field("clips", &PlayRandomAudioClipAction::clips);
}

void PlayRandomAudioClipAction::Execute(engine::SceneObject*) {
    const int index = engine::Random::Range(0, static_cast<int>(clips.size()));
    // With an empty list the size is 0, so an index of 0 stops here, before the subscript below.
    if (index >= static_cast<int>(clips.size()))
        throw std::out_of_range("PlayRandomAudioClipAction has no clips to choose from.");
    auto* component = audioComponent.Get();
    if (!component) throw engine::toolkit::MissingReferenceError("audioComponent", TypeName());
    component->Play(Shared::Components::AudioComponent::ClipOf(clips[static_cast<std::size_t>(index)]),
                    false);
}

} // namespace Shared::Actions
