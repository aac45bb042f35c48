/*
 * Drives the game's pause, end and reset states, the startup actions and the command line nodes in
 * a simulated world. The managers are created on demand by StartManagers, after which tests fire
 * GameLogicManager's static events and step frames to let timers and physics run. Actions that
 * would load a level or answer a message write to a journal instead, so their order can be
 * compared. The game state is static and survives a world, so the fixture resets it after every
 * test.
 */
#include "game/foundation/services/GameLogicManager.h"
#include "engine/platform/Application.h"
#include "engine/testing/TestWorld.h"
#include "engine/toolkit/ManagerRegistry.h"
#include "engine/toolkit/MessageReceiver.h"
#include "game/foundation/persistence/DataStorage.h"
#include "game/foundation/persistence/EncryptionUtility.h"
#include "game/foundation/persistence/GameSaveManager.h"
#include "game/foundation/services/CommandLineArgumentLogic.h"
#include "game/foundation/services/PlayerManager.h"
#include "game/foundation/services/StartupActions.h"
#include "game/gameplay/player/PlayerController.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using engine::LogLevel;
using engine::toolkit::ManagerDeclaration;
using engine::toolkit::ManagerSource;
using Managers::DeathReason;
using Managers::GameLogicManager;

// Notes itself in a journal when run.
class NoteAction : public engine::toolkit::Action {
public:
    // Keeps a reference to the journal, so the vector must outlive the action.
    NoteAction(std::vector<std::string>& journal, std::string label)
        : _journal(journal), _label(std::move(label)) {}
    void Execute(engine::SceneObject*) override { _journal.push_back(_label); }

private:
    std::vector<std::string>& _journal;
    std::string _label;
};

// A level action that records which level it would load instead of loading it.
class NoteLevelAction : public engine::toolkit::LoadLevelAction {
public:
    // Fills the inherited scene field, so the journal shows the level held by the action that was
    // picked.
    NoteLevelAction(std::vector<std::string>& journal, std::string level) : _journal(journal) {
        scene = std::move(level);
    }
    void Execute(engine::SceneObject*) override { _journal.push_back("load " + scene); }

private:
    std::vector<std::string>& _journal;
};

class GameLogicTest : public ::testing::Test {
protected:
    // The body runs after the members are built, so the world's data folder already exists here.
    // Folder and salt must be set before StartManagers creates the save manager.
    GameLogicTest() {
        engine::platform::Application::SetDataFolderOverride(world.DataFolder());
        Managers::EncryptionUtility::SetSalt("abcdefghijklmnop01234567");
        Managers::DataStorage::ForgetUnreadable();
    }
    // The handler captures this and the event is static, so it has to go before the fixture does.
    // Tests that never call StartManagers pass a default token to Remove here. Pause and end flags
    // are static as well and would otherwise leak into the next test.
    ~GameLogicTest() override {
        GameLogicManager::OnPauseAudio.Remove(audioToken);
        GameLogicManager::ResetState();
        engine::platform::Application::SetDataFolderOverride(std::nullopt);
    }
    // Not part of the constructor because some tests need a stretch without managers, to see the
    // missing reference errors or to write a save file first.
    void StartManagers() {
        registry.CreateManagers({{"Managers.GameLogicManager", ManagerSource::BareObject},
                                 {"Managers.PlayerManager", ManagerSource::BareObject},
                                 {"Managers.GameSaveManager", ManagerSource::BareObject}});
        audioToken = GameLogicManager::OnPauseAudio.Add([this](bool paused) { audio.push_back(paused); });
    }
    // Attaches the controller that a player death looks for and disables. Tests without this call
    // see the failure path instead.
    Entities::Player::PlayerController& Cat() {
        return world.Object("Cat").Attach<Entities::Player::PlayerController>();
    }

