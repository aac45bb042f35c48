// The page host's shared pieces: a tab hides every pane of the whole document, a page shown
// again is a fresh copy, and the pulse keeps its rhythm around its owner's enabled flag.
#include "engine/core/Time.h"
#include "game/ui/pages/AnimateUtils.h"
#include "game/ui/pages/BaseTabController.h"
#include "tests/game/ui/UiFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::ui::DisplayMode;
using engine::ui::Element;
using UI::Global::Controllers::SettingsControllers::BaseTabController;
using UI::Utils::AnimateUtils;

class EmptyTab : public BaseTabController {
public:
    using BaseTabController::BaseTabController;
    void SetLinks() override {}
    void SetNames() override {}
    void GetValues() override {}
    void OnLocalizationUpdate() override { ++textUpdates; }
    int textUpdates = 0;
};

TEST(PageHostTest, ATabHidesThePanesOfTheWholeDocumentAndFollowsTextsUntilRemoved) {
    ui_test::UiGame game;
    // A pane on the home page, which the overlay's tab knows nothing of.
    auto strayPane = Element::Create("strayPane");
    strayPane->AddClass("tab-pane");
    game.home->pageRootElement->Add(strayPane);
    auto ownPane = Element::Create("ownPane");
    ownPane->AddClass("tab-pane");
    ownPane->SetDisplay(DisplayMode::None);
    game.home->secondRootElement->Add(ownPane);

    EmptyTab tab(ownPane, game.home);
    tab.Open();
    EXPECT_EQ(strayPane->Display(), DisplayMode::None);
    EXPECT_EQ(ownPane->Display(), DisplayMode::Flex);
    Managers::LocalizationManager::OnTextUpdate.Invoke();
    tab.RemoveActions();
    Managers::LocalizationManager::OnTextUpdate.Invoke();
    EXPECT_EQ(tab.textUpdates, 1);
}

TEST(PageHostTest, ShowingAPageAgainClonesAFreshCopy) {
    ui_test::UiGame game;
    auto before = game.home->pageRootElement->QueryName("startButton");
    ASSERT_NE(before, nullptr);
    game.home->EnterState("Cave");
    auto after = game.home->pageRootElement->QueryName("startButton");
    EXPECT_NE(before, after);
    EXPECT_FALSE(before->IsAttached()) << "the old copy is detached";
    EXPECT_EQ(game.home->effectsRootElement->Display(), DisplayMode::None);
}

TEST(PageHostTest, HoverGrowsAButtonAndTwoRegistrationsAgree) {
    auto root = Element::Create("root");
    auto button = Element::Create("button");
    button->Style().width = engine::ui::Length::Px(200.0f);
    button->Style().height = engine::ui::Length::Px(200.0f);
    root->Add(button);
    AnimateUtils::AddButtonHoverAndClickEffects(button);
    AnimateUtils::AddButtonHoverAndClickEffects(button);
    AnimateUtils::AddButtonHoverAndClickEffects(nullptr);
    engine::testing::UiDriver ui(root);
    ui.MoveOver("button");
    EXPECT_EQ(AnimateUtils::ScaleOf(*button), 1.08f);
    ui.MoveTo(900.0f, 1800.0f);
    EXPECT_EQ(AnimateUtils::ScaleOf(*button), 1.0f);
}

TEST(PageHostTest, PulseFinishesItsSwingAfterTheOwnerIsDisabled) {
    engine::testing::TestWorld world; // 10 ms frames
    auto& owner = world.Object("Pulse").Attach<engine::Component>();
    auto element = Element::Create("pulsed");
    // duration 0.05: each half takes 0.1 s, ten frames.
    owner.StartRoutine(AnimateUtils::PulseElements(owner, element, 2.0f, 1.0f, 0.05f));
    EXPECT_EQ(AnimateUtils::ScaleOf(*element), 1.0f) << "the first frame shows the starting scale";
    world.StepFrames(5);
    owner.SetEnabled(false); // mid-grow
    world.StepFrames(8);
    EXPECT_GT(AnimateUtils::ScaleOf(*element), 1.5f) << "still swinging";
    world.StepFrames(30);
    const float last = AnimateUtils::ScaleOf(*element);
    world.StepFrames(30);
    EXPECT_EQ(AnimateUtils::ScaleOf(*element), last) << "ended after the shrink";
    EXPECT_LT(last, 1.2f);

    // No element, or an owner disabled at the start: nothing happens at all.
    auto untouched = Element::Create("untouched");
    owner.StartRoutine(AnimateUtils::PulseElements(owner, untouched, 2.0f, 1.0f, 0.05f));
    owner.StartRoutine(AnimateUtils::PulseElements(owner, nullptr, 2.0f, 1.0f, 0.05f));
    world.StepFrames(3);
    EXPECT_FALSE(untouched->Style().scale.has_value());
}

} // namespace
