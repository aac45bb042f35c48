/*
 * Dresses the cat by turning equip records into models or fur paint. OnInitialized resolves the
 * attachment points, clears old models and replays the worn records through ApplyPart; after that
 * the PlayerEvents notifications drive ApplyPart and RemovePart. ApplyPart asks
 * CustomizationController for the part, then repaints a shared material for fur or places a
 * template copy under an attachment point for the other kinds. _shownParts records the outcome by
 * kind, and RemovePart, ShownPart and IsShown rely on it, so it has to change together with the
 * scene.
 */
#include "game/gameplay/home/customization/CustomizationComponent.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Material.h"
#include "engine/serialize/SceneLoader.h"
#include "engine/text/Format.h"
#include "engine/ui/PictureTexture.h"
#include "game/foundation/services/PlayerEvents.h"
#include "game/gameplay/home/customization/CustomizationController.h"

#include <algorithm>
#include <string_view>

namespace Entities::Player::Components {

using Managers::Events::PlayerEvents;
using Objects::Customizations::AllPartTypes;
using Objects::Customizations::CustomizationController;
using Objects::Customizations::CustomizationPart;
using Objects::Customizations::PartTypeName;

ENGINE_REFLECT(CustomizationComponent, "Entities.Player.Components.CustomizationComponent",
               Shared::Objects::Player::PlayerComponentBase) {
    type.Field("headAttachmentPoint", &CustomizationComponent::headAttachmentPoint);
    type.Field("tailAttachmentPoint", &CustomizationComponent::tailAttachmentPoint);
    type.Field("beltAttachmentPoint", &CustomizationComponent::beltAttachmentPoint);
    type.Field("faceAttachmentPoint", &CustomizationComponent::faceAttachmentPoint);
    type.Field("furSkinnedMeshRenderer", &CustomizationComponent::furSkinnedMeshRenderer);
}

namespace {

// Looked up once, on first use, and shared by every cat.
int ColorPropertyId() {
    static const int id = engine::render::Material::PropertyId("_Color");
    return id;
}

std::shared_ptr<const engine::render::Texture> TextureOf(const engine::AssetRef<engine::TextureAsset>& ref) {
    // An unset reference gives null, which PaintFur hands to the material as its main texture.
    if (!ref.Get()) return nullptr;
    return engine::ui::TextureOfPicture(
        std::shared_ptr<const engine::TextureAsset>(ref.Resolved(), ref.Get()));
}

// The cat's fur material is shared by every piece drawn with it (body, head, legs, tail): the fur
// renderer's own copy is painted and handed to all of them, so the head changes with the body.
void PaintFur(engine::SceneObject& cat, engine::render::ModelRenderer* fur, const engine::Color& color,
              const engine::AssetRef<engine::TextureAsset>& texture) {
    if (!fur) return;
    // Taken before GetMaterial, which can give the renderer its own copy; afterwards the old
    // material could no longer be recognised on the other pieces.
    const std::shared_ptr<engine::render::Material> before = fur->SharedMaterial();
    engine::render::Material* material = fur->GetMaterial();
    if (!material) return;
    material->SetColor(ColorPropertyId(), color);
    material->SetMainTexture(TextureOf(texture));
    const std::shared_ptr<engine::render::Material> painted = fur->SharedMaterial();
    // On the first paint, before is M and painted is the copy M1, so the loop swaps M for M1. On
    // the next paint both are M1, which the other pieces already share, and no swap is needed.
    if (painted == before) return;
    // Compares slot by slot: a renderer with eyes in slot 0 and fur in slot 1 has only slot 1
    // replaced.
    for (engine::render::ModelRenderer* renderer : cat.FindAllInChildren<engine::render::ModelRenderer>(true))
        for (int i = 0; i < renderer->MaterialCount(); ++i)
            if (renderer->SharedMaterialAt(i) == before) renderer->SetSharedMaterialAt(i, painted);
}

// The object of that name on or below the cat: the generated cat's attachment points and body come
// from its model when the cat is built, so content cannot reference them.
engine::SceneObject* FindNamed(const engine::SceneObject& cat, std::string_view name) {
    engine::SceneObject* found = nullptr;
    // The callback returns false once a match is found, which ends the walk, so the first object
    // in walk order wins.
    cat.Walk(true, [&](const engine::SceneObject& object) {
        if (object.Name() == name) found = const_cast<engine::SceneObject*>(&object);
        return found == nullptr;
    });
    return found;
}

// The part's materials by index on the copy's renderers, then its colour unless it keeps the
// model's own.
void Recolour(engine::SceneObject& copy, const CustomizationPart& part) {
    const auto renderers = copy.FindAllInChildren<engine::render::ModelRenderer>(true);
    // Renderers and materials pair up by position as far as the shorter list goes: with three
    // renderers and two materials, the third renderer keeps the model's own. An unset material
    // entry also leaves its renderer alone.
    const std::size_t count = std::min(renderers.size(), part.materials.size());
    for (std::size_t i = 0; i < count; ++i)
        if (const auto* material = part.materials[i].Get())
            renderers[i]->SetSharedMaterial(material->SharedMaterial());
    // White means no override. The colour has to follow the materials, because a material set
    // afterwards would replace the tinted one.
    if (part.colorOverride == engine::Color::White) return;
    for (engine::render::ModelRenderer* renderer : renderers)
        if (engine::render::Material* material = renderer->GetMaterial())
            material->SetColor(ColorPropertyId(), part.colorOverride);
}

} // namespace

CustomizationController* CustomizationComponent::Controller() {
    // Looked up on every call, so a controller that appears later is still used. The flag is not
    // reset, so a second disappearance stays unlogged.
    CustomizationController* controller = CustomizationController::Get();
    if (!controller && !_reportedMissingController) {
        _reportedMissingController = true;
        engine::Log::Warning(
            "[CustomizationComponent] No CustomizationController in the scene; the cat wears "
            "nothing",
            this);
    }
    return controller;
}

void CustomizationComponent::EnableStep() {
    // These two registrations need the matching removals in DisableStep, with the same object and
    // methods, or the events would keep calling a disabled component.
    PlayerEvents::OnCustomizationEquipped.Add(this, &CustomizationComponent::ApplyPart);
    PlayerEvents::OnCustomizationUnequipped.Add(this, &CustomizationComponent::RemovePart);
}

void CustomizationComponent::DisableStep() {
    PlayerEvents::OnCustomizationEquipped.Remove(this, &CustomizationComponent::ApplyPart);
    PlayerEvents::OnCustomizationUnequipped.Remove(this, &CustomizationComponent::RemovePart);
}

void CustomizationComponent::OnInitialized() {
    _attachmentPoints.clear();
    struct Point {
        PartType type;
        engine::Ref<engine::SceneObject>* point;
        const char* node; // the model's node used when no point is set
    };
    // Fur is absent because it is painted on the cat and needs no attachment point.
    const Point points[] = {
        {PartType::Head, &headAttachmentPoint, "HeadAttach"},
        {PartType::Tail, &tailAttachmentPoint, "TailAttach"},
        {PartType::Belt, &beltAttachmentPoint, "BeltAttach"},
        {PartType::Face, &faceAttachmentPoint, "FaceAttach"},
    };
    for (const Point& p : points) {
        // The node found is written back to the field, so a point that is already set wins over
        // the name lookup.
        if (!*p.point)
            if (engine::SceneObject* node = FindNamed(Owner(), p.node)) *p.point = *node;
        // A kind whose point is neither set nor found gets no entry, and ApplyPart then shows no
        // model for it.
        if (*p.point) _attachmentPoints[p.type] = *p.point;
    }
    // If this stays unset as well, PaintFur returns at once and the cat's materials are left as
    // they are.
    if (!furSkinnedMeshRenderer)
        if (engine::SceneObject* body = FindNamed(Owner(), "Body"))
            if (auto* renderer = body->Get<engine::render::ModelRenderer>())
                furSkinnedMeshRenderer = *renderer;
    // Models from an earlier initialisation go before the worn parts are shown again. The fur's
    // entry holds no object, so it is only dropped by the clear.
    for (auto& [type, shown] : _shownParts)
        if (engine::SceneObject* model = shown.Get()) GetWorld().Destroy(*model);
    _shownParts.clear();
    CustomizationController* controller = Controller();
    if (!controller) return;
    // ApplyPart reads _attachmentPoints and writes _shownParts, so this must follow the filling of
    // the one and the clearing of the other.
    for (PartType type : AllPartTypes)
        if (auto worn = controller->GetEquippedPartsByType(type)) ApplyPart(*worn);
}

void CustomizationComponent::ApplyPart(const CustomizationData& data) {
    CustomizationController* controller = Controller();
    if (!controller) return;
    const std::shared_ptr<CustomizationPart> part = controller->GetPartByName(data.partType, data.objectName);
    // An unknown name comes back as an empty copy. Returning here, ahead of the removal below,
    // keeps what the kind shows now.
    if (part->IsEmpty()) return;
    if (data.partType == PartType::Fur) {
        PaintFur(Owner(), furSkinnedMeshRenderer.Get(), part->colorOverride, part->textureOverride);
        // The empty reference marks the fur as shown: IsShown gives true and RemovePart finds an
        // entry, while ShownPart still gives null.
        _shownParts[PartType::Fur] = {};
        engine::Log::Info(engine::text::Format("[CustomizationComponent] Fur {0} applied", data.objectName),
                          this);
        return;
    }
    // The old model goes before the new one is tried, so if a later step fails the kind is bare
    // and has no entry.
    if (auto shown = _shownParts.find(data.partType); shown != _shownParts.end()) {
        if (engine::SceneObject* model = shown->second.Get()) GetWorld().Destroy(*model);
        _shownParts.erase(shown);
    }
    const auto point = _attachmentPoints.find(data.partType);
    if (point == _attachmentPoints.end() || !point->second) return;
    const engine::TemplateAsset* model = part->partTemplate.Get();
    auto* loader = engine::serialize::SceneLoader::Current();
    if (!model || !loader) {
        engine::Log::Warning(engine::text::Format("[CustomizationComponent] {0} {1} has no model to show",
                                                  PartTypeName(data.partType), data.objectName),
                             this);
        return;
    }
    engine::SceneObject* copy =
        loader->InstantiateTemplateText(model->Json().dump(), part->partTemplate.Address(),
                                        engine::serialize::Placement().Under(point->second.Get()));
    if (!copy) return;
    // With the kind name "Head" and an asset called "Crown", the copy is named "Head_Crown".
    copy->SetName(engine::text::Format("{0}_{1}", PartTypeName(data.partType), part->AssetName()));
    Recolour(*copy, *part);
    _shownParts[data.partType] = *copy;
    engine::Log::Info(engine::text::Format("[CustomizationComponent] {0} shown", copy->Name()), this);
}

void CustomizationComponent::RemovePart(const CustomizationData& data) {
    // Only the kind is looked at, not the record's name, so an unequip takes away whatever that
    // kind shows. It therefore has to arrive before the equip of a replacement.
    const auto shown = _shownParts.find(data.partType);
    if (shown == _shownParts.end()) return;
    if (data.partType == PartType::Fur) {
        CustomizationController* controller = Controller();
        // The bare fur's colour and texture come from the controller; without it both the paint
        // and the entry stay.
        if (!controller) return;
        PaintFur(Owner(), furSkinnedMeshRenderer.Get(), controller->defaultColor, controller->defaultTexture);
    } else if (engine::SceneObject* model = shown->second.Get()) {
        GetWorld().Destroy(*model);
    }
    _shownParts.erase(shown);
}

engine::SceneObject* CustomizationComponent::ShownPart(PartType type) const {
    const auto shown = _shownParts.find(type);
    return shown == _shownParts.end() ? nullptr : shown->second.Get();
}

} // namespace Entities::Player::Components
