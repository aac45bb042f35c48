#include "engine/ui/controls/ScrollView.h"

#include "engine/testing/UiDriver.h"
#include "engine/ui/PointerRouter.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace engine::ui;
using engine::testing::UiDriver;

// A 400x300 viewport at the origin over ten rows of 100: the content is 1000 high, so the view
// scrolls at most 700.
class UiScrollView : public ::testing::Test {
protected:
    void SetUp() override {
        root = Element::Create("root");
        view = ScrollView::Create("view");
        view->Style().position = PositionMode::Absolute;
        view->Style().width = Length::Px(400.0f);
        view->Style().height = Length::Px(300.0f);
        root->Add(view);
        for (int i = 0; i < 10; ++i) {
            auto row = Element::Create("row" + std::to_string(i));
            row->Style().height = Length::Px(100.0f);
            row->On(PointerEventType::Click, EventPhase::BubbleUp,
                    [this, i](PointerEvent&) { clicks.push_back("row" + std::to_string(i)); });
            view->Content()->Add(row);
        }
    }

    std::string Under(float x, float y) {
        ui->Refresh();
        auto hit = PickElement(*root, x, y);
        return hit ? hit->Name() : "";
    }

    std::shared_ptr<Element> root;
    std::shared_ptr<ScrollView> view;
    std::vector<std::string> clicks;
    std::unique_ptr<UiDriver> ui;
};

TEST_F(UiScrollView, OffsetIsClampedToTheContentAndMovesWhatThePointerHits) {
    ui = std::make_unique<UiDriver>(root, 1000, 1000);
    ui->Refresh();
    EXPECT_FLOAT_EQ(view->MaxScrollOffset(), 700.0f);
    EXPECT_EQ(Under(200, 250), "row2");
    EXPECT_EQ(Under(200, 550), "root") << "rows below the viewport are hidden from the pointer";

    struct Case {
        float requested;
        float expected;
    };
    const Case cases[] = {{250.0f, 250.0f},
                          {-50.0f, 0.0f},
                          {5000.0f, 700.0f},
                          {std::numeric_limits<float>::quiet_NaN(), 700.0f},
                          {330.0f, 330.0f}};
    for (const Case& c : cases) {
        view->SetScrollOffset(c.requested);
        EXPECT_FLOAT_EQ(view->ScrollOffset(), c.expected) << c.requested;
    }
    EXPECT_EQ(Under(200, 10), "row3") << "content y 340";
    EXPECT_EQ(Under(200, 290), "row6");

    // Rows taken out shrink the room to scroll.
    for (int i = 0; i < 6; ++i)
        view->Content()->Remove(*view->Content()->Children().back());
    ui->Refresh();
    EXPECT_FLOAT_EQ(view->MaxScrollOffset(), 100.0f);
    view->SetScrollOffset(view->ScrollOffset());
    EXPECT_FLOAT_EQ(view->ScrollOffset(), 100.0f);
}

// Menus empty a list and fill it again through the view itself (Clear, then Add per row).
TEST_F(UiScrollView, RowsGivenToTheViewGoIntoItsContentAndClearingKeepsTheContainer) {
    auto first = Element::Create("first");
    auto second = Element::Create("second");
    view->Clear();
    ASSERT_EQ(view->Children().size(), 1u);
    EXPECT_EQ(view->Children()[0], view->Content());
    EXPECT_TRUE(view->Content()->Children().empty());

    EXPECT_TRUE(view->Add(second));
    EXPECT_TRUE(view->Insert(0, first));
    EXPECT_EQ(view->Content()->Children(), (std::vector<std::shared_ptr<Element>>{first, second}));
    EXPECT_EQ(first->Parent(), view->Content().get());
    EXPECT_EQ(view->Query("second"), second);

    EXPECT_TRUE(view->Remove(*first));
    EXPECT_EQ(first->Parent(), nullptr);
    EXPECT_FALSE(view->Remove(*first));
    EXPECT_FALSE(view->Add(view->Content())) << "the content cannot go into itself";
    EXPECT_EQ(view->Children().size(), 1u);
}

TEST_F(UiScrollView, ContentThatShrinksPullsTheOffsetBackAtTheNextLayout) {
    ui = std::make_unique<UiDriver>(root, 1000, 1000);
    ui->Refresh();
    view->SetScrollOffset(700.0f);

    struct Case {
        int rows;
        float offset;
        std::string under; // what the pointer finds near the viewport's top
    };
    const Case cases[] = {{4, 100.0f, "new1"}, {10, 100.0f, "new1"}, {2, 0.0f, "new0"}, {0, 0.0f, "view"}};
    for (const Case& c : cases) {
        view->Clear();
        for (int i = 0; i < c.rows; ++i) {
            auto row = Element::Create("new" + std::to_string(i));
            row->Style().height = Length::Px(100.0f);
            view->Add(row);
        }
        EXPECT_EQ(Under(200, 10), c.under) << c.rows << " rows";
        EXPECT_FLOAT_EQ(view->ScrollOffset(), c.offset) << c.rows << " rows";
        EXPECT_FLOAT_EQ(view->Content()->LayoutRect().y, -c.offset) << c.rows << " rows";
    }
}

TEST_F(UiScrollView, TheWheelAndDraggingScrollAndADragIsNoClick) {
    ui = std::make_unique<UiDriver>(root, 1000, 1000);
    ui->Wheel(200, 150, 2.0f);
    EXPECT_FLOAT_EQ(view->ScrollOffset(), 2.0f * ScrollView::WheelStep);
    ui->Wheel(200, 150, -100.0f);
    EXPECT_FLOAT_EQ(view->ScrollOffset(), 0.0f);
    ui->Wheel(600, 150, 2.0f);
    EXPECT_FLOAT_EQ(view->ScrollOffset(), 0.0f) << "the wheel outside the view";

    ui->Down(200, 250);
    ui->MoveTo(200, 245); // within the threshold: still a possible click
    EXPECT_FLOAT_EQ(view->ScrollOffset(), 0.0f);
    ui->MoveTo(200, 100);
    EXPECT_TRUE(view->IsDragging());
    EXPECT_FLOAT_EQ(view->ScrollOffset(), 150.0f);
    ui->MoveTo(200, -2000); // far outside: the view holds the pointer
    EXPECT_FLOAT_EQ(view->ScrollOffset(), 700.0f);
    ui->MoveTo(200, 200); // the content follows the pointer back from where the press began
    ui->Up(200, 200);
    EXPECT_FLOAT_EQ(view->ScrollOffset(), 50.0f);
    EXPECT_FALSE(view->IsDragging());
    EXPECT_TRUE(clicks.empty()) << "a drag does not click the row it ends on";

    ui->Down(200, 50);
    ui->Up(200, 52);
    EXPECT_EQ(clicks, std::vector<std::string>{"row1"}) << "content y 100";
    ui->MoveTo(200, 10);
    EXPECT_FLOAT_EQ(view->ScrollOffset(), 50.0f) << "moves after the up do not drag";
}

} // namespace
