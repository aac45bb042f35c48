// The read-only report of the path ahead that the play tests steer by: a player who takes the
// lane it names for each block always lands on a platform, it names the cat's state, and it ends
// where the built path ends.
#include "game/gameplay/path/PathAheadReport.h"

#include "tests/game/gameplay/path/PathFixture.h"

#include <sstream>

namespace PathTests {
namespace {

using Objects::Cave::Path::PathAheadReport;

class PathAheadReportTest : public PathFixture {
protected:
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        std::istringstream text(PathAheadReport::Describe(*controller, cat));
        for (std::string line; std::getline(text, line);)
            lines.push_back(line);
        return lines;
    }
};

TEST_F(PathAheadReportTest, EachNamedLaneHoldsThePlatformOfItsBlockAndTheOtherLaneAGap) {
    Build();
    world.StepFrames(14);
    PutCatAt(5);
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 1u + PathAheadReport::BlocksAhead);
    EXPECT_EQ(lines.front(), "cat 5 right waiting");
    for (int i = 1; i <= PathAheadReport::BlocksAhead; ++i) {
        std::istringstream line(lines[static_cast<std::size_t>(i)]);
        std::string word, lane;
        int block = 0;
        line >> word >> block >> lane;
        SCOPED_TRACE(lines[static_cast<std::size_t>(i)]);
        EXPECT_EQ(word, "block");
        EXPECT_EQ(block, 5 + i);
        ASSERT_TRUE(lane == "left" || lane == "right");
        const int side = lane == "left" ? -1 : 1;
        EXPECT_TRUE(controller->HasPlatformAtPosition(side, block));
        EXPECT_FALSE(controller->HasPlatformAtPosition(-side, block));
    }
}

TEST_F(PathAheadReportTest, TheCatLineSaysWhetherAKeyWouldMoveItNow) {
    Build();
    world.StepFrames(14);
    PutCatAt(2);
    catObject->GetTransform().SetPosition({-1.0f, 4.1f, 2.0f});
    EXPECT_EQ(Lines().front(), "cat 2 left waiting") << "before the run takes keys";
    cat->SetRunActive(true);
    EXPECT_EQ(Lines().front(), "cat 2 left waiting") << "controls still off (the intro)";
    cat->StateChangedChanged(true);
    EXPECT_EQ(Lines().front(), "cat 2 left ready");
    cat->SetRunActive(false);
    EXPECT_EQ(Lines().front(), "cat 2 left waiting") << "after a death";
}

TEST_F(PathAheadReportTest, TheListEndsWhereTheBuiltPathEnds) {
    Build();
    world.StepFrames(14);
    PutCatAt(37);
    EXPECT_EQ(Lines().size(), 3u) << "blocks 38 and 39 of the forty built";
    EXPECT_EQ(PathAheadReport::Describe(*controller, nullptr), "") << "no cat, no report";
}

} // namespace
} // namespace PathTests
