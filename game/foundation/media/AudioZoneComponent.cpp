/*
 * Registers a music zone's four data fields with the reflection system under fixed string names;
 * the component adds no behaviour of its own here.
 */
#include "game/foundation/media/AudioZoneComponent.h"

#include "engine/reflect/Reflect.h"

namespace Shared::Components {

ENGINE_REFLECT(AudioZoneComponent, "Shared.Components.AudioZoneComponent", engine::Component) {
    type.Field("audioClips", &AudioZoneComponent::audioClips);
    type.Field("startDelay", &AudioZoneComponent::startDelay);
    type.Field("endDelay", &AudioZoneComponent::endDelay);
    type.Field("isPriority", &AudioZoneComponent::isPriority);
}

} // namespace Shared::Components
