/*
 * Checks how pointer input finds an element and how events then travel through the tree. The
 * router takes positions, picks the topmost element there, and remembers the hovered, pressed and
 * captured elements from one call to the next. An event runs from the root down to its target and
 * back up. The tests share the fixture's small tree, in which (160, 160) lies over label, (350,
 * 350) over overlay and (900, 900) over bare root. Picking goes by solved rectangles, so a test
 * that moves a box has to resolve and solve the tree again.
 */
#include "engine/ui/PointerRouter.h"
#include "engine/ui/FlexLayout.h"
#include "engine/ui/StyleCascade.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace engine::ui;

// The position is relative to the parent, so nested offsets add up: button at (50, 50) in panel at
// (100, 100) lies at (150, 150). The box has no rectangle to be picked by until the tree is
// resolved and solved. The order of the calls matters, as a later sibling lies on top.
std::shared_ptr<Element> Box(Element& parent, const char* name, float x, float y, float w, float h) {
    auto e = Element::Create(name);
    e->Style().position = PositionMode::Absolute;
    e->Style().left = Length::Px(x);
    e->Style().top = Length::Px(y);
    e->Style().width = Length::Px(w);
    e->Style().height = Length::Px(h);
    parent.Add(e);
    return e;
}

// root (0,0 1000x1000) ─ panel (100,100 400x400) ─ button (150,150 100x100) ─ label (same box)
//                      └ overlay (300,300 400x400), added last so it lies on top
class UiPointer : public ::testing::Test {
protected:
    // Builds the whole tree anew. Tests with a table of cases call it again for each case to get
    // rid of earlier changes, and a router or handler made for the old tree does not carry over.
    // Panel and overlay overlap from 300 to 500 on both axes, which is why (350, 350) tells them
    // apart.
    void SetUp() override {
        root = Element::Create("root");
        panel = Box(*root, "panel", 100, 100, 400, 400);
        button = Box(*panel, "button", 50, 50, 100, 100);
        label = Box(*button, "label", 0, 0, 100, 100);
        overlay = Box(*root, "overlay", 300, 300, 400, 400);
        StyleCascade::Resolve(*root);
        FlexLayout::Solve(*root, 1000.0f, 1000.0f);
    }

    // Records "<element>:<type><phase>" for every event type and phase on every element.
    void Record(std::vector<std::string>& log) {
        // Clicks and wheel turns are not in this list, so a log of an up says nothing about the
        // click that may follow it.
        const std::pair<PointerEventType, const char*> types[] = {{PointerEventType::Down, "down"},
                                                                  {PointerEventType::Up, "up"},
                                                                  {PointerEventType::Move, "move"},
                                                                  {PointerEventType::Enter, "enter"},
                                                                  {PointerEventType::Leave, "leave"}};
        for (Element* e : {root.get(), panel.get(), button.get(), label.get(), overlay.get()})
            for (auto [type, typeName] : types)
                for (auto phase : {EventPhase::TrickleDown, EventPhase::BubbleUp}) {
                    // "v" marks the way down and "^" the way up. The handler copies entry, which
                    // is gone after this turn of the loop, but refers to log, which must stay
                    // alive while events are sent.
                    std::string entry =
                        e->Name() + ":" + typeName + (phase == EventPhase::TrickleDown ? "v" : "^");
                    e->On(type, phase, [&log, entry](PointerEvent&) { log.push_back(entry); });
                }
    }

    // These references keep the elements alive even when the tree lets go of them. A test about
    // lifetime has to reset them first.
    std::shared_ptr<Element> root, panel, button, label, overlay;
};

