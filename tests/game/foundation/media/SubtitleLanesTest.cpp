/*
 * Checks when subtitle lines appear, fade and leave the screen in the normal and the priority lane
 * of SubtitleManager. The fixture answers the manager's static events as the game's HUD would: it
 * puts each announced label into a container and records the arrival, while the manager takes
 * labels off again. Times are compared on the real clock with frames of 10 ms, so a step that
 * takes one extra frame shows up as 0.01 s. A new text cuts the pending lines in the normal lane
 * but waits its turn in the priority lane.
 */
#include "engine/testing/TestWorld.h"
#include "engine/ui/Element.h"
#include "engine/ui/controls/Label.h"
#include "game/foundation/media/SubtitleManager.h"
#include "game/foundation/services/EventManager.h"
#include "game/foundation/services/GameLogicManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Managers::EventManager;
using Managers::GameLogicManager;
using Managers::SubtitleManager;
using Options = SubtitleManager::SubtitleOptions;

// Plays the HUD: puts each new label into its lane's container and notes when it arrived.
class SubtitleLanesTest : public ::testing::Test {
protected:
    // Shares ownership of the label, so a test can still look at its opacity and parent after it
    // has left the screen.
    struct Arrival {
        std::string text;
        bool isPriority;
        double at;
        std::shared_ptr<engine::ui::Label> label;
    };

    SubtitleLanesTest() {
        _addToken = EventManager::OnAddSubtitle.Add([this](bool isPriority, engine::ui::Label* label) {
            if (failNextLabel) {
                // Cleared before the throw, so just one label fails and the next one is accepted
                // again.
                failNextLabel = false;
                throw std::runtime_error("no container");
            }
            // The event hands over a plain pointer. Asking the label for its own shared pointer
            // joins the existing ownership, where a new shared_ptr made from the raw pointer would
            // delete the label twice.
            auto shared = std::static_pointer_cast<engine::ui::Label>(label->shared_from_this());
            (isPriority ? priorityLane : normalLane)->Add(shared);
            arrivals.push_back({label->Text(), isPriority, Now(), shared});
        });
        _stopToken = EventManager::OnStopSubtitleAudioComponent.Add([this] { ++stops; });
    }
    ~SubtitleLanesTest() override {
        // Both events are static and the handlers hold this fixture, so they must not outlive it.
        // The state reset also lifts a pause that a test may have left on.
        EventManager::OnAddSubtitle.Remove(_addToken);
        EventManager::OnStopSubtitleAudioComponent.Remove(_stopToken);
        GameLogicManager::ResetState();
    }

    // Real time goes on while the game is paused, so a span that contains a pause can be measured
    // too.
    double Now() { return world->Time().realSinceStart; }
    // Steps frames until the condition holds; the time it held, or -1 after `limit` seconds.
    double StepUntil(const std::function<bool()>& condition, double limit = 20.0) {
        // The condition is tested before the first step, so one that already holds costs no frame.
        // The -1 returned at the limit lies far from the times the tests expect and makes their
        // comparison fail.
        const double end = Now() + limit;
        while (!condition()) {
            if (Now() > end) return -1.0;
            world.StepFrames(1);
        }
        return Now();
    }
    // The texts on screen in a lane, in order.
    std::vector<std::string> OnScreen(bool isPriority) const {
        std::vector<std::string> texts;
        // The cast relies on the lanes holding labels only, which is all the handler above puts
        // there.
        for (const auto& child : (isPriority ? priorityLane : normalLane)->Children())
            texts.push_back(static_cast<const engine::ui::Label&>(*child).Text());
        return texts;
    }
    // Gives the first arrival with this text, or null. The pointer goes into the vector, so it
    // must not be kept while further lines arrive.
    const Arrival* Find(const std::string& text) const {
        for (const Arrival& a : arrivals)
            if (a.text == text) return &a;
        return nullptr;
    }
    std::vector<std::string> ArrivedTexts() const {
        std::vector<std::string> texts;
        for (const Arrival& a : arrivals)
            texts.push_back(a.text);
        return texts;
    }

