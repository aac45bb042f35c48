#pragma once
// A small cave path for the path tests: two biomes of primitive blocks (boxes and cylinders), the
// block and particle templates as text, a path object holding PathController then PathSystem, a
// directional light and a cat whose path Z the test sets. The path starts at the first frame.

#include "engine/assets/ContentAssets.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Random.h"
#include "engine/render/Light.h"
#include "engine/serialize/SceneLoader.h"
#include "engine/testing/TestWorld.h"
#include "game/gameplay/path/PathController.h"
#include "game/gameplay/path/PathSystem.h"
#include "game/gameplay/player/PlayerController.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace PathTests {

using Objects::Cave::PathSystem;
using Objects::Cave::Path::PathController;
using Objects::Cave::SO::CaveBiomeAsset;
using Objects::Cave::SO::CaveType;
using Objects::Cave::SO::PathData;
using Objects::Cave::SO::PathDataAsset;

// The run cat as the path sees it: a block number and a position.
class TestCat : public Entities::Player::PlayerController {
    ENGINE_TYPE_NAME("Tests.Path.TestCat")
public:
    int pathZ = 0;
    int GetCurrentPathZ() const override { return pathZ; }
};

// The generic block: a mesh holder and a renderer.
inline constexpr const char* BlockTemplate =
    R"({"name": "Block", "components": [{"$type": "Engine.Render.MeshHolder"},
                                         {"$type": "Engine.Render.ModelRenderer"}]})";
// The decoration's effect; its controller's reference is set here, not found at creation.
inline constexpr const char* EffectTemplate =
    R"({"id": "fx", "name": "Effect", "components": [
          {"$type": "Engine.Render.ParticleSystem"},
          {"$type": "Objects.Cave.Logic.ParticleEffectController", "copyTrigger": false,
           "reference": {"$ref": "fx", "component": "Engine.Render.ParticleSystem"}}]})";

// A data asset reference that reads as its record, as content would have it.
template <class T> struct RecordRef : engine::AssetRef<engine::DataAsset> {
    T* operator->() const { return Get()->template As<T>(); }
    T& operator*() const { return *operator->(); }
};

// A new record of T held by a data asset named `name`, as the data loader would make it.
template <class T> RecordRef<T> NewRecord(const std::string& name) {
    auto asset = std::make_shared<engine::DataAsset>(engine::reflect::TypeOf<T>());
    asset->template As<T>()->SetAssetName(name);
    RecordRef<T> ref;
    ref.SetAddress("Path/" + name + ".json");
    ref.SetResolved(asset);
    return ref;
}

// A shared material as a material file gives it.
inline engine::AssetRef<engine::render::MaterialAsset> NewMaterial(const std::string& name) {
    engine::AssetRef<engine::render::MaterialAsset> ref;
    ref.SetAddress("Materials/" + name + ".json");
    ref.SetResolved(std::make_shared<engine::render::MaterialAsset>(
        std::make_shared<engine::render::Material>("Lit", name), nullptr));
    return ref;
}

class PathFixture : public ::testing::Test {
protected:
    explicit PathFixture(std::uint32_t seed = 12345) : world(0.01, seed) {
        SetTemplate(blockTemplate, "Templates/Block.json", BlockTemplate);
        SetTemplate(effectTemplate, "Templates/Effect.json", EffectTemplate);
        sparkle->main.startColor = engine::Color::Yellow;
        biomes = {MakeBiome("Amber", {1.0f, 0.8f, 0.5f}, 1.0f), MakeBiome("Moss", {0.4f, 1.0f, 0.6f}, 1.2f)};
    }

    // The shared material a biome asset names.
    static std::shared_ptr<engine::render::Material>
    MaterialOf(const engine::AssetRef<engine::render::MaterialAsset>& ref) {
        return CaveBiomeAsset::MaterialOf(ref);
    }

    // A biome of one platform and one wall asset of its own primitives.
    RecordRef<CaveBiomeAsset> MakeBiome(const std::string& name, engine::Color color, float platformWidth) {
        RecordRef<CaveBiomeAsset> biome = NewRecord<CaveBiomeAsset>(name);
        biome->platformWidth = platformWidth;
        biome->wallWidth = 3.0f;
        biome->wallLength = 2.0f;
        biome->decorationYOffset = 0.0f;
        biome->biomeMaterial = NewMaterial(name + " Rock");
        biome->wallDecorationMaterial = NewMaterial(name + " Wall Deco");
        biome->platformDecorationMaterial = NewMaterial(name + " Deco");
        biome->platformBlocks.pathDates = {MakeAsset(name + " Platform", CaveType::Platform, "Box")};
        biome->wallTemplates.pathDates = {MakeAsset(name + " Wall", CaveType::Wall, "Cylinder")};
        biome->biomeDistance = 20;
        biome->biomeColor = color;
        biome->biomeColorOutline = color * 0.3f;
        biome->biomeChance = 50.0f;
        return biome;
    }

    // A block asset whose prototype and decoration prototype carry primitive meshes.
    RecordRef<PathDataAsset> MakeAsset(const std::string& name, CaveType type, const std::string& primitive) {
        RecordRef<PathDataAsset> asset = NewRecord<PathDataAsset>(name);
        asset->pathData.caveType = type;
        Prototype(asset->pathData.pathObjectData, name, primitive);
        Prototype(asset->pathData.pathDecorationData, name + " Deco", "Sphere");
        asset->pathData.pathObjectData.offsetXDiapasons = {0.0f, 0.5f};
        asset->pathData.pathObjectData.offsetYDiapasons = {0.0f, 0.25f};
        asset->pathData.pathDecorationData.offsetDiapasons = {4.0f, 4.0f};
        asset->pathData.pathDecorationData.particleSystem = sparkle;
        return asset;
    }

