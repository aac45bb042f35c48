/*
 * Follows object states from capture, through the progress file, to restoring. SaveGame captures
 * the registered saveables into one record, and LoadGame makes a stored record current and
 * restores from it. Restart comes between the two, so what is restored must have been read from
 * disk. Objects that register after a load take their state from the current record.
 */
#include "StateRegistryFixture.h"

#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

using namespace persistence_tests;
using Managers::SaveFileType;
using Shared::Objects::GameSaveData;

using GameStateManagerTest = StateRegistryTest;

// A saveable whose capture fails.
class Broken : public Lamp {
    ENGINE_TYPE_NAME("Tests.Persistence.Broken")
public:
    // Throws in place of returning a value, to interrupt SaveGame partway through its captures.
    Managers::SaveValue CaptureState() override { throw std::runtime_error("no state"); }
};

TEST_F(GameStateManagerTest, WithoutASaveThereIsNoObjectState) {
    EXPECT_EQ(States().CurrentSave(), nullptr);
    EXPECT_EQ(States().GetObjectState(std::string("Lamp-") + IdA), "");
    // Reading without a current save gives empty text, but writing throws, as there is no record
    // to hold the state.
    EXPECT_THROW(States().SaveObjectState("Lamp-x", Managers::SaveValue::Of(true)), std::logic_error);
}

TEST_F(GameStateManagerTest, SaveGameStoresEveryStateUnderTestSaveWhateverItsName) {
    world->OpenScene("Game", 1);
    Lamp& lit = Saveable<Lamp>(IdA, "Lit");
    Saveable<Lamp>(IdB, "Dark");
    lit.lit = true;

    States().SaveGame("Slot A");
    EXPECT_FALSE(Store().HasKey(SaveFileType::Progress, "Slot A"));

    Restart(); // the record must have reached the progress file
    // The name passed to SaveGame is kept as SaveName inside the record, while the store key is
    // TEST_SAVE, so a second save would replace this one.
    const auto save = Store().GetData<GameSaveData>(SaveFileType::Progress, "TEST_SAVE");
    EXPECT_EQ(save.SaveName, "Slot A");
    EXPECT_EQ(save.CurrentScene, "Game");
    EXPECT_EQ(save.CurrentLevelIndex, 1);
    ASSERT_EQ(save.stateEntries.size(), 2u);
    EXPECT_EQ(save.stateEntries[0].Key, std::string("Lamp-") + IdA) << "in registration order";
    EXPECT_EQ(save.GetState(std::string("Lamp-") + IdA), "{\n  \"Value\": true,\n  \"Value2\": false\n}");
    EXPECT_EQ(save.GetState(std::string("Lamp-") + IdB), "{\n  \"Value\": false,\n  \"Value2\": false\n}");
}

TEST_F(GameStateManagerTest, ALoadedSaveRestoresPresentObjectsAndThoseThatComeLater) {
    Saveable<Lamp>(IdA, "Here").lit = true;
    Saveable<Lamp>(IdB, "Later").lit = true;
    States().SaveGame("any");
    Restart();

    Lamp& here = Saveable<Lamp>(IdA, "Here");
    // Restart brought back no state by itself; the lamp stays dark until LoadGame.
    ASSERT_FALSE(here.lit);
    States().LoadGame("TEST_SAVE");
    EXPECT_TRUE(here.lit) << "restored at the load";
    EXPECT_EQ(here.restores, 1);

    Lamp& later = Saveable<Lamp>(IdB, "Later");
    EXPECT_TRUE(later.lit) << "restored when it registers, before its first frame";
    EXPECT_EQ(later.restores, 1);
    // A failed lookup also drops the record loaded before it.
    States().LoadGame("absent");
    EXPECT_EQ(States().CurrentSave(), nullptr) << "an absent save leaves no current record";
}

TEST_F(GameStateManagerTest, AFailedCaptureStopsTheSaveBeforeTheFileIsWritten) {
    // This lamp registers first and captures without trouble, yet nothing is stored, so a save is
    // never left half filled.
    Saveable<Lamp>(IdA, "Fine");
    Saveable<Broken>(IdB, "Broken");
    EXPECT_THROW(States().SaveGame("Slot"), std::runtime_error);
    EXPECT_FALSE(Store().HasKey(SaveFileType::Progress, "TEST_SAVE"));
}

TEST_F(GameStateManagerTest, AStateThatIsNotJsonFailsOnlyThatObjectsRestore) {
    Saveable<Lamp>(IdA, "A").lit = true;
    Saveable<Lamp>(IdB, "B").lit = true;
    States().SaveGame("any");
    // Entry 0 belongs to IdA, which registered first.
    States().CurrentSave()->GetAllStates()[0].State = "not json";
    Store().SaveUserSave(); // the stored record itself was changed: the next write takes it
    Restart();
    world.Logs().Clear(); // the old lamps' first frame already read the broken state

    // Loaded before either lamp exists, so both restores happen at registration and the first
    // failure must not disturb the second.
    States().LoadGame("TEST_SAVE");
    Lamp& broken = Saveable<Lamp>(IdA, "A");
    Lamp& fine = Saveable<Lamp>(IdB, "B");
    EXPECT_FALSE(broken.lit);
    EXPECT_EQ(Registered(IdA), &broken) << "the failure comes after the registration";
    EXPECT_TRUE(fine.lit);
    EXPECT_EQ(world.Logs().Count(engine::LogLevel::Exception), 1u);
}

} // namespace
