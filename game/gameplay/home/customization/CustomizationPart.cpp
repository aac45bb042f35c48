/*
 * Registers the fields of a catalogue part on top of its engine::DataRecord base; the player-side
 * record is nested whole as the field data, described by its own registration rather than
 * flattened here.
 */
#include "game/gameplay/home/customization/CustomizationPart.h"

#include "engine/reflect/Reflect.h"

namespace Objects::Customizations {

ENGINE_REFLECT(CustomizationPart, "Objects.Customizations.CustomizationPart", engine::DataRecord) {
    type.Field("data", &CustomizationPart::data);
    type.Field("preview", &CustomizationPart::preview);
    type.Field("partTemplate", &CustomizationPart::partTemplate);
    type.Field("colorOverride", &CustomizationPart::colorOverride);
    type.Field("textureOverride", &CustomizationPart::textureOverride);
    type.Field("materials", &CustomizationPart::materials);
}

} // namespace Objects::Customizations