    // Builds the path object (PathController before PathSystem), the light and the cat; the path
    // starts at the next frame.
    void Build(int poolSize = 60, int initialPlatforms = 40) {
        engine::World& w = world.GetWorld();
        lightObject = &w.CreateObject("Sun");
        lightObject->GetTransform().SetLocalEuler({50.0f, 30.0f, 0.0f});
        light = &lightObject->Attach<engine::render::Light>();
        catObject = &w.CreateInactiveObject("Cat");
        cat = &catObject->Attach<TestCat>();

        pathObject = &w.CreateInactiveObject("Path");
        controller = &pathObject->Attach<PathController>();
        controller->directionalLight = light;
        controller->initialPlatforms = initialPlatforms;
        system = &pathObject->Attach<PathSystem>();
        system->objectTemplate = blockTemplate;
        system->particleEffectObject = effectTemplate;
        system->pathController = controller;
        system->biomes.assign(biomes.begin(), biomes.end());
        system->poolSize = poolSize;
        pathObject->SetActive(true);
        controller->OnPlayerUpdated(cat);
    }

    // Where an entry's block stands.
    static engine::Vector3 PositionOf(const PathData* entry) {
        return entry->pathObjectData.model->GetTransform().Position();
    }

    // Places the cat on a block, as its move does.
    void PutCatAt(int z) {
        cat->pathZ = z;
        catObject->GetTransform().SetPosition({1.0f, 4.1f, static_cast<float>(z)});
    }

    // One run move: the cat steps forward, a block is added at the far end, old ones go.
    void Move() {
        PutCatAt(cat->pathZ + 1);
        controller->BuildNextBlock(false);
        controller->CleanupOldBlocks(catObject->GetTransform().Position());
    }

    // The live path, the grid and the pools agree: every live platform is out of its pool, active
    // and in the grid under its cell; nothing is live twice; the pools and the live path together
    // hold every entry.
    void ExpectConsistent(const std::string& where) const {
        SCOPED_TRACE(where);
        std::set<const PathData*> seen;
        for (const auto& platform : controller->ActivePlatforms()) {
            ASSERT_NE(platform.pathData, nullptr);
            EXPECT_TRUE(seen.insert(platform.pathData).second) << "platform live twice";
            EXPECT_FALSE(platform.pathData->queued);
            const engine::SceneObject* block = platform.pathData->pathObjectData.model.Get();
            ASSERT_NE(block, nullptr);
            EXPECT_TRUE(block->OwnActive());
            auto cell = controller->PlatformCache().find(
                PathController::GetGridKey(block->GetTransform().Position()));
            ASSERT_NE(cell, controller->PlatformCache().end());
            EXPECT_EQ(cell->second.pathData, platform.pathData);
        }
        EXPECT_EQ(controller->PlatformCache().size(), controller->ActivePlatforms().size());
        for (const auto& wall : controller->ActiveWalls()) {
            EXPECT_TRUE(seen.insert(wall.pathData).second) << "wall live twice";
            EXPECT_FALSE(wall.pathData->queued);
        }
        for (CaveType type : {CaveType::Platform, CaveType::Wall}) {
            const auto* pool = system->Pool(type);
            ASSERT_NE(pool, nullptr);
            const std::size_t live = type == CaveType::Platform ? controller->ActivePlatforms().size()
                                                                : controller->ActiveWalls().size();
            EXPECT_EQ(pool->Count() + live, pool->Entries().size());
            for (const auto& entry : pool->Entries())
                if (entry->queued) {
                    EXPECT_FALSE(entry->pathObjectData.model->OwnActive());
                    EXPECT_FALSE(entry->pathDecorationData.model->OwnActive());
                }
        }
    }

    engine::testing::TestWorld world;
    engine::serialize::SceneLoader loader{world.GetWorld(),
                                          engine::serialize::ContentFiles(world.DataFolder())};
    engine::AssetRef<engine::TemplateAsset> blockTemplate;
    engine::AssetRef<engine::TemplateAsset> effectTemplate;
    RecordRef<Objects::Cave::Logic::ParticlePreset> sparkle =
        NewRecord<Objects::Cave::Logic::ParticlePreset>("Sparkle");
    std::vector<RecordRef<CaveBiomeAsset>> biomes;
    engine::SceneObject* lightObject = nullptr;
    engine::render::Light* light = nullptr;
    engine::SceneObject* catObject = nullptr;
    TestCat* cat = nullptr;
    engine::SceneObject* pathObject = nullptr;
    PathController* controller = nullptr;
    PathSystem* system = nullptr;

private:
    static void SetTemplate(engine::AssetRef<engine::TemplateAsset>& ref, const std::string& address,
                            const char* text) {
        ref.SetAddress(address);
        ref.SetResolved(std::make_shared<engine::TemplateAsset>(nlohmann::ordered_json::parse(text)));
    }
    void Prototype(Objects::Cave::SO::PathObject& object, const std::string& name,
                   const std::string& primitive) {
        engine::SceneObject& prototype = world.GetWorld().CreateInactiveObject(name);
        auto& filter = prototype.Attach<engine::render::MeshHolder>();
        filter.primitive = primitive;
        object.model = &prototype;
        object.filter = &filter;
        object.renderer = &prototype.Attach<engine::render::ModelRenderer>();
    }
};

} // namespace PathTests