TEST_F(UiPointer, PicksTopmostVisibleEnabledPickingElement) {
    struct Case {
        const char* what;
        // Applied to a freshly built tree, before the pick at (x, y).
        std::function<void()> change;
        float x, y;
        const char* expected;
    };
    const Case cases[] = {
        {"deepest child wins", [] {}, 160, 160, "label"},
        {"later sibling lies on top", [] {}, 350, 350, "overlay"},
        {"empty area of the root", [] {}, 900, 50, "root"},
        {"label made in code lets the pointer through", [this] { label->SetPicking(false); }, 160, 160,
         "button"},
        {"a non-picking parent still lets children be picked", [this] { button->SetPicking(false); }, 160,
         160, "label"},
        {"hidden subtree", [this] { button->SetVisible(false); }, 160, 160, "panel"},
        {"disabled subtree", [this] { panel->SetEnabled(false); }, 160, 160, "root"},
        {"display none", [this] { overlay->SetDisplay(DisplayMode::None); }, 350, 350, "panel"},
        {"transparent still picks", [this] { overlay->SetOpacity(0.0f); }, 350, 350, "overlay"},
        {"through a non-picking overlay into a disabled panel",
         [this] {
             // Both elements under the point are ruled out, each for its own reason, so the pick
             // falls through to root.
             overlay->SetPicking(false);
             panel->SetEnabled(false);
         },
         350, 350, "root"},
        {"hidden overflow cuts children outside the box",
         [this] {
             // Label moves to 300..400 across while button ends at 250. The point (310, 160) is
             // thus inside label but outside the box that clips it, and panel behind gets the
             // pick. This changes the layout, so the tree has to be solved again.
             button->Style().overflow = Overflow::Hidden;
             label->Style().left = Length::Px(150.0f);
             StyleCascade::Resolve(*root);
             FlexLayout::Solve(*root, 1000.0f, 1000.0f);
         },
         310, 160, "panel"},
        {"hidden overflow keeps children inside the box",
         [this] { button->Style().overflow = Overflow::Hidden; }, 160, 160, "label"},
    };
    for (const Case& c : cases) {
        // The change functions reach the elements through this, so they act on the tree made here
        // and not on the one from the case before.
        SetUp();
        c.change();
        auto hit = PickElement(*root, c.x, c.y);
        ASSERT_NE(hit, nullptr) << c.what;
        EXPECT_EQ(hit->Name(), c.expected) << c.what;
    }
    // With root itself out of the running there is nothing left at this point, and the result is
    // null.
    root->SetPicking(false);
    EXPECT_EQ(PickElement(*root, 900, 50), nullptr);
    EXPECT_EQ(PickElement(*label, 160, 160), label) << "a subtree can be searched on its own";
}

TEST_F(UiPointer, TrickleDownThenBubbleUpAndStopPropagation) {
    std::vector<std::string> log;
    Record(log);
    PointerRouter router(root);
    // Hovers label first, so that the enter events are over and the log below holds only the down.
    router.PointerMove(160, 160);
    log.clear();

    router.PointerDown(160, 160);
    EXPECT_EQ(log, (std::vector<std::string>{"root:downv", "panel:downv", "button:downv", "label:downv",
                                             "label:down^", "button:down^", "panel:down^", "root:down^"}));

    log.clear();
    // Target is the element that was hit and stays the same along the path; CurrentTarget is the
    // one whose handler is running.
    button->On(PointerEventType::Up, EventPhase::BubbleUp, [](PointerEvent& e) {
        EXPECT_EQ(e.Target()->Name(), "label");
        EXPECT_EQ(e.CurrentTarget()->Name(), "button");
        e.StopPropagation();
    });
    router.PointerUp(160, 160);
    // The stopping element's other handlers still run; nothing above it does.
    EXPECT_EQ(log, (std::vector<std::string>{"root:upv", "panel:upv", "button:upv", "label:upv", "label:up^",
                                             "button:up^"}));

    log.clear();
    // Registered after the recording handler, so panel still logs the event. Stopping on the way
    // down keeps it from button and label and cancels the way back up as well.
    const HandlerId stopper = panel->On(PointerEventType::Down, EventPhase::TrickleDown,
                                        [](PointerEvent& e) { e.StopPropagation(); });
    router.PointerDown(160, 160);
    EXPECT_EQ(log, (std::vector<std::string>{"root:downv", "panel:downv"}));

    log.clear();
    // Off tells whether the handler was still there, so a second call with the same id returns
    // false.
    EXPECT_TRUE(panel->Off(stopper));
    EXPECT_FALSE(panel->Off(stopper));
    router.PointerDown(160, 160);
    // Four elements on the path with two phases each: the event goes all the way again.
    EXPECT_EQ(log.size(), 8u);
}

TEST_F(UiPointer, EnterAndLeaveFollowTheHoveredChain) {
    std::vector<std::string> log;
    Record(log);
    PointerRouter router(root);

    router.PointerMove(160, 160);
    // Enter is sent to each newly hovered element by itself, so both phases run on one element
    // before the next has its turn. The move instead travels the whole path down and then up.
    EXPECT_EQ(log, (std::vector<std::string>{"root:enterv", "root:enter^", "panel:enterv", "panel:enter^",
                                             "button:enterv", "button:enter^", "label:enterv", "label:enter^",
                                             "root:movev", "panel:movev", "button:movev", "label:movev",
                                             "label:move^", "button:move^", "panel:move^", "root:move^"}))
        << "entering runs before the move, outermost first";

    log.clear();
    router.PointerMove(170, 170);
    EXPECT_EQ(log.size(), 8u) << "no enter or leave while the hovered element stays";

    log.clear();
    router.PointerMove(350, 350);
    EXPECT_EQ(router.Hovered(), overlay);
    // Leaves come first, innermost element first: label, button and panel with two phases each
    // make six entries. The enter of overlay comes after them and is cut off together with the
    // move.
    log.resize(6); // the move itself is covered above
    EXPECT_EQ(log, (std::vector<std::string>{"label:leavev", "label:leave^", "button:leavev", "button:leave^",
                                             "panel:leavev", "panel:leave^"}))
        << "root stays hovered";

    log.clear();
    // Nothing lies under this point, so there is no target for a move and the log holds just the
    // leaves.
    router.PointerMove(2000, 2000);
    EXPECT_EQ(router.Hovered(), nullptr);
    EXPECT_EQ(log,
              (std::vector<std::string>{"overlay:leavev", "overlay:leave^", "root:leavev", "root:leave^"}));
}