    // Declared before the world and so destroyed after it, which keeps the list valid while the
    // world is torn down.
    std::vector<bool> audio;
    engine::HandlerToken audioToken;
    // Frames last 10 ms: a physics step every other frame, 200 ms in 20 frames.
    engine::testing::TestWorld world{0.01};
    // Takes the world in its initializer and so must stay declared after it. The callback returns
    // null for every request; the managers declared above use BareObject.
    engine::toolkit::ManagerRegistry registry{world.GetWorld(), [](const std::string&, engine::SceneObject*) {
                                                  return static_cast<engine::SceneObject*>(nullptr);
                                              }};
};

// The rows build on each other: each starts from the state the previous one left. Their order
// therefore matters, as "paused after death" needs the death of the row before it to show both
// flags set.
TEST_F(GameLogicTest, ClockStateTable) {
    StartManagers();
    Cat();
    struct Row {
        const char* state;
        // A plain function pointer is enough because the lambdas capture nothing and work through
        // static members.
        void (*enter)();
        bool paused, ended;
        float scale;
    };
    const Row rows[] = {
        {"running", [] {}, false, false, 1.0f},
        {"paused", [] { GameLogicManager::OnPauseStateChanged.Invoke(true); }, true, false, 0.0f},
        {"resumed", [] { GameLogicManager::OnPauseStateChanged.Invoke(false); }, false, false, 1.0f},
        {"ended", [] { GameLogicManager::OnPlayerDeathAction.Invoke(DeathReason::Fall); }, false, true, 1.0f},
        {"paused after death", [] { GameLogicManager::OnPauseStateChanged.Invoke(true); }, true, true, 0.0f},
        {"reset", [] { GameLogicManager::ResetState(); }, false, false, 1.0f},
    };
    for (const Row& row : rows) {
        row.enter();
        // One frame must pass before the clock values are read. In a paused row the scaled delta
        // is 0.01 * 0 = 0, while the unscaled delta stays at 0.01 and the fixed step at 0.02 in
        // every row.
        world.StepFrames(1);
        EXPECT_EQ(GameLogicManager::IsGamePaused(), row.paused) << row.state;
        EXPECT_EQ(GameLogicManager::IsGameEnd(), row.ended) << row.state;
        EXPECT_FLOAT_EQ(engine::Time::Scale(), row.scale) << row.state;
        EXPECT_FLOAT_EQ(GameLogicManager::DeltaTime(), 0.01f * row.scale) << row.state;
        EXPECT_FLOAT_EQ(GameLogicManager::UnscaledDeltaTime(), 0.01f) << row.state;
        EXPECT_FLOAT_EQ(GameLogicManager::FixedDeltaTime(), 0.02f) << row.state;
    }
}

TEST_F(GameLogicTest, TheOneSecondTickCountsPhysicsTimeAndHoldsWhilePausedOrEnded) {
    StartManagers();
    int ticks = 0;
    auto token = GameLogicManager::OnObjectUpdate.Add([&] { ++ticks; });
    // 0.02 s summed in float reaches 1.0 on the 50th or 51st step.
    int frames = 0;
    // The limit of 200 frames ends the loop when the tick never comes, and the upper bound below
    // then fails.
    while (ticks == 0 && frames < 200) {
        world.StepFrames(1);
        ++frames;
    }
    // Physics steps every second frame, so 50 steps take 100 frames and 51 steps take 102.
    EXPECT_GE(frames, 100);
    EXPECT_LE(frames, 102) << "about 50 physics steps of 0.02 s";
    world.StepFrames(40); // 20 steps into the next second
    // About 0.4 s into the second: 20 steps of 0.02 s. A value above zero is needed here to tell a
    // held timer from one that was reset.
    const float held = world->FindFirst<GameLogicManager>()->Timer();
    GameLogicManager::SetGameEndState(true);
    // Two seconds of frames, enough for two more ticks if the end flag did not stop the timer.
    world.StepFrames(200);
    EXPECT_EQ(ticks, 1) << "the end flag stops the tick";
    EXPECT_EQ(world->FindFirst<GameLogicManager>()->Timer(), held) << "and holds the timer";
    GameLogicManager::OnPauseStateChanged.Invoke(false);
    GameLogicManager::SetGameEndState(false);
    // 64 frames are 32 steps or 0.64 s. Added to the held 0.4 s this passes one second, while a
    // timer restarted from zero would not get there.
    world.StepFrames(64);
    EXPECT_EQ(ticks, 2) << "resumes from the value it held";
    GameLogicManager::OnObjectUpdate.Remove(token);
}

