#include "engine/assets/Assets.h"
#include "engine/core/SceneObject.h"
#include "engine/render/DecalProjector.h"
#include "engine/render/Material.h"
#include "engine/testing/TestWorld.h"
#include "engine/toolkit/ManagerRegistry.h"
#include "game/foundation/framework/AssetLoader.h"
#include "game/foundation/media/LocalizationManager.h"
#include "game/foundation/services/SettingsManager.h"
#include "game/scene/level/DecalController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using engine::LogLevel;

std::vector<std::string> Texts(const std::vector<engine::LogEntry>& entries) {
    std::vector<std::string> texts;
    for (const auto& entry : entries)
        texts.push_back(entry.text);
    return texts;
}
using Objects::DecalController;

// The committed decal pictures, with the settings' language set by hand.
class DecalTest : public ::testing::Test {
protected:
    DecalTest() : _previousRoot(engine::Assets::ContentRoot()) {
        Vantorel::Api::Utilities::AssetLoader::ForgetLoadedAssets();
        engine::Assets::SetContentRoot(std::filesystem::path(CAVE_PAWS_SOURCE_DIR) / "content");
        registry.CreateManagers({{"Managers.SettingsManager", engine::toolkit::ManagerSource::BareObject}});
        settings = engine::toolkit::Managers::Find<Managers::SettingsManager>();
        // Without a save store the settings say they cannot load; the decals only read the language.
        world.StepFrames(1);
        world.Logs().Clear();
    }
    ~DecalTest() override {
        world->Shutdown();
        Vantorel::Api::Utilities::AssetLoader::ForgetLoadedAssets();
        engine::Assets::SetContentRoot(_previousRoot);
    }
    DecalController& Decal(const std::string& name) {
        engine::SceneObject& object = world->CreateInactiveObject("Decal");
        object.Attach<engine::render::DecalProjector>();
        auto& decal = object.Attach<DecalController>();
        decal.decalName = name;
        object.SetActive(true);
        world.StepFrames(3);
        return decal;
    }
    // The address of the picture the projector's material draws, or "none".
    static std::string Shown(DecalController& decal) { return decal.decal ? decal.decal->Address() : "none"; }
    void SwitchLanguage(const std::string& language) {
        settings->gameSettings.Localization = language;
        Managers::LocalizationManager::OnTextUpdate.Invoke();
        world.StepFrames(3);
    }

    engine::testing::TestWorld world;
    engine::toolkit::ManagerRegistry registry{world.GetWorld(), [](const std::string&, engine::SceneObject*) {
                                                  return static_cast<engine::SceneObject*>(nullptr);
                                              }};
    Managers::SettingsManager* settings = nullptr;

private:
    std::filesystem::path _previousRoot;
};

TEST_F(DecalTest, EveryDecalShowsThePictureOfTheTextLanguageAndFollowsItsChanges) {
    settings->gameSettings.Localization = "en";
    DecalController& home = Decal("HomeSign");
    DecalController& path = Decal("PathSign");
    const struct {
        const char* language;
        const char* home;
        const char* path;
    } steps[] = {{"en", "Textures/Decals/en/HomeSign.png", "Textures/Decals/en/PathSign.png"},
                 {"ru", "Textures/Decals/ru/HomeSign.png", "Textures/Decals/ru/PathSign.png"},
                 {"en", "Textures/Decals/en/HomeSign.png", "Textures/Decals/en/PathSign.png"}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.language);
        SwitchLanguage(step.language);
        EXPECT_EQ(Shown(home), step.home);
        EXPECT_EQ(Shown(path), step.path);
        auto* material = home.decalProjector->GetMaterial();
        ASSERT_NE(material, nullptr);
        EXPECT_NE(material->GetTexture("_BaseColorMap"), nullptr);
    }
    for (const auto& entry : world.Logs().Entries())
        if (entry.level == LogLevel::Error) ADD_FAILURE() << entry.text;

    // Switched off, a decal keeps its picture through a language change.
    path.SetEnabled(false);
    SwitchLanguage("ru");
    EXPECT_EQ(Shown(home), "Textures/Decals/ru/HomeSign.png");
    EXPECT_EQ(Shown(path), "Textures/Decals/en/PathSign.png");
}

TEST_F(DecalTest, ALanguageOrNameThatLeavesTheDecalFolderIsRefusedAndThePictureStays) {
    settings->gameSettings.Localization = "en";
    DecalController& decal = Decal("HomeSign");
    ASSERT_EQ(Shown(decal), "Textures/Decals/en/HomeSign.png");
    world.Logs().Clear();
    SwitchLanguage("../../Textures/Decals/ru");
    EXPECT_EQ(Shown(decal), "Textures/Decals/en/HomeSign.png");
    EXPECT_EQ(
        Texts(world.Logs().Entries()),
        (std::vector<std::string>{
            "Refused asset address \"assets/Textures/Decals/../../Textures/Decals/ru/HomeSign.png\": it "
            "leaves the asset root",
            "Failed to load Engine.Assets.TextureAsset at assets/Textures/Decals/../../Textures/Decals/ru/"
            "HomeSign.png",
            "Error - Decal picture not loaded: "
            "assets/Textures/Decals/../../Textures/Decals/ru/HomeSign.png"}));
}

} // namespace