TEST_F(UiPointer, HandlerMayClearItsOwnPage) {
    PointerRouter router(root);
    std::weak_ptr<Element> weakLabel = label;
    int bubbledToRoot = 0;
    root->On(PointerEventType::Down, EventPhase::BubbleUp, [&](PointerEvent&) { ++bubbledToRoot; });
    label->On(PointerEventType::Down, EventPhase::BubbleUp, [this](PointerEvent&) { root->Clear(); });
    // Without these resets the fixture would keep the elements alive, and the weak pointer could
    // not show whether the router lets go of them.
    panel.reset();
    button.reset();
    label.reset();

    router.PointerDown(160, 160);
    EXPECT_EQ(bubbledToRoot, 1) << "the path was fixed when the event started";
    EXPECT_TRUE(weakLabel.expired()) << "callbacks die with their element";
    // The tree was emptied during the last event, overlay included, so root is all that is left to
    // hover.
    router.PointerMove(160, 160);
    EXPECT_EQ(router.Hovered(), root);
}

TEST_F(UiPointer, ThrowingHandlerDoesNotStopTheDispatch) {
    PointerRouter router(root);
    int reached = 0;
    label->On(PointerEventType::Down, EventPhase::TrickleDown,
              [](PointerEvent&) { throw std::runtime_error("x"); });
    label->On(PointerEventType::Down, EventPhase::TrickleDown, [&](PointerEvent&) { ++reached; });
    root->On(PointerEventType::Down, EventPhase::BubbleUp, [&](PointerEvent&) { ++reached; });
    router.PointerDown(160, 160);
    // One for the second handler on label, in the same phase as the one that threw, and one for
    // root on the way back up.
    EXPECT_EQ(reached, 2);
}

TEST_F(UiPointer, HoverAndPressedFlagsFollowThePointer) {
    PointerRouter router(root);
    // Names in the fixed order of the list, each followed by a space, so the expected strings end
    // with a space too.
    auto hovered = [this] {
        std::string names;
        for (Element* e : {root.get(), panel.get(), button.get(), label.get(), overlay.get()})
            if (e->IsHovered()) names += e->Name() + " ";
        return names;
    };
    router.PointerMove(160, 160);
    EXPECT_EQ(hovered(), "root panel button label ");
    router.PointerDown(160, 160);
    EXPECT_TRUE(label->IsPressed());
    EXPECT_FALSE(button->IsPressed()) << "only the element the pointer went down on";
    router.PointerMove(350, 350);
    EXPECT_EQ(hovered(), "root overlay ");
    EXPECT_TRUE(label->IsPressed()) << "pressed stays until the pointer comes up";
    router.PointerUp(350, 350);
    EXPECT_FALSE(label->IsPressed());
    EXPECT_EQ(router.Pressed(), nullptr);

    // A hovered subtree taken off the page loses its flag without events, and what stays hovered
    // is not entered a second time.
    int rootEnters = 0;
    int panelLeaves = 0;
    // Added while root is already hovered. Root stays hovered through the steps below, so its
    // count must stay 0.
    root->On(PointerEventType::Enter, EventPhase::BubbleUp, [&](PointerEvent&) { ++rootEnters; });
    panel->On(PointerEventType::Leave, EventPhase::BubbleUp, [&](PointerEvent&) { ++panelLeaves; });
    router.PointerMove(160, 160);
    // Removed while the pointer is over it. The next move brings the hover up to date, and panel
    // gets no leave event.
    root->Remove(*panel);
    router.PointerMove(161, 161);
    EXPECT_EQ(hovered(), "root ");
    EXPECT_EQ(rootEnters, 0);
    EXPECT_EQ(panelLeaves, 0);
    EXPECT_EQ(router.Hovered(), root);
}

