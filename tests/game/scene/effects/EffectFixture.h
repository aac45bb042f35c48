#pragma once
// A small world for the effect tests: the effects manager made from its committed template (so
// the three effects and their sounds are the game's own), a player registry with a cat root at
// the origin, a settings service and the game clock. Frames last 10 ms; scripted random draws,
// impulses and the clock are put back after each test.

#include "engine/animation/CameraShake.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ContentAssets.h"
#include "engine/assets/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Random.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/serialize/SceneLoader.h"
#include "engine/testing/TestWorld.h"
#include "engine/toolkit/ManagerRegistry.h"
#include "game/foundation/services/BasePlayerController.h"
#include "game/foundation/services/GameLogicManager.h"
#include "game/foundation/services/PlayerManager.h"
#include "game/foundation/services/SettingsManager.h"
#include "game/scene/EffectsManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace EffectTests {

// A cat root of no particular kind: the shake only needs its transform.
class EffectCatRoot : public Shared::Objects::Player::BasePlayerController {
    ENGINE_TYPE_NAME("Tests.Effects.EffectCatRoot")
public:
    void OnResetAction() override {}
    Managers::SaveValue CaptureState() override { return Managers::SaveValue::Of(0); }
    void RestoreState(const std::string&) override {}
};

// Points the asset system at the committed content while it lives.
struct CommittedContent {
    std::filesystem::path previous = engine::Assets::ContentRoot();
    std::filesystem::path root = std::filesystem::path(CAVE_PAWS_SOURCE_DIR) / "content";
    CommittedContent() { engine::Assets::SetContentRoot(root); }
    ~CommittedContent() {
        engine::UninstallContentAssets();
        engine::Assets::SetContentRoot(previous);
    }
};

class EffectFixture : public ::testing::Test {
protected:
    EffectFixture() {
        engine::InstallContentAssets(loader);
        registry.CreateManagers({{"Managers.GameLogicManager", engine::toolkit::ManagerSource::BareObject},
                                 {"Managers.PlayerManager", engine::toolkit::ManagerSource::BareObject},
                                 {"Managers.SettingsManager", engine::toolkit::ManagerSource::BareObject},
                                 {"Managers.EffectsManager"}});
        catObject.Attach<EffectCatRoot>();
        engine::animation::ImpulseSource::ClearAll();
    }
    ~EffectFixture() override {
        engine::Random::ClearScript();
        engine::animation::ImpulseSource::ClearAll();
        world->Shutdown();
        Managers::GameLogicManager::ResetState();
    }

    Managers::EffectsManager& Effects() { return *Managers::EffectsManager::Find(); }
    template <class T> T& Effect() { return Effects().GetEffect<T>(); }
    Managers::SettingsManager& Settings() {
        return *engine::toolkit::Managers::Find<Managers::SettingsManager>();
    }

    CommittedContent content;
    engine::testing::TestWorld world{0.01};
    engine::physics::PhysicsSystem physics{world.GetWorld()};
    engine::serialize::SceneLoader loader{world.GetWorld(), engine::serialize::ContentFiles(content.root)};
    engine::toolkit::ManagerRegistry registry{
        world.GetWorld(),
        [this](const std::string& name, engine::SceneObject* parent) -> engine::SceneObject* {
            const auto text = engine::Resources::LoadText(name);
            return text ? loader.InstantiateTemplateText(*text, "resources/" + name + ".json", parent)
                        : nullptr;
        }};
    engine::SceneObject& catObject = world.Object("Cat");
};

} // namespace EffectTests
