// The cat and the bonuses as the game ships them: the cat template, its animator graph and the
// BonusManager template with its six bonus templates, on the test path. The auto-play run here
// is the headless check of the whole loop (moves, path, bonuses, pickups); it prints how far the
// cat went and what it picked up.

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ContentAssets.h"
#include "engine/assets/Resources.h"
#include "engine/physics/PhysicsSystem.h"
#include "game/foundation/framework/AssetLoader.h"
#include "game/foundation/services/BonusEvents.h"
#include "game/foundation/services/PlayerEvents.h"
#include "game/gameplay/player/AnimationComponent.h"
#include "game/gameplay/player/PlayerMoverComponent.h"
#include "game/gameplay/run/BonusManager.h"
#include "game/gameplay/run/bonuses/BonusObject.h"
#include "tests/game/gameplay/player/CatFixture.h"

#include <gtest/gtest.h>

#include <iostream>
#include <set>
#include <string>

namespace CatTests {
namespace {

using Managers::BonusManager;
using Managers::Bonuses::BonusType;

// Replaces four of the test managers with ones built from the shipped templates and adds a content
// loader and a physics system to the cat fixture. A test builds the path, steps some frames and
// only then places the cat, because placing needs the platform of block 0.
class ShippedCat : public CatFixture {
protected:
    ShippedCat() : _previousRoot(engine::Assets::ContentRoot()) {
        Vantorel::Api::Utilities::AssetLoader::ForgetLoadedAssets();
        // Installed before the managers are created, since building them reads shipped templates.
        engine::InstallContentAssets(content);
        // Done in this constructor's body, where a virtual call already reaches the override of
        // MakeManager below. During the base constructor it would reach the version of CatFixture.
        registry.CreateManagers({{"Managers.AudioManager"},
                                 {"Managers.BonusManager"},
                                 {"Managers.LocalizationManager"},
                                 {"Managers.SubtitleManager"}});
        // Looked up once the managers exist. The pointer can still be null, so the template test
        // checks it before using the pools.
        bonuses = engine::toolkit::Managers::Find<BonusManager>();
        // Both tests end by checking the whole log for errors, so entries from the set-up would
        // make them fail.
        world.Logs().Clear(); // the bare input manager's missing action asset is not the cat's business
    }
    ~ShippedCat() override {
        // The destructor's body runs before the members are destroyed, so the loader is
        // uninstalled while it still exists.
        engine::UninstallContentAssets();
        Vantorel::Api::Utilities::AssetLoader::ForgetLoadedAssets();
        engine::Assets::SetContentRoot(_previousRoot);
    }
    engine::SceneObject& MakeManager(const std::string& templateName) override {
        // Names outside the set are passed on to the plain test managers of CatFixture.
        if (!ShippedManagers.count(templateName)) return CatFixture::MakeManager(templateName);
        const auto text = engine::Resources::LoadText(templateName);
        engine::SceneObject* made =
            text ? content.InstantiateTemplateText(*text, templateName + ".json", nullptr) : nullptr;
        // A failed template is reported without leaving the function, because a fatal assertion
        // can't be used in a function that returns a value. The caller still gets an object: a
        // bare one under the same name.
        EXPECT_NE(made, nullptr) << content.LastError();
        return made ? *made : world.Object(templateName);
    }
    // The shipped cat on block 0 of the test path.
    void PlaceCat() {
        engine::SceneObject* cat = content.InstantiateTemplate("Templates/Cat.json");
        // A fatal failure only leaves this helper, and the test that called it goes on with the
        // next line.
        ASSERT_NE(cat, nullptr) << content.LastError();
        runCat = cat->Get<PlayerController>();
        inventory = cat->Get<InventoryComponent>();
        movement = cat->Get<MovementComponent>();
        world.StepFrames(10); // the sound loads finish before any test can end
        // The x of platform 0 puts the cat on its lane, so it starts on solid ground before the
        // run is made active.
        runCat->ResetTargetPathZ({PlatformX(0), 0.0f, 0.0f});
        runCat->SetRunActive(true);
    }