    engine::testing::TestWorld world{0.01};
    // Created through the world, which owns it, so the world has to be declared first.
    SubtitleManager& manager = world.Object("Managers").Attach<SubtitleManager>();
    std::shared_ptr<engine::ui::Element> normalLane = engine::ui::Element::Create("subtitleElement");
    std::shared_ptr<engine::ui::Element> priorityLane =
        engine::ui::Element::Create("prioritySubtitleElement");
    std::vector<Arrival> arrivals;
    int stops = 0;
    bool failNextLabel = false;

private:
    engine::HandlerToken _addToken;
    engine::HandlerToken _stopToken;
};

TEST_F(SubtitleLanesTest, TwoLinesShowApartAndEachFadesOverItsLastHalfSecond) {
    struct Case {
        bool isPriority;
        double secondLineAt; // the normal lane files each line a frame after showing it
    };
    // Lines follow each other after 0.4 s; the frame that the normal lane spends on filing a line
    // makes that 0.41 s.
    for (const Case c : {Case{false, 0.41}, Case{true, 0.40}}) {
        SCOPED_TRACE(c.isPriority ? "priority lane" : "normal lane");
        // Both cases use the same texts, so an arrival left from the first would satisfy the
        // search for "second" at once.
        arrivals.clear();
        const double start = Now();
        if (c.isPriority)
            manager.ShowPrioritySubtitle("first\nsecond");
        else
            manager.ShowSubtitle("first\nsecond");
        ASSERT_EQ(ArrivedTexts(), std::vector<std::string>{"first"}) << "the first line shows at once";
        EXPECT_EQ(arrivals[0].isPriority, c.isPriority);
        // Refers to the label itself, not to its slot in the vector, so it stays valid when later
        // arrivals make the vector grow.
        const auto& label = *arrivals[0].label;
        EXPECT_EQ(label.Style().fontSize, 47.0f);
        EXPECT_EQ(label.Style().color, engine::Color(0.0f, 0.0f, 0.0f, 0.78f));
        EXPECT_EQ(label.Style().whiteSpace, engine::ui::WhiteSpace::Normal);
        EXPECT_FALSE(label.IsPicking());

        EXPECT_NEAR(StepUntil([&] { return Find("second") != nullptr; }) - start, c.secondLineAt, 0.005);
        EXPECT_EQ(OnScreen(c.isPriority), (std::vector<std::string>{"first", "second"}));

        // Steps up to a fixed moment after the start, whatever the waits before it took. The fade
        // begins at 4.5 s, so 4.49 is still fully opaque and 4.75 is halfway through; one frame
        // changes the opacity by 0.02, which the tolerance of 0.03 allows for.
        world.StepSeconds(start + 4.49 - Now());
        EXPECT_EQ(label.Opacity(), 1.0f);
        world.StepSeconds(start + 4.75 - Now());
        EXPECT_NEAR(label.Opacity(), 0.5f, 0.03f);
        const double firstGone = StepUntil([&] { return OnScreen(c.isPriority).size() == 1; });
        EXPECT_NEAR(firstGone - start, 5.0, 0.025);
        EXPECT_EQ(label.Parent(), nullptr);
        const double secondGone = StepUntil([&] { return OnScreen(c.isPriority).empty(); });
        // Each line has its own five seconds, so the second leaves as much later as it arrived.
        EXPECT_NEAR(secondGone - start, c.secondLineAt + 5.0, 0.025);
        EXPECT_TRUE(manager.ActiveSubtitles(c.isPriority).empty());
        EXPECT_EQ(stops, 0);
    }
}

TEST_F(SubtitleLanesTest, ANewNormalTextCutsTheLinesNotYetShownAndLeavesTheShownOnes) {
    const double start = Now();
    manager.ShowSubtitle("a\nb\nc");
    // Only "a" is on screen at 0.2 s; "b" would follow at 0.41 s, so the new text drops both "b"
    // and "c".
    world.StepSeconds(0.2);
    manager.ShowSubtitle("x");
    world.StepSeconds(2.0);
    EXPECT_EQ(ArrivedTexts(), (std::vector<std::string>{"a", "x"}));
    EXPECT_NEAR(Find("x")->at - start, 0.21, 0.015) << "after one frame for the cut";
    EXPECT_EQ(stops, 1);
    ASSERT_EQ(manager.ActiveSubtitles(false).size(), 1u);
    // The active list begins again with the new text, although "a" is still on screen and runs out
    // its own time.
    EXPECT_EQ(manager.ActiveSubtitles(false)[0]->Text, "x");
    EXPECT_EQ(OnScreen(false), (std::vector<std::string>{"a", "x"}))
        << "the cut line still fades out on its own";
    EXPECT_NEAR(StepUntil([&] { return OnScreen(false).size() == 1; }) - start, 5.0, 0.025);
    // "x" is still visible here: a lane is busy while it has lines to bring up, not until they
    // have faded.
    EXPECT_FALSE(manager.IsProcessing(false));
}

