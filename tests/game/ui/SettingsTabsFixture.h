#pragma once
// The settings tabs' tests' world: one run of the game as far as its settings go (the managers
// from their templates, the texts, the keys, a settings file in a data folder that outlives the
// run) and the committed settings page, whose panes the tabs are opened on. A second Session on
// the same folder is a restart.

#include "engine/assets/Assets.h"
#include "engine/assets/ContentAssets.h"
#include "engine/assets/Resources.h"
#include "engine/input/ActionAsset.h"
#include "engine/input/ActionMap.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PlayerActionRelay.h"
#include "engine/platform/Application.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "engine/serialize/SceneLoader.h"
#include "engine/testing/InputInjection.h"
#include "engine/testing/TestWorld.h"
#include "engine/testing/UiDriver.h"
#include "engine/toolkit/ManagerRegistry.h"
#include "engine/ui/LayoutDocument.h"
#include "game/foundation/framework/AssetLoader.h"
#include "game/foundation/media/LocalizationManager.h"
#include "game/foundation/persistence/DataStorage.h"
#include "game/foundation/persistence/EncryptionUtility.h"
#include "game/foundation/services/InputManager.h"
#include "game/foundation/services/SettingsManager.h"
#include "game/ui/pages/BaseTabController.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace settings_tabs_test {

namespace fs = std::filesystem;

// A data folder that outlives the sessions of one test.
class DataFolder {
public:
    DataFolder() {
        std::string pattern = (fs::temp_directory_path() / "settings-tabs-XXXXXX").string();
        _path = ::mkdtemp(pattern.data());
    }
    ~DataFolder() { fs::remove_all(_path); }
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    const fs::path& Path() const { return _path; }

private:
    fs::path _path;
};

class Session {
public:
    // Starts the game's settings on the data folder, with the screen given (or the headless one).
    explicit Session(const fs::path& data, engine::render::ScreenBackend* screen = nullptr) {
        engine::platform::Application::SetDataFolderOverride(data);
        Managers::EncryptionUtility::SetSalt("abcdefghijklmnop01234567");
        Managers::DataStorage::ForgetUnreadable();
        Vantorel::Api::Utilities::AssetLoader::ForgetLoadedAssets();
        engine::Assets::SetContentRoot(Content());
        engine::InstallContentAssets(_loader);
        engine::render::RenderSettings::Current().LoadQualityLevels(Content() / "config" / "quality.json");
        engine::render::Screen::Current().UseBackend(screen);
        _registry.CreateManagers({{"Managers.AudioManager"},
                                  {"Managers.InputManager"},
                                  {"Managers.LocalizationManager"},
                                  {"Managers.GameSaveManager"},
                                  {"Managers.SettingsManager"}});
        StepUntilTexts();
        auto layout =
            engine::Assets::LoadNow<engine::ui::LayoutDocument>("UI/Layouts/SettingsPage.xml").Result();
        page = layout->Instantiate("page");
        // The settings' own start-up trace is not the tabs' business.
        world.Logs().Clear();
    }
    // The error lines logged since the start-up.
    std::vector<std::string> Errors() {
        std::vector<std::string> lines;
        for (const auto& entry : world.Logs().Entries())
            if (entry.level == engine::LogLevel::Error) lines.push_back(entry.text);
        return lines;
    }
    ~Session() {
        if (tab) tab->RemoveActions();
        tab.reset();
        world->Shutdown();
        engine::UninstallContentAssets();
        engine::render::Screen::Current().UseBackend(nullptr);
        engine::render::RenderSettings::Current().LoadQualityLevels(Content() / "config" / "quality.json");
        Vantorel::Api::Utilities::AssetLoader::ForgetLoadedAssets();
        engine::Assets::SetContentRoot(_previousRoot);
        engine::platform::Application::SetDataFolderOverride(std::nullopt);
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Closes the open tab, as the page does on a tab click, and opens a new one on its pane.
    template <class Tab> Tab& Open(const char* pane) {
        if (tab) tab->RemoveActions();
        // As the page host does: only the open tab's pane takes room on the page.
        for (const auto& other : page->QueryAll("tab-pane"))
            other->SetDisplay(engine::ui::DisplayMode::None);
        auto made = std::make_unique<Tab>(page->Query(pane), nullptr);
        Tab& opened = *made;
        tab = std::move(made);
        opened.Open();
        return opened;
    }
    // Steps frames until the texts (and the language the settings load) are in place.
    void StepUntilTexts() {
        for (int i = 0; i < 20; ++i)
            world.StepFrames(1);
    }
    // A key pressed and let go, with the frames the rebinding waits for a better match.
    void Tap(const char* key) {
        inject.TapKey(key);
        world.StepFrames(3);
    }

    Managers::SettingsManager& Settings() {
        return *engine::toolkit::Managers::Find<Managers::SettingsManager>();
    }
    Managers::LocalizationManager& Texts() {
        return *engine::toolkit::Managers::Find<Managers::LocalizationManager>();
    }
    engine::input::ActionMap& PlayerMap() {
        return *engine::toolkit::Managers::Find<Managers::InputManager>()->PlayerInput()->Asset()->FindMap(
            "Player");
    }
    template <class T> std::shared_ptr<T> Find(const char* name) { return page->Query<T>(name); }
    engine::testing::UiDriver Driver() { return engine::testing::UiDriver(page); }
    // The settings file's bytes (each write enciphers afresh, so any write changes them).
    std::string SettingsFileBytes() const {
        std::ifstream in(engine::platform::Application::DataFolder() / "settings.data", std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Builds a committed template at the root of the world.
    engine::SceneObject* Instantiate(const char* address) {
        auto* made = _loader.InstantiateTemplate(address, nullptr);
        EXPECT_NE(made, nullptr) << _loader.LastError();
        return made;
    }

    static fs::path Content() { return fs::path(CAVE_PAWS_SOURCE_DIR) / "content"; }

    engine::testing::TestWorld world;
    engine::input::InputSystem input{world.GetWorld()};
    engine::testing::InputInjector inject{input};
    std::shared_ptr<engine::ui::Element> page;
    std::unique_ptr<UI::Global::Controllers::SettingsControllers::BaseTabController> tab;

private:
    fs::path _previousRoot = engine::Assets::ContentRoot();
    engine::serialize::SceneLoader _loader{world.GetWorld(), engine::serialize::ContentFiles(Content())};
    engine::toolkit::ManagerRegistry _registry{
        world.GetWorld(),
        [this](const std::string& name, engine::SceneObject* parent) -> engine::SceneObject* {
            const auto text = engine::Resources::LoadText(name);
            return text ? _loader.InstantiateTemplateText(*text, "resources/" + name + ".json", parent)
                        : nullptr;
        }};
};

} // namespace settings_tabs_test