    // Sets the content root and hands the same path back, so the loader built from it and the
    // engine's asset lookups read one folder.
    static std::filesystem::path ContentRoot() {
        engine::Assets::SetContentRoot(std::filesystem::path(CAVE_PAWS_SOURCE_DIR) / "content");
        return engine::Assets::ContentRoot();
    }
    // The names are written with a slash here but with a dot in the list for CreateManagers. To
    // ship one more manager, it has to be added in both places.
    inline static const std::set<std::string> ShippedManagers = {
        "Managers/AudioManager", "Managers/BonusManager", "Managers/LocalizationManager",
        "Managers/SubtitleManager"};
    engine::serialize::SceneLoader content{world.GetWorld(), engine::serialize::ContentFiles(ContentRoot())};
    // The auto-play test doesn't invoke the trigger relay itself, so its pickups have to come
    // about in the stepped world.
    engine::physics::PhysicsSystem physics{world.GetWorld()};
    BonusManager* bonuses = nullptr;

private:
    std::filesystem::path _previousRoot;
};

TEST_F(ShippedCat, TheTemplatesCarryEveryPartTheBonusKindsAndTheAnimatorContract) {
    Build();
    world.StepFrames(20);
    PlaceCat();
    // Stops the test if the template couldn't be placed, as the checks below go through this
    // pointer.
    ASSERT_NE(runCat, nullptr);
    EXPECT_NE(movement, nullptr);
    EXPECT_NE(inventory->bonusTriggerComponent.Get(), nullptr);
    EXPECT_FLOAT_EQ(
        runCat->Owner().Get<Entities::Player::Components::PlayerMoverComponent>()->targetPosition.y, 4.1f);
    auto* animation = runCat->Owner().Get<Entities::Player::Components::AnimationComponent>();
    ASSERT_NE(animation, nullptr);
    // A freshly placed cat starts with its cave controller, so the state names below are looked up
    // in that graph.
    EXPECT_EQ(animation->CurrentController(), animation->caveController.Get());
    const auto* graph = animation->modelAnimator->Controller();
    ASSERT_NE(graph, nullptr);
    EXPECT_TRUE(graph->Problems().empty());
    // The states are found by their names, so renaming one in the shipped graph without changing
    // this list fails here.
    for (const char* state : {"CaveIdle", "CaveAction1", "CaveAction2", "CaveAction3", "CaveAction4",
                              "GameIdle", "GameStart", "Moving", "Jumping", "PortraitIdle"})
        EXPECT_NE(graph->FindState(state), nullptr) << state;

    ASSERT_NE(bonuses, nullptr);
    for (BonusType type : Managers::Bonuses::AllBonusTypes) {
        SCOPED_TRACE(Managers::Bonuses::BonusTypeName(type));
        ASSERT_NE(bonuses->Pool(type), nullptr);
        EXPECT_GE(bonuses->Pool(type)->size(), 32u);
        // The first object stands for its whole pool; the others aren't looked at.
        const auto* bonus = bonuses->Pool(type)->front()->Bonus();
        EXPECT_GT(bonus->percentChance, 0);
        // These two kinds act over a time, so a duration of 0 in a template would leave them
        // without effect.
        if (type == BonusType::StaminaStop || type == BonusType::DoubleCoin) {
            EXPECT_GT(bonus->duration, 0.0f);
        }
        if (type == BonusType::Coins) {
            EXPECT_TRUE(bonus->canBeMultiple);
        }
    }
    for (const auto& entry : world.Logs().Entries())
        EXPECT_LT(entry.level, engine::LogLevel::Error) << entry.text;
}

TEST_F(ShippedCat, AutoPlayRunsTwoHundredBlocksAndPicksUpBonuses) {
    Build();
    world.StepFrames(20);
    PlaceCat();
    bonuses->Reset();
    int coins = 0, pickups = 0;
    // One pickup can bring several coins, so the sum of the coins and the number of pickups are
    // kept apart. Safe steps and extra lives aren't counted here and show up only in the
    // inventory.
    auto coinToken = Managers::Events::BonusEvents::OnAddCoinBonus.Add([&](int n) { coins += n, ++pickups; });
    auto staminaToken = Managers::Events::BonusEvents::OnAddStamina.Add([&](float) { ++pickups; });
    runCat->autoPlayDecisionDelay = 0.35f;
    world.Backend().SetFrameSeconds(0.02);
    Managers::Events::PlayerEvents::RaiseAutoMove(true);
    // One decision per 0.35 s is about 18 frames of 0.02 s, so 200 blocks take roughly 3600
    // frames. The limit of 20000 is reached only if the cat stops getting on.
    for (int frame = 0; frame < 20000 && runCat->GetCurrentPathZ() < 200; ++frame)
        world.StepFrames(1);
    Managers::Events::BonusEvents::OnAddCoinBonus.Remove(coinToken);
    Managers::Events::BonusEvents::OnAddStamina.Remove(staminaToken);

    // The held counts are what is left at the end of the run, so objects already used up on the
    // way aren't in them.
    std::cout << "auto-play: Z " << runCat->GetCurrentPathZ() << ", coins " << coins << " (" << pickups
              << " coin and stamina pickups), safe steps held "
              << inventory->Count(InventoryComponent::JumpOnWrongBlockKey) << ", extra lives held "
              << inventory->Count(InventoryComponent::ExtraLifeKey) << ", bonuses shown "
              << bonuses->GetActiveBonusesCount() << "\n";
    EXPECT_GE(runCat->GetCurrentPathZ(), 200);
    // At least one coin or stamina pickup is required; the exact numbers are only printed.
    EXPECT_GT(pickups, 0);
    for (const auto& entry : world.Logs().Entries())
        EXPECT_LT(entry.level, engine::LogLevel::Error) << entry.text;
}

} // namespace
} // namespace CatTests