// The end flag and the disabled controller are visible right after the event, without a frame.
// Only the sound pause waits for the delay.
TEST_F(GameLogicTest, DeathDisablesTheCatAndPausesSoundsAfter200MsOfRealTime) {
    StartManagers();
    auto& cat = Cat();
    GameLogicManager::OnPlayerDeathAction.Invoke(DeathReason::Stamina);
    EXPECT_TRUE(GameLogicManager::IsGameEnd());
    EXPECT_FALSE(cat.Enabled());
    GameLogicManager::OnPauseStateChanged.Invoke(true); // real time runs on during a pause
    // Drops whatever was recorded up to here, so the list holds only what the delay itself sends.
    audio.clear();
    // 19 frames are 190 ms, just short of the delay; the next frame completes the 200 ms. With the
    // time scale at 0, a delay on scaled time would never end.
    world.StepFrames(19);
    EXPECT_TRUE(audio.empty());
    world.StepFrames(1);
    EXPECT_EQ(audio, (std::vector<bool>{true}));
}

TEST_F(GameLogicTest, DeathLeavesTheTimeScaleAlone) {
    StartManagers();
    Cat();
    GameLogicManager::OnPlayerDeathAction.Invoke(DeathReason::Fall);
    // 300 ms, so the check also covers the moment at which the delayed sound pause has already
    // run.
    world.StepFrames(30);
    EXPECT_FLOAT_EQ(GameLogicManager::DeltaTime(), 0.01f);
}

// The reset comes 100 ms after the death, and 30 more frames take the clock well past the point
// where the pause was due.
TEST_F(GameLogicTest, AResetWithinThe200MsKeepsSoundsPlaying) {
    StartManagers();
    Cat();
    GameLogicManager::OnPlayerDeathAction.Invoke(DeathReason::Fall);
    world.StepFrames(10);
    GameLogicManager::ResetState();
    audio.clear();
    world.StepFrames(30);
    EXPECT_TRUE(audio.empty()) << "a restart must not leave every sound paused";

    // Two deaths without a reset pause twice.
    GameLogicManager::OnPlayerDeathAction.Invoke(DeathReason::Fall);
    world.StepFrames(5);
    // Comes 50 ms after the first death. The two pauses fall due at 200 ms and 250 ms, and the 350
    // ms stepped in total cover both. The later death neither cancels nor replaces the earlier
    // delay.
    GameLogicManager::OnPlayerDeathAction.Invoke(DeathReason::Fall);
    world.StepFrames(30);
    EXPECT_EQ(audio, (std::vector<bool>{true, true}));
}

// The end flag is set even though no controller is found, but the sound pause is never reached:
// the list is still empty after 300 ms.
TEST_F(GameLogicTest, DeathWithoutACatIsLoggedAndKeepsTheEndFlag) {
    StartManagers();
    GameLogicManager::OnPlayerDeathAction.Invoke(DeathReason::Fall);
    world.StepFrames(30);
    EXPECT_TRUE(GameLogicManager::IsGameEnd());
    EXPECT_TRUE(audio.empty());
    EXPECT_TRUE(world.Logs().ContainsFragment(LogLevel::Error, "Error - "));
}

// One progress file and the outcome expected from it.
struct LevelCase {
    const char* stored; // the progress file's plain JSON, or nullptr for none
    // Looked up among the error level entries, although it only reports the chosen index.
    const char* logged;
    const char* loaded;
    // True where the stored index lies outside the two levels and the first one is taken instead.
    bool warns;
};

