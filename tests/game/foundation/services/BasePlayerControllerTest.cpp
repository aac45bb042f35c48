/*
 * Checks how a player root finds the parts in its object tree, initialises and enables them, steps
 * them, and takes them down again. The fixture builds the tree with probe parts first and attaches
 * the root last, which sets the whole start off inside that one call. Probes and event handlers
 * write to one shared journal, so a test can compare the order of calls across objects, while each
 * probe keeps the step times it was given. Look-ups are checked before, during and after
 * initialisation, which completes 100 ms after the start.
 */
#include "game/foundation/services/BasePlayerController.h"

#include "engine/core/SceneObject.h"
#include "engine/testing/TestWorld.h"
#include "engine/toolkit/ManagerRegistry.h"
#include "game/foundation/persistence/GameStateManager.h"
#include "game/foundation/services/GameLogicManager.h"
#include "game/foundation/services/InputManager.h"
#include "game/foundation/services/PlayerManager.h"

#include "game/foundation/persistence/UniqueID.h"
#include <gmock/gmock.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::LogLevel;
using Managers::GameLogicManager;
using Managers::InputManager;
using Managers::PlayerManager;
using Shared::Objects::Player::BasePlayerController;
using Shared::Objects::Player::KeyNotFoundError;
using Shared::Objects::Player::PlayerComponentBase;
using ::testing::ElementsAre;
using ::testing::FloatEq;

// What the parts and the announcements saw, in order: "<event> <type>@<object>".
std::vector<std::string> journal;

// A part that writes down what its root does to it.
class Probe : public PlayerComponentBase {
    ENGINE_TYPE_NAME("Tests.Cat.Probe")
public:
    // Runs inside OnInitialized, so a test can act while the root is still working through its
    // parts. It has to be set before AttachRoot.
    std::function<void()> whenInitialized;
    BasePlayerController* rootSeen = nullptr;
    InputManager* inputSeen = nullptr;
    std::vector<float> updates, fixedUpdates, lateUpdates;

    // Each step keeps its time value, so the length of a list counts the calls and its entries
    // show which clock fed them.
    void UpdateComponent(float deltaTime) override { updates.push_back(deltaTime); }
    void FixedUpdateComponent(float fixedDeltaTime) override { fixedUpdates.push_back(fixedDeltaTime); }
    void LateUpdateComponent(float deltaTime) override { lateUpdates.push_back(deltaTime); }
    void Destroy() override { Note("destroy"); }
    // Empties the step lists but not the journal, so that counting can start afresh in the middle
    // of a test.
    void ForgetSteps() {
        updates.clear();
        fixedUpdates.clear();
        lateUpdates.clear();
    }

protected:
    void OnInitialized() override {
        // Both are read before anything else, which shows that the root and the input were already
        // handed to the part when this hook ran. The test's own hook comes last and can rely on
        // rootSeen.
        rootSeen = PlayerController();
        inputSeen = Input();
        Note("init");
        if (whenInitialized) whenInitialized();
    }
    void OnEnabled() override { Note("enable"); }
    void OnDisabled() override { Note("disable"); }

private:
    void Note(const std::string& event) {
        // TypeName gives the type of the actual subclass, so a Mover on Cat notes "init
        // Tests.Cat.Mover@Cat".
        journal.push_back(event + " " + TypeName() + "@" + Owner().Name());
    }
};

// The parts need types of their own because the root registers by exact type; a second part of one
// type would count as a duplicate.
class Mover : public Probe {
    ENGINE_TYPE_NAME("Tests.Cat.Mover")
};
class Voice : public Probe {
    ENGINE_TYPE_NAME("Tests.Cat.Voice")
};
class Inventory : public Probe {
    ENGINE_TYPE_NAME("Tests.Cat.Inventory")
};
// Plain components, not parts of the cat.
class Collar : public engine::Component {
    ENGINE_TYPE_NAME("Tests.Cat.Collar")
};
class Bell : public engine::Component {
    ENGINE_TYPE_NAME("Tests.Cat.Bell")
};

