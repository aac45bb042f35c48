/*
 * Checks that switching one of three profiles changes both a volume's weight and a saved flag, and
 * that the flags come back through capture, restore and a full save and load. The fixture puts
 * three volumes and one manager into a world whose state registry is already running. Tests switch
 * profiles through the manager, then compare the weights read from the volumes with the flags read
 * from the manager, since the two can differ: a weight set by the scene stays until its profile is
 * first switched. The last test builds the same setup from scene text instead.
 */
#include "StateRegistryFixture.h"

#include "engine/render/PostProcessVolume.h"
#include "engine/serialize/SceneLoader.h"
#include "game/foundation/persistence/VolumeProfileManager.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>

namespace {

using namespace persistence_tests;
using engine::LogLevel;
using engine::render::PostProcessVolume;
using Entities::Player::VolumeProfileManager;
using Entities::Player::VolumeProfileType;

class VolumeProfileManagerTest : public StateRegistryTest {
protected:
    void SetUp() override {
        // The base has to run first: it starts the state registry that the manager registers with
        // when its object is activated below.
        StateRegistryTest::SetUp();
        for (int i = 0; i < 3; ++i) {
            volumes[i] = &world.Object("Volume" + std::to_string(i + 1)).Attach<PostProcessVolume>();
            // Half weight is neither the on value 1 nor the off value 0, so a volume that was
            // touched can be told from one that was not.
            volumes[i]->weight = 0.5f;
        }
        // Kept inactive until the id and the three references are set, because activation runs the
        // creation step that registers the manager under IdA.
        engine::SceneObject& object = world->CreateInactiveObject("Volumes");
        object.Attach<Shared::Components::UniqueID>().id = IdA;
        manager = &object.Attach<VolumeProfileManager>();
        manager->profile1 = volumes[0];
        manager->profile2 = volumes[1];
        manager->profile3 = volumes[2];
        object.SetActive(true);
    }
    std::array<float, 3> Weights() const {
        return {volumes[0]->weight, volumes[1]->weight, volumes[2]->weight};
    }
    std::array<bool, 3> Flags() const {
        return {manager->IsProfileActive(VolumeProfileType::Profile1),
                manager->IsProfileActive(VolumeProfileType::Profile2),
                manager->IsProfileActive(VolumeProfileType::Profile3)};
    }

