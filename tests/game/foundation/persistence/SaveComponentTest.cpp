/*
 * Checks how saveable components get an id, a save key and a place in the state registry. The
 * fixture starts the managers, and Saveable builds an inactive object, stores its id and then
 * activates it, which is when the component registers. The registry map goes by the id alone while
 * the save key also carries the class name, so the tests look at the two separately. Frames are
 * stepped where loading, destruction or polling has to happen. The UniqueID tests and the one
 * without a registry run in a bare test world.
 */
#include "StateRegistryFixture.h"

#include "game/foundation/persistence/SaveSingleton.h"
#include "game/foundation/persistence/UniqueID.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

using namespace persistence_tests;
using engine::LogLevel;
using Shared::Components::UniqueID;

// The whole text has to match, in lower-case hex with groups of 8, 4, 4, 4 and 12 digits; an
// upper-case or braced id fails.
bool IsGuidText(const std::string& text) {
    static const std::regex guid("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
    return std::regex_match(text, guid);
}

TEST(UniqueIDTest, AnIdIsGeneratedOnlyWhenNoneIsStored) {
    engine::testing::TestWorld world;
    struct Case {
        const char* name;
        std::string storedId;
        bool storedPersistent;
        bool expectGenerated;
    };
    const Case cases[] = {
        {"empty: generated at creation", "", false, true},
        {"stored by hand: kept", IdA, false, false},
        {"stored persistent: kept", IdA, true, false},
    };
    for (const Case& c : cases) {
        // The object starts inactive so that the id and flag are stored before activation runs the
        // creation step; on an active object an id would already have been generated.
        engine::SceneObject& object = world->CreateInactiveObject(c.name);
        auto& unique = object.Attach<UniqueID>();
        unique.id = c.storedId;
        unique.isPersistent = c.storedPersistent;
        object.SetActive(true);
        if (c.expectGenerated) {
            EXPECT_TRUE(IsGuidText(unique.ID())) << c.name << ": " << unique.ID();
            EXPECT_TRUE(unique.isPersistent) << c.name;
        } else {
            EXPECT_EQ(unique.ID(), c.storedId) << c.name;
            EXPECT_EQ(unique.isPersistent, c.storedPersistent) << c.name;
        }
    }
}

TEST(UniqueIDTest, GeneratePersistentIdReplacesOnlyAnIdThatIsNotPersistent) {
    engine::testing::TestWorld world;
    // The object is already active, so attaching generates an id and marks it persistent. The
    // first GeneratePersistentID call therefore leaves it alone.
    auto& unique = world.Object().Attach<UniqueID>();
    const std::string generated = unique.ID();
    unique.GeneratePersistentID();
    EXPECT_EQ(unique.ID(), generated);

    unique.id = IdA;
    // Clearing the flag is what allows the replacement: a stored id does not protect itself.
    unique.isPersistent = false;
    unique.GeneratePersistentID();
    EXPECT_NE(unique.ID(), IdA);
    EXPECT_TRUE(IsGuidText(unique.ID()));
    EXPECT_NE(unique.ID(), generated) << "each generation is a new random id";
}

using SaveComponentTest = StateRegistryTest;

TEST_F(SaveComponentTest, TheSaveKeyIsTheSimpleClassNameAHyphenAndTheId) {
    Lamp& lamp = Saveable<Lamp>(IdA);
    EXPECT_EQ(lamp.SaveObjectId(), IdA);
    EXPECT_EQ(lamp.GetSaveKey(), std::string("Lamp-") + IdA);
    EXPECT_EQ(Registered(IdA), &lamp);
    EXPECT_EQ(lamp.GetGameStateManager(), &States());
}

TEST_F(SaveComponentTest, ClassesSharingAnIdRegisterOnlyTheFirstButKeepTheirOwnKeys) {
    Lamp& lamp = Saveable<Lamp>(IdA, "Lamp");
    Door& door = Saveable<Door>(IdA, "Door");
    // One entry for two objects: the lamp came first and holds IdA, yet the door's key still
    // differs by its class name.
    EXPECT_EQ(States().SaveComponents().size(), 1u);
    EXPECT_EQ(Registered(IdA), &lamp);
    EXPECT_EQ(door.GetSaveKey(), std::string("Door-") + IdA);
    EXPECT_NE(door.GetSaveKey(), lamp.GetSaveKey());
    EXPECT_EQ(world.Logs().Entries().size(), 0u) << "a taken id is passed over without a word";
}

// Leaving the registry has to go by the component and not just by its id. If the duplicate removed
// whatever stands under IdA, the original would drop out of the registry.
TEST_F(SaveComponentTest, DestroyingADuplicateKeepsTheOriginalRegistered) {
    Lamp& original = Saveable<Lamp>(IdA, "Original");
    Lamp& duplicate = Saveable<Lamp>(IdA, "Duplicate");
    world->Destroy(duplicate.Owner());
    world.StepFrames(1);
    EXPECT_EQ(Registered(IdA), &original);

    world->Destroy(original.Owner());
    world.StepFrames(1);
    EXPECT_TRUE(States().SaveComponents().empty()) << "the registered one leaves when it goes";
}

TEST_F(SaveComponentTest, TheObjectsOwnUniqueIdStandsInForAnUnsetReference) {
    // As a scene builds it: both components in place before either creation step runs, the
    // UniqueID after the saveable and without a stored id.
    engine::SceneObject& object = world->CreateInactiveObject("Loaded");
    Lamp& lamp = object.Attach<Lamp>();
    UniqueID& unique = object.Attach<UniqueID>();
    // The lamp was attached first, so registering cannot count on the UniqueID having run its own
    // creation step; the id has to exist by the time the lamp asks for it.
    object.SetActive(true);
    EXPECT_EQ(lamp.uniqueID.Get(), &unique);
    ASSERT_TRUE(IsGuidText(unique.ID()));
    EXPECT_EQ(Registered(unique.ID()), &lamp) << "registered under the id generated for it";
}

TEST_F(SaveComponentTest, AnObjectWithoutUniqueIdIsLoggedAndNotRegistered) {
    // Attaching to an active object runs the creation step at once, with no UniqueID to find. The
    // log gives the full type name, where a save key has just its last part.
    Lamp& lamp = world.Object("Bare").Attach<Lamp>();
    EXPECT_TRUE(States().SaveComponents().empty());
    EXPECT_EQ(lamp.GetGameStateManager(), nullptr);
    EXPECT_TRUE(world.Logs().Contains(
        LogLevel::Error, "[SaveComponent] Tests.Persistence.Lamp has no UniqueID; its state is not saved."));
}

TEST_F(SaveComponentTest, LoadStateWithoutASavedStateRestoresNothing) {
    Lamp& lamp = Saveable<Lamp>(IdA);
    world.StepFrames(2); // the first frame loads
    EXPECT_EQ(lamp.restores, 0);
    // A key with no state reads as an empty text, which must not be passed on to RestoreState.
    EXPECT_EQ(States().GetObjectState(lamp.GetSaveKey()), "");
}

// No fixture means no state registry to find. The stepped frame covers the load of the first frame
// and the direct calls cover the rest; none of them may log or fail.
TEST(SaveComponentWithoutRegistry, SavingAndLoadingDoNothing) {
    engine::testing::TestWorld world;
    engine::SceneObject& object = world->CreateInactiveObject("Lamp");
    object.Attach<UniqueID>().id = IdA;
    Lamp& lamp = object.Attach<Lamp>();
    object.SetActive(true);
    world.StepFrames(1);
    lamp.SaveState();
    lamp.LoadState();
    EXPECT_EQ(lamp.restores, 0);
    EXPECT_EQ(world.Logs().Entries().size(), 0u);
}

// A saveable singleton for the singleton rules.
class Keeper : public Vantorel::Api::Utilities::SaveSingleton<Keeper> {
    ENGINE_TYPE_NAME("Tests.Persistence.Keeper")
public:
    Managers::SaveValue CaptureState() override { return Managers::SaveValue::Of(true); }
    void RestoreState(const std::string&) override {}
};

TEST_F(SaveComponentTest, ASurplusSaveSingletonIsDestroyedAndTheSurvivorStaysRegistered) {
    // A copied object carries the same id: only the first is registered.
    Keeper& first = Saveable<Keeper>(IdA, "First");
    Keeper& copy = Saveable<Keeper>(IdA, "Copy");
    // A Ref turns empty when its target is destroyed, so it can be tested after the frame, when
    // the plain reference to the copy may no longer be used.
    engine::Ref<Keeper> surplus(copy);
    engine::Ref<engine::SceneObject> copyObject(copy.Owner());
    EXPECT_EQ(Keeper::Instance(), &first);
    EXPECT_TRUE(Keeper::IsInitialized());
    // The surplus component lives until this frame. Its destruction clears the shared instance
    // although First is alive, so IsInitialized is asked before Get looks First up again.
    world.StepFrames(1);

    EXPECT_FALSE(surplus) << "the surplus component went";
    EXPECT_TRUE(copyObject) << "its object stays";
    EXPECT_FALSE(Keeper::IsInitialized()) << "any copy's destruction forgets the instance";
    EXPECT_EQ(Keeper::Get(), &first) << "the next look-up finds the survivor";
    EXPECT_EQ(Registered(IdA), &first);
    EXPECT_EQ(world.Logs().Count(LogLevel::Error), 1u);
}

TEST_F(SaveComponentTest, SaveSingletonGetAsyncCompletesAtThePollAfterOneExists) {
    auto task = Keeper::GetAsync(); // 10 ms frames: polls at 100, 200 ms
    // 15 frames reach 150 ms, past the first poll. The keeper made then is still unnoticed at 190
    // ms and is handed over at 200 ms, so creating it does not complete the task by itself.
    world.StepFrames(15);
    Keeper& keeper = Saveable<Keeper>(IdB);
    world.StepFrames(4);
    EXPECT_FALSE(task.IsCompleted());
    world.StepFrames(1);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), &keeper);
}

} // namespace
