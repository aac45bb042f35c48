/*
 * Checks that a message reaches the receivers registered under exactly its name, in order, and
 * that registration follows their enabled state. Receiver puts a MessageReceiver with a noting
 * action on a world object. SendAndRead empties the journal, sends, and returns what was noted, so
 * each expected string is the delivery order of a single send.
 */
#include "engine/toolkit/Messages.h"
#include "engine/testing/TestWorld.h"
#include "engine/toolkit/MessageReceiver.h"

#include "ToolkitTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::SceneObject;
using engine::testing::TestWorld;
using engine::toolkit::MessageReceiver;
using engine::toolkit::Messages;
using engine::toolkit::testsupport::Join;
using engine::toolkit::testsupport::NoteAction;

class MessagesTest : public ::testing::Test {
protected:
    // A receiver of `message` on a new root object; its action notes `label`.
    MessageReceiver& Receiver(const std::string& label, const std::string& message = "ON_START") {
        auto& receiver = world.Object(label).Attach<MessageReceiver>();
        receiver.message = message;
        receiver.actions.Add<NoteAction>(journal, label);
        // The loader fills the fields before the object is switched on; do the same here.
        receiver.SetEnabled(false);
        // Enabling registers the receiver under the message set above and puts it last in line.
        receiver.SetEnabled(true);
        return receiver;
    }
    std::string SendAndRead(const std::string& message, SceneObject* sender = nullptr) {
        journal.clear();
        Messages::Send(message, sender);
        return Join(journal);
    }

    TestWorld world;
    std::vector<std::string> journal;
};

TEST_F(MessagesTest, RoutesToItsReceiversInRegistrationOrderWithTheSender) {
    Receiver("first");
    Receiver("other", "ON_RESET");
    Receiver("second");
    SceneObject& menu = world.Object("CaveMenu");

    // The sender reaches the actions as their instigator, so NoteAction adds its name; without a
    // sender the bare label is noted.
    EXPECT_EQ(SendAndRead("ON_START", &menu), "first:CaveMenu second:CaveMenu");
    EXPECT_EQ(SendAndRead("ON_START"), "first second");
    EXPECT_EQ(SendAndRead("on_start"), "") << "names are exact";
    EXPECT_EQ(SendAndRead("NOBODY"), "");
    EXPECT_TRUE(world.Logs().Entries().empty());
}

TEST_F(MessagesTest, RegistrationFollowsTheEnabledState) {
    MessageReceiver& first = Receiver("first");
    MessageReceiver& second = Receiver("second");

    first.SetEnabled(false);
    EXPECT_EQ(SendAndRead("ON_START"), "second");
    // Switches off the whole object this time, not just the component; the receiver must drop out
    // all the same.
    second.Owner().SetActive(false);
    EXPECT_EQ(SendAndRead("ON_START"), "");
    // Enabled again, each goes to the end of the line.
    first.SetEnabled(true);
    second.Owner().SetActive(true);
    EXPECT_EQ(SendAndRead("ON_START"), "first second");
    // Second is toggled before first, so first ends up last and the order turns round.
    second.SetEnabled(false);
    second.SetEnabled(true);
    first.SetEnabled(false);
    first.SetEnabled(true);
    EXPECT_EQ(SendAndRead("ON_START"), "second first");

    world->Destroy(first.Owner());
    world.StepFrames(1);
    EXPECT_EQ(SendAndRead("ON_START"), "second");
}

// Turns another receiver off when it runs.
class DisableAction : public engine::toolkit::Action {
public:
    explicit DisableAction(MessageReceiver& target) : _target(target) {}
    void Execute(SceneObject*) override { _target->SetEnabled(false); }

private:
    engine::Ref<MessageReceiver> _target;
};

// When first runs, its note comes before the action that disables second. Second was registered
// when the send began but must not run when its turn comes.
TEST_F(MessagesTest, AReceiverSwitchedOffDuringASendIsSkipped) {
    MessageReceiver& first = Receiver("first");
    MessageReceiver& second = Receiver("second");
    first.actions.Add<DisableAction>(second);

    EXPECT_EQ(SendAndRead("ON_START"), "first");
}

} // namespace
