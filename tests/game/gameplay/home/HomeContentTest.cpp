#include "engine/assets/Assets.h"
#include "engine/assets/ContentAssets.h"
#include "engine/serialize/SceneLoader.h"
#include "engine/testing/TestWorld.h"
#include "game/gameplay/home/customization/CustomizationController.h"
#include "game/gameplay/home/decorations/DecorationController.h"
#include "tests/game/GameSceneManagers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>

namespace {

using engine::LogLevel;
using Healpers::Decorations::DecorationController;
using Objects::Customizations::AllPartTypes;
using Objects::Customizations::CustomizationController;
using Objects::Customizations::PartType;
using Objects::Customizations::PartTypeName;

// The committed "Game" scene, loaded as the game loads it, for as long as it lives.
class CommittedGame {
public:
    CommittedGame() {
        engine::Assets::SetContentRoot(_root);
        engine::InstallContentAssets(_loader);
        EXPECT_TRUE(_loader.ReadSceneList());
        _managers.emplace(world.GetWorld(), _loader);
        EXPECT_TRUE(_loader.LoadScene("Game")) << _loader.LastError();
        // The cat's sound loads finish in the first frames, as in the game; a world shut down with
        // them pending leaks their tasks.
        world.StepFrames(4);
    }
    ~CommittedGame() {
        world->Shutdown();
        engine::UninstallContentAssets();
        engine::Assets::SetContentRoot(_previous);
    }

    engine::testing::TestWorld world;

private:
    std::filesystem::path _previous = engine::Assets::ContentRoot();
    std::filesystem::path _root = std::filesystem::path(CAVE_PAWS_SOURCE_DIR) / "content";
    engine::serialize::SceneLoader _loader{world.GetWorld(), engine::serialize::ContentFiles(_root)};
    std::optional<GameTests::GameSceneManagers> _managers;
};

TEST(HomeContentTest, EveryKindOffersFourPartsOrMoreThatCanBeBoughtAndShown) {
    CommittedGame game;
    const auto* controller = CustomizationController::Get();
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(controller->Catalog(), nullptr);
    EXPECT_NE(controller->defaultTexture.Get(), nullptr) << "the bare fur";

    for (PartType type : AllPartTypes) {
        SCOPED_TRACE(PartTypeName(type));
        const auto parts = controller->GetPartsByType(type);
        EXPECT_GE(parts.size(), 4u);
        std::set<std::string> names;
        for (const auto* part : parts) {
            SCOPED_TRACE(part->data.objectName);
            EXPECT_TRUE(names.insert(part->data.objectName).second) << "names are a part's identity";
            EXPECT_EQ(part->data.partType, type);
            // At 0 the coin purse refuses the payment and the part could never be bought.
            EXPECT_GE(part->data.GetPrice(), 1);
            EXPECT_NE(part->preview.Get(), nullptr);
            if (type == PartType::Fur) {
                EXPECT_NE(part->textureOverride.Get(), nullptr) << "applying a fur always sets the texture";
                EXPECT_TRUE(part->materials.empty());
            } else {
                EXPECT_NE(part->partTemplate.Get(), nullptr);
                EXPECT_EQ(part->colorOverride, engine::Color::White) << "models keep their own colours";
            }
        }
    }
    EXPECT_EQ(game.world.Logs().Count(LogLevel::Error), 0u);
}

TEST(HomeContentTest, EveryDecorationHasThreeLevelsAPriceAndAShopPicturePerLevel) {
    CommittedGame game;
    const auto* controller = DecorationController::Get();
    ASSERT_NE(controller, nullptr);
    const auto decorations = controller->GetValidDefaultDecorations();
    EXPECT_EQ(decorations.size(), controller->defaultSceneDecorations.size());
    EXPECT_GE(decorations.size(), 4u);

    std::set<std::string> names;
    for (const auto* decoration : decorations) {
        SCOPED_TRACE(decoration->DecorationName());
        EXPECT_TRUE(names.insert(decoration->DecorationName()).second);
        EXPECT_EQ(decoration->MaxLevel(), 3u);
        EXPECT_GE(decoration->DefaultPrice(), 1u);
        EXPECT_FALSE(decoration->Owner().ActiveInTree()) << "templates are never seen in the cave";
        for (std::uint32_t level = 1; level <= decoration->MaxLevel(); ++level) {
            const std::string picture = "Textures/Shop/Decorations/Categories/" +
                                        decoration->DecorationName() + "/" + std::to_string(level) + ".png";
            auto handle = engine::Assets::LoadNow<engine::TextureAsset>(picture);
            EXPECT_NE(handle.Result(), nullptr) << picture << ": " << handle.Error();
            handle.Release();
        }
    }
    EXPECT_EQ(game.world.Logs().Count(LogLevel::Error), 0u);
}

} // namespace
