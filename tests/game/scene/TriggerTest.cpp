#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/testing/TestWorld.h"
#include "engine/toolkit/Action.h"
#include "game/foundation/media/TriggerComponent.h"
#include "game/gameplay/player/PlayerController.h"
#include "game/scene/triggers/ActivateTrigger.h"
#include "game/scene/triggers/TimelineGameplayTrigger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::SceneObject;
using Objects::Triggers::ActivateTrigger;
using Objects::Triggers::TimelineGameplayTrigger;
using Shared::Components::TriggerComponent;

// Notes every instigator it is run with.
class NoteInstigator : public engine::toolkit::Action {
public:
    explicit NoteInstigator(std::vector<std::string>& notes) : _notes(notes) {}
    void Execute(SceneObject* instigator) override {
        _notes.push_back(instigator ? instigator->Name() : "none");
    }

private:
    std::vector<std::string>& _notes;
};

// Contacts are handed to the volumes' relays directly: what a trigger does with a contact is the
// behaviour here, not how the physics finds it (the relay's own tests cover that).
class TriggerTest : public ::testing::Test {
protected:
    TriggerTest() {
        // The cat stays switched off: its controller is only looked up, never run.
        SceneObject& cat = world->CreateInactiveObject("Cat");
        cat.Attach<Entities::Player::PlayerController>();
        SceneObject& body = world->CreateInactiveObject("CatBody", &cat);
        body.SetTag("GameController");
        catCollider = &body.Attach<engine::physics::BoxCollider>();
        SceneObject& rock = world->CreateInactiveObject("Rock");
        rockCollider = &rock.Attach<engine::physics::BoxCollider>();
    }
    TriggerComponent& Volume(const std::string& name, SceneObject* parent = nullptr) {
        SceneObject& object = world.Object(name);
        if (parent) object.SetParent(parent);
        object.Attach<engine::physics::BoxCollider>();
        return object.Attach<TriggerComponent>();
    }
    static void Enter(TriggerComponent& volume, engine::Collider& who) {
        volume.OnTriggerEnterAction.Invoke(who);
    }
    static void Leave(TriggerComponent& volume, engine::Collider& who) {
        volume.OnTriggerExitAction.Invoke(who);
    }

    engine::testing::TestWorld world{0.02};
    engine::Collider* catCollider = nullptr;
    engine::Collider* rockCollider = nullptr;
};

TEST_F(TriggerTest, AnActivateTriggerSwapsItsGroupsAfterItsDelayOnceWhateverIsSingleSays) {
    for (const bool isSingle : {false, true}) {
        SCOPED_TRACE(isSingle ? "single" : "not single");
        SceneObject& root = world.Object(isSingle ? "Single" : "Repeatable");
        SceneObject& before = world->CreateObject("Before", &root);
        SceneObject& after = world->CreateObject("After", &root);
        TriggerComponent& volume = Volume("Volume", &root);
        root.SetActive(false);
        auto& trigger = root.Attach<ActivateTrigger>();
        trigger.rootActive = &before;
        trigger.rootDisabled = &after;
        trigger.timerDelay = 0.5f;
        trigger.isSingle = isSingle;
        root.SetActive(true);
        EXPECT_TRUE(before.OwnActive());
        EXPECT_FALSE(after.OwnActive());

        Enter(volume, *rockCollider);
        world.StepSeconds(1.0);
        EXPECT_TRUE(before.OwnActive()) << "only the cat sets it off";

        Enter(volume, *catCollider);
        EXPECT_EQ(volume.Owner().OwnActive(), !isSingle);
        world.StepSeconds(0.3);
        EXPECT_TRUE(before.OwnActive()) << "the delay has not passed";
        world.StepSeconds(0.4);
        EXPECT_FALSE(before.OwnActive());
        EXPECT_TRUE(after.OwnActive());

        // Put back by hand: a second entry must leave it so.
        before.SetActive(true);
        after.SetActive(false);
        Enter(volume, *catCollider);
        world.StepSeconds(1.0);
        EXPECT_TRUE(before.OwnActive());
        EXPECT_FALSE(after.OwnActive());
    }
}

TEST_F(TriggerTest, ASavedTriggerFiresOnceAndItsStateTravelsThroughCaptureAndRestore) {
    std::vector<std::string> notes;
    auto make = [&](const std::string& name) -> TimelineGameplayTrigger& {
        SceneObject& object = world->CreateInactiveObject(name);
        auto& trigger = object.Attach<TimelineGameplayTrigger>();
        trigger.triggerComponent = &Volume(name + "Main", &object);
        trigger.exitTriggerComponent = &Volume(name + "Exit", &object);
        trigger.actions.Add<NoteInstigator>(notes);
        object.SetActive(true);
        return trigger;
    };
    TimelineGameplayTrigger& first = make("First");
    EXPECT_EQ(first.CaptureState().ToPlainJson().dump(), R"({"Value":false,"Value2":false})");

    Enter(*first.triggerComponent, *rockCollider);
    Enter(*first.triggerComponent, *catCollider);
    Leave(*first.triggerComponent, *catCollider);
    Enter(*first.triggerComponent, *catCollider);
    EXPECT_EQ(notes, (std::vector<std::string>{"Cat"})) << "once, with the cat as instigator";
    EXPECT_TRUE(first.PlayerIsInside);
    ASSERT_NE(first.Player.Get(), nullptr);
    const std::string saved = first.CaptureState().ToPlainJson().dump();
    EXPECT_EQ(saved, R"({"Value":true,"Value2":false})");

    // Nothing restores a trigger by itself when it starts: only a restore makes it remember.
    TimelineGameplayTrigger& fresh = make("Fresh");
    TimelineGameplayTrigger& restored = make("Restored");
    restored.RestoreState(saved);
    Enter(*restored.triggerComponent, *catCollider);
    Enter(*fresh.triggerComponent, *catCollider);
    EXPECT_EQ(notes, (std::vector<std::string>{"Cat", "Cat"})) << "the fresh one fires, the restored one not";
    EXPECT_THROW(restored.RestoreState("[1, 2]"), std::exception);
    EXPECT_TRUE(restored.IsTriggered) << "a text that is no record changes nothing";
}

TEST_F(TriggerTest, LeavingTheExitVolumeReArmsOnlyATriggerMadeToBeRetriggered) {
    for (const bool isRetriggered : {false, true}) {
        SCOPED_TRACE(isRetriggered ? "retriggered" : "once");
        std::vector<std::string> notes;
        SceneObject& object = world->CreateInactiveObject("Trigger");
        auto& trigger = object.Attach<TimelineGameplayTrigger>();
        trigger.triggerComponent = &Volume("Main", &object);
        trigger.exitTriggerComponent = &Volume("Exit", &object);
        trigger.isRetriggered = isRetriggered;
        trigger.actions.Add<NoteInstigator>(notes);
        object.SetActive(true);

        Enter(*trigger.triggerComponent, *catCollider);
        Enter(*trigger.exitTriggerComponent, *catCollider);
        EXPECT_TRUE(trigger.PlayerIsInsideExit);
        Leave(*trigger.exitTriggerComponent, *catCollider);
        EXPECT_FALSE(trigger.PlayerIsInsideExit);
        Enter(*trigger.triggerComponent, *catCollider);
        EXPECT_EQ(notes.size(), isRetriggered ? 2u : 1u);

        // Switched off, it hears nothing.
        object.SetActive(false);
        trigger.ResetScare();
        Enter(*trigger.triggerComponent, *catCollider);
        EXPECT_EQ(notes.size(), isRetriggered ? 2u : 1u);
    }
}

} // namespace