// The smallest root that can be created. Its saved state is a constant and restoring ignores the
// text, so what the save tests see comes from the base class.
class TestCat : public BasePlayerController {
    ENGINE_TYPE_NAME("Tests.Cat.TestCat")
public:
    void OnResetAction() override {}
    Managers::SaveValue CaptureState() override { return Managers::SaveValue::Of(0); }
    void RestoreState(const std::string&) override {}
};

// The cat's tree, in hierarchy order:
//   Cat: Mover, (root)
//     Body: Collar
//       Tail (inactive): Voice, Bell
//     Head: Inventory
class BasePlayerControllerTest : public ::testing::Test {
protected:
    BasePlayerControllerTest() {
        // The journal is shared by the whole program and would otherwise still hold the entries of
        // the test before.
        journal.clear();
        // The managers have to exist before the root is attached, since its start announces itself
        // to the players, takes the input and registers with the state registry.
        registry.CreateManagers(
            {{"Managers.GameStateManager"}, {"Managers.PlayerManager"}, {"Managers.InputManager"}});
        _announced = PlayerManager::OnPlayerUpdated.Add(
            [](BasePlayerController* root) { journal.push_back("announced " + root->Name()); });
        _initialized = BasePlayerController::OnInitialized.Add(
            [this](BasePlayerController* root) { initialized.push_back(root); });

        engine::World& w = world.GetWorld();
        engine::SceneObject& body = w.CreateObject("Body", &cat);
        engine::SceneObject& tail = w.CreateObject("Tail", &body);
        // Tail is switched off before the root exists, so Voice and Bell show what reaches an
        // inactive object: registration does, the tree search does not.
        tail.SetActive(false);
        engine::SceneObject& head = w.CreateObject("Head", &cat);
        mover = &cat.Attach<Mover>();
        collar = &body.Attach<Collar>();
        voice = &tail.Attach<Voice>();
        tail.Attach<Bell>();
        inventory = &head.Attach<Inventory>();
    }
    ~BasePlayerControllerTest() override {
        // The events and the pause state are static and outlive the fixture. A handler left behind
        // would still point at this destroyed object, and a pause left on would carry over into
        // the next test.
        PlayerManager::OnPlayerUpdated.Remove(_announced);
        BasePlayerController::OnInitialized.Remove(_initialized);
        GameLogicManager::SetPauseState(false);
    }

    // Stands in for the managers' templates.
    engine::SceneObject& MakeManager(const std::string& templateName) {
        engine::SceneObject& object = world.Object(templateName);
        // The registry turns the type "Managers.PlayerManager" into the template name
        // "Managers/PlayerManager". Any other name gets an object without a manager on it.
        if (templateName == "Managers/PlayerManager") object.Attach<PlayerManager>();
        if (templateName == "Managers/InputManager") object.Attach<InputManager>();
        if (templateName == "Managers/GameStateManager") object.Attach<Managers::GameStateManager>();
        return object;
    }
    // The root comes last, so that its creation finds the whole tree.
    // A saveable root needs its persistent id beside it, as the cat's template gives it.
    TestCat& AttachRoot() {
        // The cat is active, so attaching the root runs its creation step at once; an id attached
        // afterwards would come too late for the save step.
        cat.Attach<Shared::Components::UniqueID>().id = "cat";
        return cat.Attach<TestCat>();
    }
    // Listed in hierarchy order, the order in which the root is expected to reach them. A second
    // Mover added by a test is not included.
    std::vector<Probe*> Parts() const { return {mover, voice, inventory}; }
    PlayerManager& Players() { return *engine::toolkit::Managers::Find<PlayerManager>(); }

    // The world is declared first because the registry and the cat are initialised from it.
    // Members are destroyed in reverse, so the registry goes before the world does.
    engine::testing::TestWorld world;
    engine::toolkit::ManagerRegistry registry{
        world.GetWorld(),
        [this](const std::string& name, engine::SceneObject*) { return &MakeManager(name); }};
    engine::SceneObject& cat = world.Object("Cat");
    Mover* mover = nullptr;
    Collar* collar = nullptr;
    Voice* voice = nullptr;
    Inventory* inventory = nullptr;
    std::vector<BasePlayerController*> initialized;

private:
    engine::HandlerToken _announced;
    engine::HandlerToken _initialized;
};

