#include "game/GameStartup.h"

#include "engine/assets/ContentAssets.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "game/foundation/persistence/EncryptionUtility.h"
#include "game/ui/AdsManager.h"

namespace Game {

using engine::toolkit::ManagerSource;

namespace {
// The level the "Startup" scene chooses and loads.
constexpr std::string_view LevelSceneName = "Game";
} // namespace

const std::vector<engine::toolkit::ManagerDeclaration>& ManagerDeclarations() {
    static const std::vector<engine::toolkit::ManagerDeclaration> order = {
        {"Managers.AudioManager"},
        {"Managers.BonusManager"},
        {"Managers.EffectsManager"},
        {"Managers.EventManager"},
        {"Managers.AnalyticsManager"},
        {"Managers.GameLogicManager"},
        {"Managers.GameStateManager"},
        {"Managers.InputManager"},
        {"Managers.LocalizationManager"},
        {"Managers.PlayerManager", ManagerSource::BareObject},
        {"Managers.SettingsManager"},
        {"Managers.SubtitleManager"},
        {"Managers.TestManager"},
        {"Managers.Ads.AdsManager"},
        {"Vantorel.Api.Utilities.MainThreadDispatcher", ManagerSource::BareObject},
        {"Managers.GameSaveManager"},
        {"Managers.ScreenshotManager"},
    };
    return order;
}

GameStartup::GameStartup(engine::World& world, const engine::platform::AppConfig& config,
                         std::filesystem::path content)
    : _world(world) {
    Managers::EncryptionUtility::SetSalt(config.SaveSalt());
    Managers::Ads::AdsManager::ADRewardId = config.AdvertUnitId();
    _loader = std::make_unique<engine::serialize::SceneLoader>(world, engine::serialize::ContentFiles(content));
    engine::InstallContentAssets(*_loader);
    _registry = std::make_unique<engine::toolkit::ManagerRegistry>(
        world, [this](const std::string& templateName, engine::SceneObject* parent) -> engine::SceneObject* {
            const auto text = engine::Resources::LoadText(templateName);
            if (!text) {
                engine::Log::Error("No built-in resource " + templateName);
                return nullptr;
            }
            return _loader->InstantiateTemplateText(*text, "resources/" + templateName + ".json", parent);
        });
}

// The asset hooks point into this start-up's loader: they go with it.
GameStartup::~GameStartup() { engine::UninstallContentAssets(); }

bool GameStartup::Start() {
    if (!_loader->ReadSceneList()) {
        _error = _loader->LastError().empty() ? "cannot read the scene list" : _loader->LastError();
        return false;
    }
    _registry->CreateManagers(ManagerDeclarations());
    if (!_loader->LoadScene(0)) {
        _error = _loader->LastError();
        return false;
    }
    return true;
}

bool GameStartup::StartUpGoesOn() {
    if (_levelLoaded) return true;
    if (_world.ActiveScene().Name() == LevelSceneName) {
        _levelLoaded = true;
        return true;
    }
    // The "Startup" scene's load cleared the loader's error; any error since is a load of the
    // start-up frames that failed (the level itself, or a template it needs).
    if (_loader->LastError().empty()) return true;
    _error = _loader->LastError();
    return false;
}

} // namespace Game
