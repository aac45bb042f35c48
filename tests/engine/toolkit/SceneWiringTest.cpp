/*
 * Loads a start-up scene from JSON and checks that one message runs its wired actions in order.
 * The fixture first writes a scene list and a small "Game" scene to disk for the loader to read.
 * The test then looks at the world twice: right after the send, and after one frame, when the
 * requested level has replaced the start-up scene.
 */
#include "engine/serialize/SceneLoader.h"
#include "engine/testing/TestWorld.h"
#include "engine/toolkit/Messages.h"
#include "engine/toolkit/StateMachine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using engine::LogLevel;
using engine::testing::TestWorld;
using engine::toolkit::Messages;
using engine::toolkit::StateMachine;

// The home interface of a start-up scene: a machine with two pages, and the wiring that
// switches to the run page and loads the level when "ON_START" is sent.
constexpr const char* kStartup = R"({"objects": [
  {"id": "ui", "name": "UI", "components": [{"$type": "Engine.Toolkit.StateMachine"}],
   "children": [
     {"name": "Cave", "active": false, "components": [{"$type": "Engine.Toolkit.State",
       "exitActions": {"actions": [{"$type": "Engine.Toolkit.LogAction", "text": "cave closed"}]}}]},
     {"name": "Run", "active": false, "components": [{"$type": "Engine.Toolkit.State",
       "enterActions": {"actions": [{"$type": "Engine.Toolkit.LogAction", "text": "run shown", "level": 1}]}}]}]},
  {"name": "Wiring", "components": [
     {"$type": "Engine.Toolkit.MessageReceiver", "message": "ON_START", "actions": {"actions": [
       {"$type": "Engine.Toolkit.EnterStateAction",
        "stateMachine": {"$ref": "ui", "component": "Engine.Toolkit.StateMachine"}, "state": "Run"},
       {"$type": "Engine.Toolkit.LoadLevelAction", "scene": "Game"},
       {"$type": "Engine.Toolkit.SetActiveAction", "target": {"$ref": "ui"}, "active": false}]}}]}
]})";

class SceneWiringTest : public ::testing::Test {
protected:
    SceneWiringTest() {
        const std::filesystem::path root = world.DataFolder() / "content";
        // The folders must exist before the files are opened. Each stream is a temporary that
        // closes at the end of its statement, so the files are complete when ReadSceneList runs.
        std::filesystem::create_directories(root / "scenes");
        std::ofstream(root / "scenes" / "list.json") << R"({"scenes": ["Startup", "Game"]})";
        std::ofstream(root / "scenes" / "Game.json") << R"({"objects": [{"name": "Level"}]})";
        loader = std::make_unique<engine::serialize::SceneLoader>(world.GetWorld(),
                                                                  engine::serialize::ContentFiles(root));
        loader->ReadSceneList();
    }

    TestWorld world;
    std::unique_ptr<engine::serialize::SceneLoader> loader;
};

TEST_F(SceneWiringTest, AMessageDrivesTheConfiguredStateAndLevelChanges) {
    ASSERT_TRUE(loader->LoadSceneText(kStartup, "Startup.json", "Startup", 0)) << loader->LastError();
    auto* machine = world->FindFirst<StateMachine>();
    ASSERT_NE(machine, nullptr);
    // Gives the machine a state to leave, without which "cave closed" would not be logged.
    machine->EnterState("Cave");

    Messages::Send("ON_START");

    EXPECT_EQ(machine->CurrentStateName(), "Run");
    EXPECT_TRUE(world.Logs().Contains(LogLevel::Info, "cave closed"));
    // "level": 1 in the scene text arrives as a warning, while "cave closed" names no level and
    // arrives as info.
    EXPECT_TRUE(world.Logs().Contains(LogLevel::Warning, "run shown"));
    EXPECT_FALSE(machine->Owner().OwnActive()) << "the actions after the load request still ran";
    // The load action only files a request, so the old scene stays active until the next frame.
    EXPECT_EQ(world->ActiveScene().Name(), "Startup");

    world.StepFrames(1);
    EXPECT_EQ(world->ActiveScene().Name(), "Game");
    EXPECT_EQ(world->FindFirst<StateMachine>(), nullptr);
    world.Logs().Clear();
    // The receiver went away with its scene, so the same message now finds nobody. The log was
    // cleared first because the earlier lines would still be in it.
    Messages::Send("ON_START");
    EXPECT_TRUE(world.Logs().Entries().empty());
}

} // namespace