// Runs the look-up and returns the failure's text, or "" when it found something.
template <class F> std::string LookUpFailure(F&& lookUp) {
    // Just KeyNotFoundError is turned into text; any other exception passes through and fails the
    // test.
    try {
        lookUp();
    } catch (const KeyNotFoundError& e) {
        return e.what();
    }
    return "";
}

TEST_F(BasePlayerControllerTest, AnnouncesItselfThenInitialisesEveryPartInHierarchyOrderThenEnablesThem) {
    TestCat& root = AttachRoot();

    // Initialising and enabling are two separate passes. When the first part is enabled the last
    // one is already initialised, so OnEnabled may rely on the other parts.
    EXPECT_THAT(journal, ElementsAre("announced Cat", "init Tests.Cat.Mover@Cat", "init Tests.Cat.Voice@Tail",
                                     "init Tests.Cat.Inventory@Head", "enable Tests.Cat.Mover@Cat",
                                     "enable Tests.Cat.Voice@Tail", "enable Tests.Cat.Inventory@Head"))
        << "inactive parts are registered too, depth first";
    for (Probe* part : Parts()) {
        EXPECT_EQ(part->rootSeen, &root);
        EXPECT_EQ(part->inputSeen, engine::toolkit::Managers::Find<InputManager>());
    }
    EXPECT_EQ(root.Input(), engine::toolkit::Managers::Find<InputManager>());
    EXPECT_EQ(Players().PlayerTransform(), &cat.GetTransform());
    EXPECT_EQ(Players().PlayerController(), nullptr) << "a test cat is no run cat";
    EXPECT_EQ(root.GetGameStateManager(), engine::toolkit::Managers::Find<Managers::GameStateManager>())
        << "the save step ran";
    EXPECT_EQ(world.Logs().Count(LogLevel::Error), 0u);
}

TEST_F(BasePlayerControllerTest, ReportsItselfInitialisedOnce100MsOfRealTimeLaterEvenWhilePaused) {
    TestCat& root = AttachRoot();
    GameLogicManager::SetPauseState(true);

    // Nine frames of 10 ms make 90 ms, one short of the report. The pause is set after the root's
    // start, so the wait must not run on the game clock.
    world.StepFrames(9);
    EXPECT_FALSE(root.IsInitialized());
    EXPECT_TRUE(initialized.empty());

    world.StepFrames(1);
    EXPECT_TRUE(root.IsInitialized());
    EXPECT_THAT(initialized, ElementsAre(&root));

    // 200 ms more would give a repeating timer time to raise the event again.
    world.StepFrames(20);
    EXPECT_THAT(initialized, ElementsAre(&root)) << "raised once per cat";
}

TEST_F(BasePlayerControllerTest, ASecondPartOfTheSameTypeEndsTheRegistrationAndTheCatIsNeverInitialised) {
    // On Body, so it comes right after the first and before the tail's and the head's parts.
    Mover& second = cat.FindChild("Body")->Attach<Mover>();
    TestCat& root = AttachRoot();

    // The second Mover gets its init call before its registration is refused, and that ends the
    // pass: Voice and Inventory are not reached. The enable pass still runs for the one part
    // registered by then.
    EXPECT_THAT(journal, ElementsAre("announced Cat", "init Tests.Cat.Mover@Cat", "init Tests.Cat.Mover@Body",
                                     "enable Tests.Cat.Mover@Cat"))
        << "the duplicate is initialised but not registered; the later parts are neither";
    EXPECT_EQ(world.Logs().Count(LogLevel::Error), 1u);
    EXPECT_TRUE(world.Logs().Contains(LogLevel::Error, "Component Tests.Cat.Mover is already registered"));
    EXPECT_EQ(root.GetGameStateManager(), nullptr) << "the save step is skipped";
    EXPECT_EQ(engine::toolkit::Managers::Find<Managers::GameStateManager>()->SaveComponents().size(), 0u);

    world.StepFrames(20);
    EXPECT_FALSE(root.IsInitialized());
    EXPECT_TRUE(initialized.empty());
    // Stepping does not wait for the root to count as initialised: the registered Mover gets an
    // update in each of the 20 frames, the others none.
    EXPECT_EQ(mover->updates.size(), 20u);
    EXPECT_TRUE(second.updates.empty());
    EXPECT_TRUE(voice->updates.empty());
    EXPECT_TRUE(inventory->updates.empty());
    EXPECT_EQ(&root.GetPlayerComponent<Mover>(), mover);
}