TEST_F(UiPointer, ClickGoesWhereTheDownAndTheUpMeet) {
    struct Case {
        const char* what;
        float downX, downY, upX, upY;
        const char* expected; // "" for no click
    };
    // A click goes to the closest element that holds both the down and the up. Down on panel at
    // (120, 120) and up on label meet in panel; label and overlay meet only in root. An up outside
    // the tree meets nothing.
    const Case cases[] = {
        {"same element", 160, 160, 170, 170, "label"},
        {"up inside the element that got the down", 120, 120, 160, 160, "panel"},
        {"up on an ancestor", 160, 160, 120, 120, "panel"},
        {"up on a sibling subtree", 160, 160, 350, 350, "root"},
        {"up outside the tree", 160, 160, 2000, 2000, ""},
    };
    for (const Case& c : cases) {
        SetUp();
        PointerRouter router(root);
        std::vector<std::string> clicks;
        // Clicks bubble, so one handler on root sees them all, and Target tells where each was
        // sent.
        root->On(PointerEventType::Click, EventPhase::BubbleUp,
                 [&](PointerEvent& e) { clicks.push_back(e.Target()->Name()); });
        router.PointerDown(c.downX, c.downY);
        router.PointerUp(c.upX, c.upY);
        const std::vector<std::string> expected =
            *c.expected ? std::vector<std::string>{c.expected} : std::vector<std::string>{};
        EXPECT_EQ(clicks, expected) << c.what;
    }

    SetUp();
    PointerRouter router(root);
    int clicks = 0;
    root->On(PointerEventType::Click, EventPhase::TrickleDown, [&](PointerEvent&) { ++clicks; });
    router.PointerUp(160, 160);
    EXPECT_EQ(clicks, 0) << "an up without a down";
    router.PointerDown(160, 160);
    // The up now lands on root, which holds label too, yet there must be no click, because the
    // element that got the down has been disabled since.
    panel->SetEnabled(false);
    router.PointerUp(160, 160);
    EXPECT_EQ(clicks, 0) << "disabled between the down and the up";
}

TEST_F(UiPointer, CaptureSendsMovesAndTheUpToTheHolder) {
    PointerRouter router(root);
    std::vector<std::string> log;
    // The event hits label, but the capture goes to button, the element whose handler asked for
    // it.
    button->On(PointerEventType::Down, EventPhase::BubbleUp, [](PointerEvent& e) { e.CapturePointer(); });
    for (auto type : {PointerEventType::Move, PointerEventType::Up, PointerEventType::Click})
        button->On(type, EventPhase::BubbleUp, [&log, type](PointerEvent& e) {
            const char* kind = type == PointerEventType::Move ? "move"
                               : type == PointerEventType::Up ? "up"
                                                              : "click";
            log.push_back(std::string(kind) + "@" + e.Target()->Name());
        });

    router.PointerDown(160, 160);
    EXPECT_EQ(router.Captured(), button);
    // This point is over bare root. The capture overrides picking, so the event still has button
    // as its target.
    router.PointerMove(900, 900);
    router.PointerUp(900, 900);
    EXPECT_EQ(log, (std::vector<std::string>{"move@button", "up@button"})) << "released outside: no click";
    EXPECT_EQ(router.Captured(), nullptr);
    log.clear();
    router.PointerMove(900, 900);
    EXPECT_TRUE(log.empty()) << "the up ends the capture";

    router.PointerDown(160, 160);
    router.PointerMove(950, 950);
    // The point is over label, inside button. Since button holds the capture, the click has button
    // as its target and not label.
    router.PointerUp(170, 170);
    EXPECT_EQ(log, (std::vector<std::string>{"move@button", "up@button", "click@button"}))
        << "released over the holder: a click on the holder";

    log.clear();
    router.PointerDown(160, 160);
    button->SetEnabled(false);
    // The router finds out about the disabled holder with this move, which goes by position again
    // and so never reaches button.
    router.PointerMove(900, 900);
    EXPECT_TRUE(log.empty()) << "a disabled holder loses the capture";
    EXPECT_EQ(router.Captured(), nullptr);
}

TEST_F(UiPointer, WheelReachesTheHoveredElementWithItsDelta) {
    PointerRouter router(root);
    std::vector<std::string> log;
    root->On(PointerEventType::Wheel, EventPhase::TrickleDown, [&](PointerEvent& e) {
        // std::to_string writes a float with six decimals, so -2.5 appears as -2.500000.
        log.push_back("v" + e.Target()->Name() + std::to_string(e.WheelDelta()));
    });
    root->On(PointerEventType::Wheel, EventPhase::BubbleUp, [&](PointerEvent& e) {
        log.push_back("^" + e.Target()->Name() + std::to_string(e.WheelDelta()));
    });
    // No move comes before this, so the wheel call itself has to find label and make it the
    // hovered element.
    router.PointerWheel(160, 160, -2.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"vlabel-2.500000", "^label-2.500000"}));
    EXPECT_EQ(router.Hovered(), label);
}

} // namespace
