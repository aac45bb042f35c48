#include "engine/ui/controls/Label.h"
#include "engine/ui/controls/Button.h"

#include "engine/render/Material.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/FlexLayout.h"
#include "engine/ui/Font.h"
#include "engine/ui/StyleCascade.h"
#include "engine/ui/StyleSheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace engine::ui;
using engine::testing::UiDriver;

constexpr const char* Sentence = "The cat walks along the cave and finds a shiny coin near the old lamp";

std::shared_ptr<Element> Placed(std::shared_ptr<Element> e, Element& parent, float x, float y, float w,
                                float h) {
    e->Style().position = PositionMode::Absolute;
    e->Style().left = Length::Px(x);
    e->Style().top = Length::Px(y);
    if (w > 0) e->Style().width = Length::Px(w);
    if (h > 0) e->Style().height = Length::Px(h);
    parent.Add(e);
    return e;
}

TEST(UiLabel, WrapsAtItsWidthSoItGrowsTallerAsItNarrows) {
    ASSERT_TRUE(Font::Regular().IsLoaded()) << "needs the DejaVu fonts";
    auto root = Element::Create("root");
    auto column = Element::Create("column");
    root->Add(column);
    auto label = Label::Create("label");
    label->SetText(Sentence);
    column->Add(label);

    float previous = 0.0f;
    const float oneLine = Font::Regular().LineHeight(32.0f);
    for (float width : {1000.0f, 500.0f, 250.0f}) {
        column->Style().width = Length::Px(width);
        StyleCascade::Resolve(*root);
        FlexLayout::Solve(*root, 1080.0f, 1920.0f);
        const Rect box = label->LayoutRect();
        EXPECT_LE(box.width, width);
        EXPECT_GT(box.height, previous) << "at width " << width;
        EXPECT_NEAR(std::fmod(box.height, oneLine), 0.0f, 0.01f) << "whole lines";
        previous = box.height;
    }

    // Without wrapping only '\n' breaks, whatever the width.
    label->Style().whiteSpace = WhiteSpace::NoWrap;
    label->SetText("first line of the label\nsecond");
    StyleCascade::Resolve(*root);
    float width = 0.0f;
    float height = 0.0f;
    ASSERT_TRUE(label->MeasureContent(50.0f, width, height));
    EXPECT_FLOAT_EQ(height, 2.0f * oneLine);
    EXPECT_GT(width, 50.0f);

    // Bigger and bold text measures bigger.
    label->Style().fontSize = 64.0f;
    label->Style().bold = true;
    StyleCascade::Resolve(*root);
    float bigWidth = 0.0f;
    ASSERT_TRUE(label->MeasureContent(0.0f, bigWidth, height));
    EXPECT_FLOAT_EQ(height, 2.0f * Font::Bold().LineHeight(64.0f));
    EXPECT_GT(bigWidth, 2.0f * width * 0.9f);
}

// A box sized by its content (absolute, between left and right) holds a lane that holds a label:
// the label wraps at the lane's width, and every box around it grows to the wrapped lines, so the
// box neither squeezes the lines into one line's height nor lets them spill out of it.
TEST(UiLabel, WrapsInsideAStretchedLaneOfABoxSizedByItsContent) {
    ASSERT_TRUE(Font::Regular().IsLoaded()) << "needs the DejaVu fonts";
    auto root = Element::Create("root");
    root->AddStyleSheet(StyleSheet::Parse(".box { position: absolute; left: 80px; right: 80px; top: 600px; }"
                                          ".lane Label { padding: 12px 28px; font-size: 47px; }",
                                          "lanes.css"));
    auto box = Element::Create("box");
    box->AddClass("box");
    root->Add(box);
    auto lane = Element::Create("lane");
    lane->AddClass("lane");
    box->Add(lane);
    auto label = Label::Create("label");
    label->SetText(Sentence);
    lane->Add(label);
    StyleCascade::Resolve(*root);
    FlexLayout::Solve(*root, 1080.0f, 1920.0f);

    // 920 wide less the padding: the sentence takes two lines at 47 px.
    const float twoLines = 2.0f * Font::Regular().LineHeight(47.0f) + 24.0f;
    EXPECT_FLOAT_EQ(label->LayoutRect().width, 920.0f);
    EXPECT_FLOAT_EQ(label->LayoutRect().height, twoLines);
    EXPECT_FLOAT_EQ(lane->LayoutRect().height, twoLines);
    EXPECT_FLOAT_EQ(box->LayoutRect().height, twoLines);
}

TEST(UiLabel, OnlyARealTextChangeAsksForANewLayout) {
    auto label = Label::Create("label");
    label->SetText("coins");
    const auto before = Element::Revision();
    label->SetText("coins");
    EXPECT_EQ(Element::Revision(), before);
    label->SetText("coins 2");
    EXPECT_NE(Element::Revision(), before);
    EXPECT_EQ(label->Text(), "coins 2");
}