TEST_F(BasePlayerControllerTest, LooksUpTheRegistryByExactTypeThenTheActiveTree) {
    TestCat& root = AttachRoot();

    EXPECT_EQ(&root.GetPlayerComponent<Voice>(), voice) << "registered, though its object is inactive";
    EXPECT_EQ(&root.GetPlayerComponent<Inventory>(), inventory);
    // No part is registered as Probe itself, so the look-up falls through to the active tree,
    // where the Mover on Cat is the first object that is a Probe.
    EXPECT_EQ(&root.GetPlayerComponent<Probe>(), mover)
        << "a base class misses the registry; the tree search finds the first subclass";
    EXPECT_EQ(&root.GetPlayerComponent<Collar>(), collar) << "any component on an active child";
}

TEST_F(BasePlayerControllerTest, AFailedLookUpNamesTheTypeAndWhetherTheCatWasInitialised) {
    TestCat& root = AttachRoot();
    // The bell hangs on the inactive tail, where the tree search does not look.
    const auto lookUpBell = [&] { root.GetPlayerComponent<Bell>(); };

    // The same missing type gives two texts: the first while the 100 ms are still running, the
    // second once 10 frames have passed.
    EXPECT_EQ(LookUpFailure(lookUpBell), "Component Tests.Cat.Bell not found. Manager not initialized.");
    world.StepFrames(10);
    ASSERT_TRUE(root.IsInitialized());
    EXPECT_EQ(LookUpFailure(lookUpBell), "Component Tests.Cat.Bell not found after initialization");
}

TEST_F(BasePlayerControllerTest, ALookUpDuringInitialisationSeesEarlierPartsAndTheActiveTree) {
    std::vector<std::string> seen;
    // Voice comes second, so Mover is already registered while Inventory is not. Inventory is
    // still found because Head is active, but its own OnInitialized has not run at that moment.
    // Bell hangs on the inactive Tail and is missed.
    voice->whenInitialized = [&] {
        BasePlayerController& root = *voice->rootSeen;
        seen.push_back(root.GetPlayerComponent<Mover>().TypeName());
        seen.push_back(root.GetPlayerComponent<Inventory>().TypeName());
        seen.push_back(LookUpFailure([&] { root.GetPlayerComponent<Bell>(); }));
    };

    AttachRoot();

    EXPECT_THAT(seen, ElementsAre("Tests.Cat.Mover", "Tests.Cat.Inventory",
                                  "Component Tests.Cat.Bell not found. Manager not initialized."));
}