class SelectSceneTest : public GameLogicTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(SelectSceneTest, ChoosesTheLevelFromTheProgressFile) {
    const LevelCase& c = GetParam();
    // Written before the managers start, so the file is in place when progress is read. The null
    // case leaves the folder without a progress file.
    if (c.stored) std::ofstream(world.DataFolder() / "progress_0.data") << c.stored;
    StartManagers();
    std::vector<std::string> journal;
    auto& receiver = world.Object("receiver").Attach<engine::toolkit::MessageReceiver>();
    receiver.message = "LOAD_GAME";
    receiver.actions.Add<NoteAction>(journal, "LOAD_GAME");
    // The receiver came up enabled before its message was set, so it is switched off first to make
    // the next line register it anew.
    receiver.SetEnabled(false);
    receiver.SetEnabled(true); // registers under the message name set above
    // Startup entries are dropped so that the warning count below covers only the action under
    // test.
    world.Logs().Clear();

    // Executing this action runs the scene selection and then sends LOAD_GAME, which the receiver
    // above notes in the same journal.
    Shared::Actions::InitGameAction init;
    init.loadSceneAction = std::make_unique<Shared::Actions::SelectSceneAction>();
    init.loadSceneAction->levelActions.push_back(std::make_unique<NoteLevelAction>(journal, "Game"));
    init.loadSceneAction->levelActions.push_back(std::make_unique<NoteLevelAction>(journal, "Other"));
    init.Execute(nullptr);

    EXPECT_TRUE(world.Logs().Contains(LogLevel::Error, c.logged));
    // The order is part of the check: the level has to be chosen before the message goes out.
    EXPECT_EQ(journal, (std::vector<std::string>{c.loaded, "LOAD_GAME"}));
    EXPECT_EQ(world.Logs().Count(LogLevel::Warning), c.warns ? 1u : 0u);
}

// With two levels, index 1 picks "Other", while 7 and -1 fall back to "Game" with a warning.
// 10000000000 doesn't fit a 32-bit integer and is read as 0, so it picks "Game" without a warning.
INSTANTIATE_TEST_SUITE_P(
    Levels, SelectSceneTest,
    ::testing::Values(LevelCase{nullptr, "levelIndex 0", "load Game", false},
                      LevelCase{R"({"GameLevelIndex": 1})", "levelIndex 1", "load Other", false},
                      LevelCase{R"({"GameLevelIndex": 7})", "levelIndex 7", "load Game", true},
                      LevelCase{R"({"GameLevelIndex": -1})", "levelIndex -1", "load Game", true},
                      LevelCase{R"({"GameLevelIndex": 10000000000})", "levelIndex 0", "load Game", false}));

// Without managers the init action fails on a missing reference. With managers running, an empty
// level list still throws, because index 0 and the fallback to the first level both need an entry.
TEST_F(GameLogicTest, StartupActionFailures) {
    Shared::Actions::InitGameAction init;
    EXPECT_THROW(init.Execute(nullptr), engine::toolkit::MissingReferenceError);
    StartManagers();
    Shared::Actions::SelectSceneAction empty;
    std::vector<std::string> journal;
    EXPECT_THROW(empty.Execute(nullptr), std::out_of_range) << "no level, no LOAD_GAME";
}

TEST_F(GameLogicTest, SpawnActionsMoveTheInstigatorToTheRegisteredPointAtOnce) {
    engine::SceneObject& cat = world.Object("Cat");
    cat.GetTransform().SetPosition({1.0f, 2.0f, 3.0f});
    Shared::Actions::CustomFactorySpawn spawn;

    // The instigator is checked before the player manager is looked up, so null is harmless even
    // with no manager registered. The next line takes the same path with a cat and fails at that
    // lookup.
    EXPECT_NO_THROW(spawn.Execute(nullptr)) << "without an instigator nothing is looked up";
    EXPECT_THROW(spawn.Execute(&cat), engine::toolkit::MissingReferenceError);
    EXPECT_TRUE(world.Logs().Contains(LogLevel::Error, "Manager Managers.PlayerManager is not registered."));

    StartManagers();
    // A manager without a spawn point is no error; the instigator simply stays where it is.
    spawn.Execute(&cat);
    EXPECT_EQ(cat.GetTransform().Position(), engine::Vector3(1.0f, 2.0f, 3.0f)) << "no spawn point yet";

    engine::SceneObject& point = world.Object("Spawn");
    const engine::Quaternion facing = engine::Quaternion::FromEuler(0.0f, 90.0f, 0.0f);
    point.GetTransform().SetPositionAndRotation({5.0f, 0.0f, -2.0f}, facing);
    Shared::Actions::SetSpawnPointAction setSpawn;
    // The action registers its owner, not the instigator, which is why Execute can be given null.
    setSpawn.owner = &point;
    setSpawn.Execute(nullptr);
    EXPECT_EQ(engine::toolkit::Managers::Find<Managers::PlayerManager>()->SpawnPoint(), &point);

    spawn.Execute(nullptr);
    EXPECT_EQ(cat.GetTransform().Position(), engine::Vector3(1.0f, 2.0f, 3.0f));
    // No frame is stepped between this call and the checks, so position and rotation must be
    // written directly within Execute.
    spawn.Execute(&cat);
    EXPECT_EQ(cat.GetTransform().Position(), engine::Vector3(5.0f, 0.0f, -2.0f));
    EXPECT_EQ(cat.GetTransform().Rotation(), facing);
}