// The glyphs' bounding box in the batch.
Rect GlyphBounds(const engine::render::OverlayBatch& batch) {
    float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    for (const auto& v : batch.vertices) {
        x0 = std::min(x0, v.x);
        y0 = std::min(y0, v.y);
        x1 = std::max(x1, v.x);
        y1 = std::max(y1, v.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

TEST(UiLabel, PaintsItsTextWhereTheAlignmentSays) {
    ASSERT_TRUE(Font::Regular().IsLoaded()) << "needs the DejaVu fonts";
    struct Case {
        TextAlign align;
        int column; // 0 left, 1 centre, 2 right
        int row;    // 0 top, 1 middle, 2 bottom
    };
    const Case cases[] = {
        {TextAlign::UpperLeft, 0, 0},  {TextAlign::UpperCenter, 1, 0},  {TextAlign::UpperRight, 2, 0},
        {TextAlign::MiddleLeft, 0, 1}, {TextAlign::MiddleCenter, 1, 1}, {TextAlign::MiddleRight, 2, 1},
        {TextAlign::LowerLeft, 0, 2},  {TextAlign::LowerCenter, 1, 2},  {TextAlign::LowerRight, 2, 2},
    };
    const Rect box{100.0f, 200.0f, 800.0f, 400.0f};
    const float scale = 2.0f;
    for (const Case& c : cases) {
        auto label = Label::Create("label");
        label->SetText("Coins");
        label->Style().textAlign = c.align;
        label->Style().color = engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
        StyleCascade::Resolve(*label);
        engine::render::OverlayBatch batch;
        DrawList list;
        list.Begin(batch);
        label->PaintContent(list, box, scale);
        ASSERT_FALSE(batch.vertices.empty());
        EXPECT_EQ(batch.vertices[0].r, 255);
        EXPECT_EQ(batch.vertices[0].g, 0);

        const Rect glyphs = GlyphBounds(batch);
        EXPECT_GE(glyphs.x, box.x);
        EXPECT_LE(glyphs.x + glyphs.width, box.x + box.width);
        EXPECT_GE(glyphs.y, box.y);
        EXPECT_LE(glyphs.y + glyphs.height, box.y + box.height);
        // Each third of the box holds the text's centre for its alignment.
        const float centreX = glyphs.x + glyphs.width / 2.0f;
        const float centreY = glyphs.y + glyphs.height / 2.0f;
        EXPECT_EQ(static_cast<int>((centreX - box.x) / (box.width / 3.0f)), c.column) << int(c.align);
        EXPECT_EQ(static_cast<int>((centreY - box.y) / (box.height / 3.0f)), c.row) << int(c.align);
    }
}

// root (panel root) ─ page ─ button (100,100 200x80), with a plain element beside it
class UiButton : public ::testing::Test {
protected:
    void SetUp() override {
        root = Element::Create("root");
        root->SetPanelRoot(true);
        page = Element::Create("page");
        root->Add(page);
        button = std::static_pointer_cast<Button>(Placed(Button::Create("button"), *page, 100, 100, 200, 80));
        button->SetText("Play");
        Placed(Element::Create("beside"), *page, 400, 100, 200, 80);
    }

    std::shared_ptr<Element> root, page;
    std::shared_ptr<Button> button;
};

TEST_F(UiButton, ClickedRunsOncePerClickWhileEnabled) {
    UiDriver ui(root, 1000, 1000);
    std::vector<std::string> log;
    const auto first = button->Clicked().Add([&] { log.push_back("first"); });
    button->Clicked().Add([&] { log.push_back("second"); });

    ASSERT_TRUE(ui.Click("button"));
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));

    EXPECT_TRUE(button->Clicked().Remove(first));
    EXPECT_FALSE(button->Clicked().Remove(first));
    log.clear();
    ui.Click("button");
    EXPECT_EQ(log, (std::vector<std::string>{"second"}));

    log.clear();
    ui.Down(150, 140);
    ui.Up(450, 140);
    EXPECT_TRUE(log.empty()) << "up outside the button";
    ui.Down(450, 140);
    ui.Up(150, 140);
    EXPECT_TRUE(log.empty()) << "down outside the button";

    button->SetEnabled(false);
    ui.Click("button");
    page->SetEnabled(true);
    button->SetEnabled(true);
    page->SetEnabled(false);
    ui.Click("button");
    EXPECT_TRUE(log.empty()) << "disabled itself or through its parent";
}

TEST_F(UiButton, AClickThatClearsItsOwnPageLeavesAStaleDetachedButton) {
    UiDriver ui(root, 1000, 1000);
    int ranAfter = 0;
    std::weak_ptr<Element> weakPage = page;
    button->Clicked().Add([this] { root->Clear(); });
    button->Clicked().Add([&] { ++ranAfter; });
    page.reset();
    const std::shared_ptr<Button> stale = button;
    button.reset();

    EXPECT_TRUE(stale->IsAttached());
    ui.Click(*stale);
    EXPECT_EQ(ranAfter, 1) << "the raise went on over its snapshot";
    EXPECT_TRUE(weakPage.expired());
    EXPECT_FALSE(stale->IsAttached());
    EXPECT_EQ(stale->Parent(), nullptr);
    EXPECT_TRUE(root->Children().empty());

    // Further input on the emptied panel goes nowhere near the stale button.
    ui.Down(150, 140);
    ui.Up(150, 140);
    EXPECT_EQ(ranAfter, 1);
}

} // namespace
