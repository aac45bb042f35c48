#pragma once
// Gives a decal projector the picture of its name in the current text language,
// "Textures/Decals/<language>/<name>.png", and follows every language change while enabled.
// Placed by the scene beside (or pointing at) the projector; main thread only; the picture is
// loaded by a task whose continuation runs in the frame loop.

#include "engine/assets/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/render/DecalProjector.h"

#include <memory>
#include <string>

namespace Managers {
class SettingsManager;
}

namespace Objects {

class DecalController : public engine::Component {
    ENGINE_TYPE_NAME("Objects.DecalController")
public:
    // Projects the picture; the one on this object when left empty (editor-set).
    engine::Ref<engine::render::DecalProjector> decalProjector;
    // The picture's file name without folder or extension (editor-set).
    std::string decalName;
    // Follows the text language (editor-set).
    bool useLocalization = true;
    // The picture shown now, or null.
    std::shared_ptr<engine::TextureAsset> decal;

    // Where the picture of this decal lives for a language.
    static std::string DecalAddress(const std::string& language, const std::string& name);
    // Loads the picture of the current language and shows it if it changed; failures are logged
    // and keep the picture shown.
    void UpdateDecalTexture();

    // Takes the projector of its object when none was set.
    void CreationStep() override;
    // Shows the picture and follows language changes.
    void EnableStep() override;
    // Stops following them.
    void DisableStep() override;

private:
    engine::Task<> UpdateDecalTextureAsync();

    engine::Ref<Managers::SettingsManager> _settingsManager;
    bool _subscribed = false;
};

} // namespace Objects
