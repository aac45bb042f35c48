// Step order within a pass: execution order first (lower first), enable order among equals.

#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::testing::TestWorld;
using Journal = std::vector<std::string>;

// Notes its label in every pass that steps it; its type's order comes from the constructor so
// that one test type stands for types declaring different orders.
class Ordered : public engine::Component {
    ENGINE_TYPE_NAME("Tests.Ordered")
public:
    Ordered(Journal& journal, std::string label, int order)
        : _journal(journal), _label(std::move(label)), _order(order) {}
    // Runs after the label is noted, so whatever it changes cannot affect this component's own
    // entry.
    std::function<void()> onFrame;
    int ExecutionOrder() const override { return _order; }
    void PhysicsStep() override { _journal.push_back("physics " + _label); }
    void FrameStep() override {
        _journal.push_back("frame " + _label);
        if (onFrame) onFrame();
    }
    void LateFrameStep() override { _journal.push_back("late " + _label); }

private:
    Journal& _journal;
    std::string _label;
    int _order;
};

// Gives the labels noted in one pass, in order: "frame camera" becomes "camera" for "frame". Only
// the start of a line is compared, so a component labelled "late" is not mistaken for an entry of
// the late pass.
Journal Pass(const Journal& journal, const std::string& pass) {
    Journal out;
    for (const auto& line : journal)
        if (line.rfind(pass + " ", 0) == 0) out.push_back(line.substr(pass.size() + 1));
    return out;
}

TEST(CoreOrder, EveryPassRunsByExecutionOrderThenEnableOrder) {
    Journal journal;
    TestWorld world(0.02); // one physics step per frame
    auto& a = world.Object("a");
    auto& b = world.Object("b");
    // Attached out of order and spread over two objects, so neither attach order nor grouping by
    // object could give the expected result.
    a.Attach<Ordered>(journal, "shake", 10);
    auto& first = b.Attach<Ordered>(journal, "first", 0);
    a.Attach<Ordered>(journal, "camera", -10);
    b.Attach<Ordered>(journal, "second", 0);
    world.StepFrames(1);
    for (const char* pass : {"physics", "frame", "late"})
        EXPECT_EQ(Pass(journal, pass), (Journal{"camera", "first", "second", "shake"})) << pass;

    journal.clear();
    // Switching off and on gives up the old place among equals: "first" falls behind "second", yet
    // stays ahead of "shake", whose order is 10.
    first.SetEnabled(false);
    first.SetEnabled(true);
    world.StepFrames(1);
    EXPECT_EQ(Pass(journal, "frame"), (Journal{"camera", "second", "first", "shake"}))
        << "enabled again: last among its equals";
}

TEST(CoreOrder, AComponentEnabledDuringAPassTakesItsPlaceFromTheNextPass) {
    Journal journal;
    TestWorld world;
    auto& o = world.Object();
    auto& early = o.Attach<Ordered>(journal, "early", -5);
    early.SetEnabled(false);
    o.Attach<Ordered>(journal, "middle", 0);
    auto& late = o.Attach<Ordered>(journal, "late", 5);
    // When "late" runs, the place for order -5 has already gone by, so "early" misses this frame
    // pass and then leads the late pass of the same frame.
    late.onFrame = [&] { early.SetEnabled(true); };
    world.StepFrames(1);
    EXPECT_EQ(Pass(journal, "frame"), (Journal{"middle", "late"}));
    EXPECT_EQ(Pass(journal, "late"), (Journal{"early", "middle", "late"}));
}

} // namespace
