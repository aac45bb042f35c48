#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshHolder.h"
#include "engine/render/ModelAsset.h"
#include "engine/testing/TestWorld.h"
#include "game/gameplay/home/customization/CustomizationController.h"
#include "game/gameplay/home/decorations/DecorationController.h"
#include "tests/game/GameSceneFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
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
    CommittedGame() { EXPECT_TRUE(_game.Load(4)); }

private:
    GameTests::GameSceneFixture _game;

public:
    engine::testing::TestWorld& world = _game.world;
};

// The names of the models the art has for a kind of part.
std::set<std::string> ModelsOfKind(const std::string& kind) {
    std::set<std::string> names;
    const auto folder = std::filesystem::path(CAVE_PAWS_SOURCE_DIR) / "content/assets/Models/Parts" / kind;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".glb") names.insert(entry.path().stem().string());
    return names;
}

TEST(HomeContentTest, EveryPartTheArtHasIsOfferedWithItsModelPreviewAndFurTexture) {
    CommittedGame game;
    const auto* controller = CustomizationController::Get();
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(controller->Catalog(), nullptr);
    EXPECT_NE(controller->defaultTexture.Get(), nullptr) << "the bare fur";

    for (PartType type : AllPartTypes) {
        SCOPED_TRACE(PartTypeName(type));
        const auto parts = controller->GetPartsByType(type);
        const std::string kind = PartTypeName(type);
        std::set<std::string> names;
        for (const auto* part : parts) {
            SCOPED_TRACE(part->data.objectName);
            EXPECT_TRUE(names.insert(part->data.objectName).second) << "names are a part's identity";
            EXPECT_EQ(part->data.partType, type);
            // At 0 the coin purse refuses the payment and the part could never be bought.
            EXPECT_GE(part->data.GetPrice(), 1);
            EXPECT_NE(part->preview.Get(), nullptr);
            EXPECT_EQ(part->preview.Address(),
                      "Textures/Shop/Parts/" + kind + "/" + part->data.objectName + ".png");
            if (type == PartType::Fur) {
                EXPECT_NE(part->textureOverride.Get(), nullptr) << "applying a fur always sets the texture";
                EXPECT_TRUE(part->materials.empty());
                // Colour furs tint the default fur; patterned ones carry their own colours.
                const bool patterned = part->colorOverride == engine::Color::White;
                EXPECT_EQ(part->textureOverride.Address(),
                          "Textures/Fur/" + (patterned ? part->data.objectName : std::string("Default")) +
                              ".png");
            } else {
                ASSERT_NE(part->partTemplate.Get(), nullptr);
                EXPECT_EQ(part->colorOverride, engine::Color::White) << "models keep their own colours";
                const auto& shown = part->partTemplate->Json()["components"][0];
                EXPECT_EQ(shown.value("$type", ""), "Engine.Render.ModelInstance");
                EXPECT_EQ(shown["model"].value("$asset", ""),
                          "Models/Parts/" + kind + "/" + part->data.objectName + ".glb");
            }
        }
        if (type == PartType::Fur)
            EXPECT_GE(names.size(), 4u);
        else
            EXPECT_EQ(names, ModelsOfKind(kind)) << "one part per model, named as the model";
    }
    EXPECT_EQ(game.world.Logs().Count(LogLevel::Error), 0u);
}

TEST(HomeContentTest, EveryDecorationHasThreeLevelsAPriceAndAShopPicturePerLevelAndStandsAtItsSlot) {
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

    // Each stands at the cave home's slot of its name; a placed copy at the highest level shows
    // the model's three level pieces, as the level rule asks.
    auto cave = engine::Assets::LoadNow<engine::render::ModelAsset>("Models/CaveHome.glb");
    ASSERT_NE(cave.Result(), nullptr);
    const auto& nodes = cave.Result()->Data().nodes;
    auto* placing = DecorationController::Get();
    for (const auto* decoration : decorations) {
        SCOPED_TRACE(decoration->DecorationName());
        const auto slot = std::find_if(nodes.begin(), nodes.end(), [&](const auto& node) {
            return node.name == "Slot_" + decoration->DecorationName();
        });
        ASSERT_NE(slot, nodes.end());
        engine::Vector3 at = slot->position;
        for (int parent = slot->parent; parent >= 0; parent = nodes[static_cast<std::size_t>(parent)].parent)
            at += nodes[static_cast<std::size_t>(parent)].position;
        EXPECT_EQ(decoration->SavedPosition(), at);

        placing->PlaceDecorationInScene(
            DecorationController::DecorationData(decoration->DecorationName(), 3, 3, 1, true, true));
        const auto* placed = placing->SceneDecorations().back().Get();
        ASSERT_NE(placed, nullptr);
        for (const auto& level : placed->levelObjects) {
            ASSERT_TRUE(level);
            EXPECT_TRUE(level->ActiveInTree());
            const auto* holder = level->FindInChildren<engine::render::MeshHolder>();
            EXPECT_TRUE(holder && holder->HasMesh()) << level->Name();
        }
    }
    cave.Release();
    EXPECT_EQ(game.world.Logs().Count(LogLevel::Error), 0u);
}

// Placed at their highest level, every decoration stands whole inside the cave camera's portrait
// picture, around the cat: the cave is seen through that camera only.
TEST(HomeContentTest, EveryDecorationAtItsHighestLevelIsSeenWholeByTheCaveCamera) {
    CommittedGame game;
    auto* controller = DecorationController::Get();
    ASSERT_NE(controller, nullptr);
    const engine::render::Camera* cave = nullptr;
    for (const auto* camera : game.world->FindAll<engine::render::Camera>())
        if (camera->Owner().Name() == "CaveCamera") cave = camera;
    ASSERT_NE(cave, nullptr);
    for (const auto* decoration : controller->GetValidDefaultDecorations())
        controller->PlaceDecorationInScene(DecorationController::DecorationData(
            decoration->DecorationName(), decoration->MaxLevel(), decoration->MaxLevel(), 1, true, true));
    ASSERT_EQ(controller->SceneDecorations().size(), controller->GetValidDefaultDecorations().size());

    struct Screen {
        int width, height;
    };
    for (const Screen screen : {Screen{540, 960}, Screen{1080, 1920}})
        for (const auto& placed : controller->SceneDecorations()) {
            SCOPED_TRACE(placed->DecorationName() + " at " + std::to_string(screen.width));
            const auto holders = placed->Owner().FindAllInChildren<engine::render::MeshHolder>();
            ASSERT_FALSE(holders.empty());
            for (const auto* holder : holders) {
                ASSERT_TRUE(holder->HasMesh());
                const engine::Bounds& bounds = holder->SharedMesh()->GetBounds();
                for (int corner = 0; corner < 8; ++corner) {
                    const engine::Vector3 local{corner & 1 ? bounds.Max().x : bounds.Min().x,
                                                corner & 2 ? bounds.Max().y : bounds.Min().y,
                                                corner & 4 ? bounds.Max().z : bounds.Min().z};
                    const engine::Vector3 at = cave->WorldToScreenPoint(
                        holder->Owner().GetTransform().TransformPoint(local), screen.width, screen.height);
                    EXPECT_GT(at.z, 0.0f);
                    EXPECT_GE(at.x, 0.0f);
                    EXPECT_LE(at.x, static_cast<float>(screen.width));
                    EXPECT_GE(at.y, 0.0f);
                    EXPECT_LE(at.y, static_cast<float>(screen.height));
                }
            }
        }
}

} // namespace
