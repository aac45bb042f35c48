#pragma once
// The interface tests' world: the committed "Game" scene with its UI group, the managers the
// pages talk to as bare objects, the English texts loaded, and UI drivers on both documents.

#include "engine/assets/Assets.h"
#include "engine/assets/ContentAssets.h"
#include "engine/assets/Resources.h"
#include "engine/serialize/SceneLoader.h"
#include "engine/testing/TestWorld.h"
#include "engine/testing/UiDriver.h"
#include "engine/toolkit/ManagerRegistry.h"
#include "engine/ui/UiDocument.h"
#include "game/foundation/media/LocalizationManager.h"
#include "game/foundation/services/GameLogicManager.h"
#include "game/ui/global/UIGlobalController.h"
#include "game/ui/home/UIGameController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace ui_test {

class UiGame {
public:
    // extraManagers are made after the three every page needs.
    explicit UiGame(std::vector<engine::toolkit::ManagerDeclaration> extraManagers = {}) {
        engine::Assets::SetContentRoot(_root);
        engine::InstallContentAssets(_loader);
        std::vector<engine::toolkit::ManagerDeclaration> managers{
            {"Managers.GameLogicManager", engine::toolkit::ManagerSource::BareObject},
            {"Managers.LocalizationManager", engine::toolkit::ManagerSource::BareObject},
            {"Managers.PlayerManager", engine::toolkit::ManagerSource::BareObject},
            {"Managers.EffectsManager"}};
        managers.insert(managers.end(), extraManagers.begin(), extraManagers.end());
        _registry.CreateManagers(managers);
        EXPECT_TRUE(_loader.ReadSceneList());
        EXPECT_TRUE(_loader.LoadScene("Game")) << _loader.LastError();
        auto* texts = engine::toolkit::Managers::Find<Managers::LocalizationManager>();
        if (texts) texts->LoadLocalizedText("en");
        world.StepFrames(3);
        home = world->FindFirst<UI::Game::UIGameController>();
        overlay = world->FindFirst<UI::Global::UIGlobalController>();
    }
    ~UiGame() {
        world->Shutdown();
        engine::UninstallContentAssets();
        engine::Assets::SetContentRoot(_previous);
        Managers::GameLogicManager::ResetState();
    }
    UiGame(const UiGame&) = delete;
    UiGame& operator=(const UiGame&) = delete;

    // Drives the home document's whole tree.
    engine::testing::UiDriver HomeDriver() { return engine::testing::UiDriver(home->Root()); }
    // Drives the overlay document's whole tree.
    engine::testing::UiDriver OverlayDriver() { return engine::testing::UiDriver(overlay->Root()); }

    engine::testing::TestWorld world;
    UI::Game::UIGameController* home = nullptr;
    UI::Global::UIGlobalController* overlay = nullptr;

private:
    std::filesystem::path _previous = engine::Assets::ContentRoot();
    std::filesystem::path _root = std::filesystem::path(CAVE_PAWS_SOURCE_DIR) / "content";
    // Templated managers (the effects the scene's receivers register with) come from the
    // built-in resources, as at start-up.
    engine::toolkit::ManagerRegistry _registry{
        world.GetWorld(),
        [this](const std::string& name, engine::SceneObject* parent) -> engine::SceneObject* {
            const auto text = engine::Resources::LoadText(name);
            return text ? _loader.InstantiateTemplateText(*text, "resources/" + name + ".json", parent)
                        : nullptr;
        }};
    engine::serialize::SceneLoader _loader{world.GetWorld(), engine::serialize::ContentFiles(_root)};
};

} // namespace ui_test