TEST_F(SubtitleLanesTest, PriorityTextsWaitForEachOtherAtHalfSecondChecks) {
    const double start = Now();
    manager.ShowPrioritySubtitle("p1\np2");
    manager.ShowPrioritySubtitle("q");
    manager.ShowSubtitle("normal"); // the lanes do not wait for each other
    world.StepSeconds(1.0);
    EXPECT_EQ(ArrivedTexts(), (std::vector<std::string>{"p1", "normal", "p2", "q"}));
    EXPECT_NEAR(Find("p2")->at - start, 0.40, 0.005);
    // "q" is requested at 0 s while the lane is busy and looks again every 0.5 s. The lane has
    // shown its last line at 0.40 s, so the check at 0.50 s lets "q" through.
    EXPECT_NEAR(Find("q")->at - start, 0.50, 0.005) << "the first check after p2";
    EXPECT_EQ(OnScreen(true), (std::vector<std::string>{"p1", "p2", "q"}));
    ASSERT_EQ(manager.ActiveSubtitles(true).size(), 1u) << "a new text starts its lane's list afresh";
    // Waiting cuts nothing, so the sound is not told to stop.
    EXPECT_EQ(stops, 0);
}

TEST_F(SubtitleLanesTest, TheEleventhNormalLineTakesTheOldestOffScreenAtOnce) {
    std::string text;
    for (int i = 1; i <= 11; ++i)
        text += (i > 1 ? "\n" : "") + std::to_string(i);
    // At 0.1 s apart, all eleven lines are up in little more than a second, well inside their five
    // seconds. A line that goes missing was therefore pushed out by the limit of ten and did not
    // fade.
    manager.ShowSubtitle(text, Options{5.0f, 0.1f, true});
    StepUntil([&] { return Find("11") != nullptr; });
    EXPECT_EQ(OnScreen(false).size(), 11u) << "filed a frame after it shows";
    world.StepFrames(1);
    const std::vector<std::string> expected{"2", "3", "4", "5", "6", "7", "8", "9", "10", "11"};
    EXPECT_EQ(OnScreen(false), expected);
    ASSERT_EQ(manager.ActiveSubtitles(false).size(), 10u);
    EXPECT_EQ(manager.ActiveSubtitles(false).front()->Text, "2");
    EXPECT_EQ(Find("1")->label->Parent(), nullptr);
}

