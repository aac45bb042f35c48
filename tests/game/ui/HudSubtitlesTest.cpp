// The run HUD's subtitles: a hint longer than the screen is wide wraps inside the subtitle box
// instead of running off both edges.
#include "engine/ui/UiSystem.h"
#include "engine/ui/controls/Label.h"
#include "game/foundation/media/SubtitleManager.h"
#include "tests/game/ui/UiFixture.h"

#include <gtest/gtest.h>

namespace {

TEST(HudSubtitlesTest, ALongLineWrapsInsideTheSubtitleBox) {
    ui_test::UiGame game({{"Managers.SubtitleManager", engine::toolkit::ManagerSource::BareObject}});
    engine::testing::UiDriver ui = game.HomeDriver();
    engine::ui::UiSystem system(game.world.GetWorld());
    game.home->EnterState("Game");
    game.world.StepFrames(2);
    auto* subtitles = engine::toolkit::Managers::Find<Managers::SubtitleManager>();
    ASSERT_NE(subtitles, nullptr);
    subtitles->ShowSubtitle("Tap the left or the right half of the screen to jump from platform to platform. "
                            "Keep an eye on your stamina.");
    game.world.StepFrames(3);
    system.Update();

    const auto lane = ui.Find("subtitleElement");
    ASSERT_NE(lane, nullptr);
    ASSERT_EQ(lane->Children().size(), 1u);
    const auto line = std::dynamic_pointer_cast<engine::ui::Label>(lane->Children().front());
    ASSERT_NE(line, nullptr);
    const engine::ui::Rect box = ui.Find("subtitlesElement")->LayoutRect();
    const engine::ui::Rect text = line->LayoutRect();
    EXPECT_GE(text.x, box.x - 0.5f);
    EXPECT_LE(text.x + text.width, box.x + box.width + 0.5f);
    // Wrapped: taller than one line of the 47 px subtitle font.
    EXPECT_GT(text.height, 1.5f * 47.0f);
}

} // namespace