TEST_F(GameLogicTest, ARequiredComponentThatIsMissingFailsNamingItsType) {
    engine::SceneObject& cat = world.Object("Cat");
    auto& cats = cat.Attach<Entities::Player::PlayerController>();
    // The address is compared to show that the attached component itself comes back, not another
    // instance.
    EXPECT_EQ(&GameLogicManager::GetRequiredComponent<Entities::Player::PlayerController>(cats), &cats);
    try {
        GameLogicManager::GetRequiredComponent<GameLogicManager>(cats);
        // Reached only when the call above did not throw; without it a missing exception would
        // pass unnoticed.
        ADD_FAILURE() << "no GameLogicManager on the cat";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Managers.GameLogicManager is null");
    }
}

TEST_F(GameLogicTest, CommandLineLogicComparesEveryArgumentIgnoringCase) {
    struct Case {
        std::vector<std::string> args;
        const char* expected;
    };
    // The last row shows that whole arguments are compared: neither a longer text such as
    // --option-x nor the bare word without dashes counts as a match.
    const Case cases[] = {
        {{"/usr/bin/cave-paws", "--OPTION"}, "present"},
        {{"--Option"}, "present"}, // the program path is compared too
        {{"/usr/bin/cave-paws", "--option-x", "option"}, "absent"},
    };
    for (const Case& c : cases) {
        engine::platform::Application::SetCommandLineArguments(c.args);
        std::vector<std::string> journal;
        // The option is left at its default, which the first two rows match in different letter
        // cases.
        Core::CommandLineArgumentLogic logic;
        logic.OnArgumentPresent.Add<NoteAction>(journal, "present");
        logic.OnArgumentAbsent.Add<NoteAction>(journal, "absent");
        logic.Execute(nullptr);
        // Exactly one of the two action lists may run, so the journal must hold a single entry.
        EXPECT_EQ(journal, (std::vector<std::string>{c.expected})) << c.args.back();
    }
}

// An argument is the game's when a node alive asks about it, ignoring case; a node gone asks no more.
TEST_F(GameLogicTest, AnArgumentThatNoCommandLineNodeAsksAboutIsUnasked) {
    const std::vector<std::string> arguments{"--Start-Run", "--bogus", "stray", "--ui-points"};
    {
        // Both nodes live only inside this block. Being alive is enough for their options to
        // count; neither one is executed.
        Core::CommandLineArgumentLogic run, points;
        run.Option = "--start-run";
        points.Option = "--ui-points";
        // --Start-Run matches the option --start-run despite its capitals. The arguments nobody
        // asks about keep their order.
        EXPECT_EQ(Core::CommandLineArgumentLogic::UnaskedArguments(arguments),
                  (std::vector<std::string>{"--bogus", "stray"}));
    }
    // The nodes are destroyed by now, so all four arguments come back, including the two that were
    // claimed a moment ago.
    EXPECT_EQ(Core::CommandLineArgumentLogic::UnaskedArguments(arguments), arguments);
    EXPECT_TRUE(Core::CommandLineArgumentLogic::UnaskedArguments({}).empty());
}

} // namespace