TEST_F(SubtitleLanesTest, DurationAndSplittingTable) {
    struct Case {
        const char* name;
        std::string text;
        Options options;
        std::vector<std::string> lines;
        double gone;         // seconds until the last line leaves the screen
        bool fadesFromStart; // below 0.5 s the fade starts with the line
    };
    // Zero and negative durations fall back to five seconds. The fade takes half a second even
    // when the duration is shorter, so a line of 0.3 s is gone at 0.5 s. With no delay between
    // parts, "a", the blank line and "b" arrive together and leave together at 2 s.
    const Case cases[] = {
        {"duration 0 is five seconds", "zero", {0.0f, 0.4f, true}, {"zero"}, 5.0, false},
        {"negative is five seconds", "neg", {-1.0f, 0.4f, true}, {"neg"}, 5.0, false},
        {"0.3 s is all fade", "short", {0.3f, 0.4f, true}, {"short"}, 0.5, true},
        {"unsplit keeps its breaks", "a\nb", {2.0f, 0.4f, false}, {"a\nb"}, 2.0, false},
        {"blank lines are parts", "a\n\nb", {2.0f, 0.0f, true}, {"a", "", "b"}, 2.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        arrivals.clear();
        const double start = Now();
        manager.ShowPrioritySubtitle(c.text, c.options);
        world.StepFrames(1);
        ASSERT_FALSE(arrivals.empty());
        // One frame after showing, the opacity has dropped only if the fade had no reading time
        // before it.
        EXPECT_EQ(arrivals[0].label->Opacity() < 1.0f, c.fadesFromStart);
        const double gone = StepUntil([&] { return !arrivals.empty() && OnScreen(true).empty(); });
        EXPECT_EQ(ArrivedTexts(), c.lines);
        EXPECT_NEAR(gone - start, c.gone, 0.025);
    }
}

TEST_F(SubtitleLanesTest, APauseHoldsTheFadeButNotTheReadingTime) {
    const double start = Now();
    GameLogicManager::SetPauseState(true);
    manager.ShowSubtitle("paused");
    world.StepSeconds(4.75);
    EXPECT_EQ(arrivals[0].label->Opacity(), 1.0f) << "the fade has not moved";
    EXPECT_EQ(OnScreen(false).size(), 1u);
    GameLogicManager::SetPauseState(false);
    // The reading time of 4.5 s runs out during the pause, but the fade waits for the game clock.
    // After the pause the whole half second is still to come, so the line leaves at 4.75 + 0.5 =
    // 5.25 s.
    EXPECT_NEAR(StepUntil([&] { return OnScreen(false).empty(); }) - start, 4.75 + 0.5, 0.025);
}

TEST_F(SubtitleLanesTest, AFailureIsLoggedPerLaneAndFreesTheLane) {
    for (const bool isPriority : {false, true}) {
        failNextLabel = true;
        if (isPriority)
            manager.ShowPrioritySubtitle("lost\nalso lost");
        else
            manager.ShowSubtitle("lost\nalso lost");
        // No frame has been stepped yet: the first line is shown inside the call, so its failure
        // is caught, logged and the lane freed before the call returns.
        EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Error,
                                          isPriority ? "Error in ShowPrioritySubtitle: no container"
                                                     : "Error in ShowSubtitle: no container"));
        EXPECT_FALSE(manager.IsProcessing(isPriority));
        EXPECT_EQ(stops, 0);
    }
    manager.ShowSubtitle("next");
    manager.ShowPrioritySubtitle("next priority");
    // Both texts show at once, which a lane still held by the failed text would not allow, and
    // "also lost" never appears.
    EXPECT_EQ(ArrivedTexts(), (std::vector<std::string>{"next", "next priority"}));
}

// A level trigger asks for a text and is gone before its lines are all shown.
class OneShotSpeaker : public engine::Component {
public:
    void CreationStep() override {
        GetWorld().FindFirst<SubtitleManager>()->ShowSubtitle("one\ntwo\nthree");
        // The object goes while "two" and "three" are still due, about 0.4 s and 0.8 s later, so
        // the manager has to carry the remaining lines itself.
        GetWorld().Destroy(Owner());
    }
};

TEST_F(SubtitleLanesTest, TheLinesOutliveTheObjectThatAskedForThem) {
    world.Object("Trigger").Attach<OneShotSpeaker>();
    world.StepSeconds(1.5);
    EXPECT_EQ(ArrivedTexts(), (std::vector<std::string>{"one", "two", "three"}));
    EXPECT_NEAR(StepUntil([&] { return OnScreen(false).empty(); }) - arrivals[2].at, 5.0, 0.025);
}

TEST(SubtitleReadingTimeTest, EightyMillisecondsPerCharacterAndFourHundredPerComma) {
    const struct {
        const char* part;
        int ms;
    } rows[] = {{"", 0}, {"paws", 320}, {"лапы", 320}};
    // Both words have four characters, 4 * 80 = 320 ms. The Russian one takes eight bytes in
    // UTF-8, so counting bytes would give 640.
    for (const auto& row : rows)
        EXPECT_EQ(SubtitleManager::CalculateDelayForWord(row.part), row.ms) << row.part;
    EXPECT_EQ(SubtitleManager::CalculateCommaPause(), 400);
}

} // namespace