TEST_F(BasePlayerControllerTest, StepsEveryPartOnTheGameClockAndWithZeroFrameTimeWhilePaused) {
    AttachRoot();
    const float frame = 0.01f;
    // Asked of the manager so that the test holds for whatever step length is set there.
    const float fixed = GameLogicManager::FixedDeltaTime();

    world.StepFrames(2);
    for (Probe* part : Parts()) {
        EXPECT_THAT(part->updates, ElementsAre(FloatEq(frame), FloatEq(frame))) << part->TypeName();
        EXPECT_THAT(part->fixedUpdates, ElementsAre(FloatEq(fixed))) << part->TypeName();
        // The late step is handed the fixed step time and not the 10 ms frame time, and keeps that
        // value during a pause as well.
        EXPECT_THAT(part->lateUpdates, ElementsAre(FloatEq(fixed), FloatEq(fixed))) << part->TypeName();
    }

    GameLogicManager::SetPauseState(true);
    // Drops the two running frames, so the lists below hold just what arrived during the pause.
    for (Probe* part : Parts())
        part->ForgetSteps();
    world.StepFrames(2);
    for (Probe* part : Parts()) {
        // A pause does not stop the updates; they still come once a frame, with a time of 0. A
        // part must therefore not divide by its delta time.
        EXPECT_THAT(part->updates, ElementsAre(0.0f, 0.0f)) << part->TypeName();
        EXPECT_TRUE(part->fixedUpdates.empty()) << "no physics steps while paused";
        EXPECT_THAT(part->lateUpdates, ElementsAre(FloatEq(fixed), FloatEq(fixed))) << part->TypeName();
    }
}

TEST_F(BasePlayerControllerTest, SwitchingTheRootOffStopsTheStepsAndDisablesEveryPartUntilItIsOnAgain) {
    TestCat& root = AttachRoot();
    // Drops the entries of the start, so that only what the switch causes is compared.
    journal.clear();

    root.SetEnabled(false);
    world.StepFrames(3);
    EXPECT_FALSE(root.IsActive());
    EXPECT_THAT(journal, ElementsAre("disable Tests.Cat.Mover@Cat", "disable Tests.Cat.Voice@Tail",
                                     "disable Tests.Cat.Inventory@Head"));
    for (Probe* part : Parts())
        EXPECT_TRUE(part->updates.empty()) << part->TypeName();

    journal.clear();
    root.SetEnabled(true);
    world.StepFrames(1);
    // Switching on again enables the parts but neither initialises nor announces them a second
    // time.
    EXPECT_THAT(journal, ElementsAre("enable Tests.Cat.Mover@Cat", "enable Tests.Cat.Voice@Tail",
                                     "enable Tests.Cat.Inventory@Head"));
    for (Probe* part : Parts())
        EXPECT_EQ(part->updates.size(), 1u) << part->TypeName();
}

TEST_F(BasePlayerControllerTest, DestroyingTheCatDisablesThenDestroysEveryPart) {
    AttachRoot();
    journal.clear();

    world->Destroy(cat);
    world.StepFrames(1);

    // All parts are disabled before the first is destroyed, so a part may still reach the others
    // from OnDisabled. The check reads the journal alone, because the probes are gone with the cat
    // by now.
    EXPECT_THAT(journal, ElementsAre("disable Tests.Cat.Mover@Cat", "disable Tests.Cat.Voice@Tail",
                                     "disable Tests.Cat.Inventory@Head", "destroy Tests.Cat.Mover@Cat",
                                     "destroy Tests.Cat.Voice@Tail", "destroy Tests.Cat.Inventory@Head"));
}

TEST_F(BasePlayerControllerTest, TheWaitingLookUpHandsOverARegisteredPartOnlyOnceTheCatIsInitialised) {
    TestCat& root = AttachRoot();
    Voice* handed = nullptr;
    root.StartRoutine(root.GetPlayerComponentAsync<Voice>([&](Voice& part) { handed = &part; }));
    // The collar sits on the active Body, where GetPlayerComponent would find it. The waiting
    // look-up does not search the tree, so it ends in a logged exception.
    root.StartRoutine(root.GetPlayerComponentAsync<Collar>([](Collar&) {}));

    world.StepFrames(9);
    EXPECT_EQ(handed, nullptr);
    // Two frames take the time from 90 to 110 ms, which leaves the waiting routine a frame to
    // notice that the cat was initialised at 100 ms.
    world.StepFrames(2);
    EXPECT_EQ(handed, voice);
    EXPECT_TRUE(world.Logs().ContainsFragment(LogLevel::Exception, "Component Tests.Cat.Collar not found"))
        << "the waiting look-up reads the registry only";
}

} // namespace
