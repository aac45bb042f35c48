#include "game/scene/level/DecalController.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Material.h"
#include "engine/render/PictureTexture.h"
#include "engine/toolkit/ManagerRegistry.h"
#include "game/foundation/framework/AssetLoader.h"
#include "game/foundation/media/LocalizationManager.h"
#include "game/foundation/services/GameSettings.h"
#include "game/foundation/services/SettingsManager.h"

#include <exception>
#include <stdexcept>

namespace Objects {

using Vantorel::Api::Utilities::AssetLoader;

ENGINE_REFLECT(DecalController, "Objects.DecalController", engine::Component) {
    type.Field("decalProjector", &DecalController::decalProjector);
    type.Field("decalName", &DecalController::decalName);
    type.Field("useLocalization", &DecalController::useLocalization);
}

namespace {
int BaseColorMapId() {
    static const int id = engine::render::Material::PropertyId("_BaseColorMap");
    return id;
}
} // namespace

std::string DecalController::DecalAddress(const std::string& language, const std::string& name) {
    return std::string(AssetLoader::AssetRoot) + "Textures/Decals/" + language + "/" + name + ".png";
}

void DecalController::CreationStep() {
    if (!decalProjector) decalProjector = Owner().Get<engine::render::DecalProjector>();
}

void DecalController::EnableStep() {
    _settingsManager = engine::toolkit::Managers::Find<Managers::SettingsManager>();
    if (!useLocalization) return;
    if (!_subscribed)
        Managers::LocalizationManager::OnTextUpdate.Add(this, &DecalController::UpdateDecalTexture);
    _subscribed = true;
    UpdateDecalTexture();
}

void DecalController::DisableStep() {
    if (!_subscribed) return;
    Managers::LocalizationManager::OnTextUpdate.Remove(this, &DecalController::UpdateDecalTexture);
    _subscribed = false;
}

void DecalController::UpdateDecalTexture() {
    UpdateDecalTextureAsync().Detach();
}

engine::Task<> DecalController::UpdateDecalTextureAsync() {
    engine::Ref<DecalController> self(this);
    try {
        // Without the settings (a scene shown on its own) the default settings' language stands in.
        const std::string language = _settingsManager ? _settingsManager->GetLocalization()
                                                      : Vantorel::Structs::GameSettings{}.Localization;
        const std::string address = DecalAddress(language, decalName);
        std::shared_ptr<engine::TextureAsset> picture =
            co_await AssetLoader::LoadAssetAsync<engine::TextureAsset>(address);
        if (!self) co_return;
        if (!picture) throw std::runtime_error("Decal picture not loaded: " + address);
        if (picture == decal) co_return;
        decal = picture;
        if (auto* material = decalProjector ? decalProjector->GetMaterial() : nullptr)
            material->SetTexture(BaseColorMapId(), engine::render::TextureOfPicture(decal));
    } catch (const std::exception& error) {
        if (self) engine::Log::Error(std::string("Error - ") + error.what(), this);
    }
}

} // namespace Objects