    // Plain pointers without ownership; the objects belong to the test world of the base fixture.
    std::array<PostProcessVolume*, 3> volumes{};
    VolumeProfileManager* manager = nullptr;
};

TEST_F(VolumeProfileManagerTest, StartsWithEveryFlagOffAndTheScenesWeights) {
    EXPECT_EQ(Flags(), (std::array<bool, 3>{false, false, false}));
    // Starting must not push the flags out to the volumes: the flags are off, yet the weights stay
    // at 0.5 and do not drop to 0.
    EXPECT_EQ(Weights(), (std::array<float, 3>{0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(manager->GetSaveKey(), std::string("VolumeProfileManager-") + IdA);
    EXPECT_EQ(Registered(IdA), manager);
    EXPECT_EQ(VolumeProfileManager::Get(), manager);
}

TEST_F(VolumeProfileManagerTest, SwitchingAProfileSetsItsWeightAndFlag) {
    struct Step {
        VolumeProfileType type;
        bool active;
        std::array<float, 3> weights;
        std::array<bool, 3> flags;
    };
    // Each row builds on the one before. The second switches off a profile that was already off:
    // its flag stays false, but its weight still goes from 0.5 to 0.
    const Step steps[] = {
        {VolumeProfileType::Profile2, true, {0.5f, 1.0f, 0.5f}, {false, true, false}},
        {VolumeProfileType::Profile1, false, {0.0f, 1.0f, 0.5f}, {false, true, false}},
        {VolumeProfileType::Profile3, true, {0.0f, 1.0f, 1.0f}, {false, true, true}},
        {VolumeProfileType::Profile2, false, {0.0f, 0.0f, 1.0f}, {false, false, true}},
    };
    for (const Step& s : steps) {
        manager->SetActiveProfile(s.type, s.active);
        EXPECT_EQ(Weights(), s.weights) << Entities::Player::VolumeProfileTypeName(s.type) << " " << s.active;
        EXPECT_EQ(Flags(), s.flags) << Entities::Player::VolumeProfileTypeName(s.type) << " " << s.active;
    }
}

TEST_F(VolumeProfileManagerTest, AnUnknownProfileIsLoggedAndChangesNothing) {
    // The profiles are numbered 1 to 3, so 0 and 4 lie just outside at either end. Asking for the
    // flag of such a value gives false and does not throw.
    for (int value : {0, 4, 255}) {
        manager->SetActiveProfile(static_cast<VolumeProfileType>(value), true);
        EXPECT_TRUE(
            world.Logs().Contains(LogLevel::Warning, "Profile " + std::to_string(value) + " not found!"));
        EXPECT_FALSE(manager->IsProfileActive(static_cast<VolumeProfileType>(value)));
    }
    EXPECT_EQ(Weights(), (std::array<float, 3>{0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(Flags(), (std::array<bool, 3>{false, false, false}));
}

TEST_F(VolumeProfileManagerTest, CaptureListsTheThreeFlagsInProfileOrder) {
    manager->SetActiveProfile(VolumeProfileType::Profile2, true);
    // Profiles that are off are listed too, which is what lets a later load switch them off.
    // Comparing parsed JSON keeps the layout of the text out of the test.
    EXPECT_EQ(manager->CaptureState().ToPlainJson(), engine::serialize::Json::parse(R"([
        {"VolumeProfileType": 1, "IsActive": false},
        {"VolumeProfileType": 2, "IsActive": true},
        {"VolumeProfileType": 3, "IsActive": false}])"));
}

TEST_F(VolumeProfileManagerTest, RestoreSwitchesTheListedProfilesInOrder) {
    // Restoring replays the entries as switches and resets nothing first. Profile3 goes to 1 and
    // then to 0, Profile1 goes to 1, entry 9 is logged and passed over, and Profile2 keeps 0.5.
    manager->RestoreState(R"([{"VolumeProfileType": 3, "IsActive": true},
                              {"VolumeProfileType": 1, "IsActive": true},
                              {"VolumeProfileType": 3, "IsActive": false},
                              {"VolumeProfileType": 9, "IsActive": true}])");
    EXPECT_EQ(Flags(), (std::array<bool, 3>{true, false, false})) << "the later entry for Profile3 wins";
    EXPECT_EQ(Weights(), (std::array<float, 3>{1.0f, 0.5f, 0.0f})) << "an unlisted profile keeps its weight";
    EXPECT_TRUE(world.Logs().Contains(LogLevel::Warning, "Profile 9 not found!"));
}

TEST_F(VolumeProfileManagerTest, RestoreOfATextThatIsNoListFailsAndChangesNothing) {
    // The second text is valid JSON but a single record outside a list, so parsing alone is not
    // enough to accept it.
    for (const char* text : {"not json", R"({"VolumeProfileType": 1, "IsActive": true})"}) {
        EXPECT_THROW(manager->RestoreState(text), std::runtime_error) << text;
    }
    EXPECT_EQ(Flags(), (std::array<bool, 3>{false, false, false}));
}

TEST_F(VolumeProfileManagerTest, TheFlagsSurviveASaveAndALoad) {
    manager->SetActiveProfile(VolumeProfileType::Profile2, true);
    manager->SetActiveProfile(VolumeProfileType::Profile3, true);
    // The state saved as "any" comes back from a load called "TEST_SAVE", so the two names do not
    // have to match.
    States().SaveGame("any");
    // Both are switched off again so that the flags found after the load can only come from the
    // saved state. Profile1 was not switched before the save; its saved false entry takes its
    // weight from 0.5 to 0.
    manager->SetActiveProfile(VolumeProfileType::Profile2, false);
    manager->SetActiveProfile(VolumeProfileType::Profile3, false);
    States().LoadGame("TEST_SAVE");
    EXPECT_EQ(Flags(), (std::array<bool, 3>{false, true, true}));
    EXPECT_EQ(Weights(), (std::array<float, 3>{0.0f, 1.0f, 1.0f})) << "a profile saved off is switched off";
}

// Runs on the base fixture because the derived one already creates a manager, and Get would then
// have two to choose from.
TEST_F(StateRegistryTest, AVolumeProfileManagerLoadsFromAScene) {
    engine::serialize::SceneLoader loader(world.GetWorld(),
                                          engine::serialize::ContentFiles(world.DataFolder()));
    // The manager stands before the UniqueID it refers to on the same object, and references pair
    // an object id with a component type, so they have to resolve whatever the order. The stored
    // id is the text of IdB.
    ASSERT_TRUE(loader.LoadSceneText(R"({"objects": [
        {"id": "v1", "components": [{"$type": "Engine.Render.PostProcessVolume", "weight": 0.25,
            "profile": {"overrides": [{"type": "Exposure", "parameters": [{"name": "ev", "value": 1.5}]}]}}]},
        {"id": "v2", "components": [{"$type": "Engine.Render.PostProcessVolume", "weight": 0}]},
        {"id": "v3", "components": [{"$type": "Engine.Render.PostProcessVolume", "weight": 0}]},
        {"id": "looks", "components": [
            {"$type": "Entities.Player.VolumeProfileManager", "uniqueID": {"$ref": "looks", "component": "Shared.Components.UniqueID"},
             "profile1": {"$ref": "v1", "component": "Engine.Render.PostProcessVolume"},
             "profile2": {"$ref": "v2", "component": "Engine.Render.PostProcessVolume"},
             "profile3": {"$ref": "v3", "component": "Engine.Render.PostProcessVolume"}},
            {"$type": "Shared.Components.UniqueID", "id": "7c9e6679-7425-40de-944b-e07fc1f90ae7", "isPersistent": true}]}]})",
                                     "Game.json", "Game", 1));
    VolumeProfileManager* looks = VolumeProfileManager::Get();
    ASSERT_NE(looks, nullptr);
    EXPECT_EQ(Registered(IdB), looks);
    PostProcessVolume* first = looks->profile1.Get();
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->profile.overrides.size(), 1u);
    // The scene text gives no active value for the override, so this is the default after loading.
    EXPECT_TRUE(first->profile.overrides[0].active);
    EXPECT_EQ(first->profile.overrides[0].parameters[0].value, 1.5f);
    // The reference has to lead to the loaded volume itself: switching the profile moves that
    // volume's weight from 0.25 to 1.
    looks->SetActiveProfile(VolumeProfileType::Profile1, true);
    EXPECT_EQ(first->weight, 1.0f);
}

} // namespace
