#pragma once
// The cat's worn parts, one of the cat's components: it shows the worn models under the
// attachment points and colours the fur. At the cat's initialisation it shows what
// CustomizationController says is worn; from then on it follows the equip and unequip
// notifications. It listens while it is itself enabled in the scene, not while the cat root is
// on: the root switches its parts off at death and keeps them off in the cave, where the
// player dresses the cat. Main thread; everything happens inside the notifications.

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ModelRenderer.h"
#include "game/foundation/services/PlayerComponentBase.h"
#include "game/gameplay/home/customization/CustomizationData.h"

#include <map>

namespace Objects::Customizations {
class CustomizationController;
} // namespace Objects::Customizations

namespace Entities::Player::Components {

class CustomizationComponent : public Shared::Objects::Player::PlayerComponentBase {
    ENGINE_TYPE_NAME("Entities.Player.Components.CustomizationComponent")
public:
    using CustomizationData = Objects::Customizations::CustomizationData;
    using PartType = Objects::Customizations::PartType;

    // Where the models of each kind go (editor-set); one left unset is the node of the cat's model
    // named HeadAttach, TailAttach, BeltAttach or FaceAttach, looked up at initialisation.
    engine::Ref<engine::SceneObject> headAttachmentPoint;
    engine::Ref<engine::SceneObject> tailAttachmentPoint;
    engine::Ref<engine::SceneObject> beltAttachmentPoint;
    engine::Ref<engine::SceneObject> faceAttachmentPoint;
    // The renderer of the cat's fur (editor-set); unset, the renderer of the model's "Body" node.
    // Every renderer of the cat sharing its fur material takes the fur too.
    engine::Ref<engine::render::ModelRenderer> furSkinnedMeshRenderer;

    // Shows the worn record's part: the fur's colour and texture, or a copy of the part's model
    // under its attachment point. Nothing for a part the catalogue does not know.
    void ApplyPart(const CustomizationData& data);
    // Takes the kind's shown part away; a fur goes back to the controller's bare fur.
    void RemovePart(const CustomizationData& data);
    // The model now shown for a kind, or nullptr (always nullptr for the fur).
    engine::SceneObject* ShownPart(PartType type) const;
    // Whether the kind has a shown entry (the fur's holds no object).
    bool IsShown(PartType type) const { return _shownParts.contains(type); }

    // Listens to the equip and unequip notifications.
    void EnableStep() override;
    // Stops listening.
    void DisableStep() override;

protected:
    // Builds the attachment map, clears what is shown and shows every worn part.
    void OnInitialized() override;

private:
    // The controller, or nullptr with one log line the first time it is missing.
    Objects::Customizations::CustomizationController* Controller();

    std::map<PartType, engine::Ref<engine::SceneObject>> _attachmentPoints;
    std::map<PartType, engine::Ref<engine::SceneObject>> _shownParts;
    bool _reportedMissingController = false;
};

} // namespace Entities::Player::Components
