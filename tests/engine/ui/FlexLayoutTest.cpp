#include "engine/ui/FlexLayout.h"
#include "engine/ui/Font.h"
#include "engine/ui/StyleCascade.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/controls/ScrollView.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using namespace engine::ui;

std::shared_ptr<Element> Child(Element& parent, const char* name) {
    auto child = Element::Create(name);
    parent.Add(child);
    return child;
}

void ExpectRect(const Element& e, Rect expected) {
    const Rect& r = e.LayoutRect();
    EXPECT_FLOAT_EQ(r.x, expected.x) << e.Name();
    EXPECT_FLOAT_EQ(r.y, expected.y) << e.Name();
    EXPECT_FLOAT_EQ(r.width, expected.width) << e.Name();
    EXPECT_FLOAT_EQ(r.height, expected.height) << e.Name();
}

TEST(UiFlexLayout, ColumnWithOneGrowingChildFillsTheRest) {
    auto root = Element::Create("root");
    root->Style().SetPadding(Length::Px(10.0f));
    auto top = Child(*root, "top");
    auto middle = Child(*root, "middle");
    auto bottom = Child(*root, "bottom");
    top->Style().height = Length::Px(100.0f);
    middle->Style().flexGrow = 1.0f;
    bottom->Style().height = Length::Px(200.0f);
    bottom->Style().width = Length::Px(50.0f);

    StyleCascade::Resolve(*root);
    FlexLayout::Solve(*root);

    ExpectRect(*root, {0, 0, 1080, 1920});
    ExpectRect(*top, {10, 10, 1060, 100});
    ExpectRect(*middle, {10, 110, 1060, 1600});
    ExpectRect(*bottom, {10, 1710, 50, 200}); // a set width is not stretched
}

TEST(UiFlexLayout, RowSpaceBetweenAlignCenter) {
    auto root = Element::Create("root");
    auto bar = Child(*root, "bar");
    bar->Style().flexDirection = FlexDirection::Row;
    bar->Style().height = Length::Px(100.0f);
    bar->Style().justifyContent = Justify::SpaceBetween;
    bar->Style().alignItems = Align::Center;
    const float widths[] = {100.0f, 200.0f, 180.0f};
    const float heights[] = {40.0f, 100.0f, 20.0f};
    std::shared_ptr<Element> items[3];
    for (int i = 0; i < 3; ++i) {
        items[i] = Child(*bar, "item");
        items[i]->Style().width = Length::Px(widths[i]);
        items[i]->Style().height = Length::Px(heights[i]);
    }

    StyleCascade::Resolve(*root);
    FlexLayout::Solve(*root, 1080.0f, 500.0f);

    ExpectRect(*items[0], {0, 30, 100, 40});
    ExpectRect(*items[1], {400, 0, 200, 100});
    ExpectRect(*items[2], {900, 40, 180, 20});
}

struct JustifyCase {
    Justify justify;
    Align align;
    float firstX;
    float firstY;
};

class UiFlexLayoutJustify : public ::testing::TestWithParam<JustifyCase> {};

TEST_P(UiFlexLayoutJustify, PlacesTwoItemsOnBothAxes) {
    const JustifyCase c = GetParam();
    auto root = Element::Create("root");
    root->Style().flexDirection = FlexDirection::Row;
    root->Style().justifyContent = c.justify;
    root->Style().alignItems = c.align;
    auto first = Child(*root, "first");
    auto second = Child(*root, "second");
    for (auto* e : {first.get(), second.get()}) {
        e->Style().width = Length::Px(100.0f);
        e->Style().height = Length::Px(50.0f);
    }
    StyleCascade::Resolve(*root);
    FlexLayout::Solve(*root, 400.0f, 200.0f);
    EXPECT_FLOAT_EQ(first->LayoutRect().x, c.firstX);
    EXPECT_FLOAT_EQ(first->LayoutRect().y, c.firstY);
    EXPECT_FLOAT_EQ(second->LayoutRect().x,
                    c.firstX + 100.0f + (c.justify == Justify::SpaceBetween ? 200.0f : 0.0f));
}

INSTANTIATE_TEST_SUITE_P(Ui, UiFlexLayoutJustify,
                         ::testing::Values(JustifyCase{Justify::Start, Align::Start, 0, 0},
                                           JustifyCase{Justify::Center, Align::Center, 100, 75},
                                           JustifyCase{Justify::End, Align::End, 200, 150},
                                           JustifyCase{Justify::SpaceBetween, Align::Stretch, 0, 0}));

TEST(UiFlexLayout, PercentSizesAndMarginsUseTheContainingBox) {
    auto root = Element::Create("root");
    auto panel = Child(*root, "panel");
    panel->Style().width = Length::Percent(50.0f);
    panel->Style().height = Length::Percent(25.0f);
    panel->Style().marginLeft = Length::Percent(10.0f);
    panel->Style().marginTop = Length::Px(20.0f);
    auto inner = Child(*panel, "inner");
    inner->Style().height = Length::Percent(50.0f);
    inner->Style().marginLeft = Length::Percent(10.0f);
    inner->Style().marginRight = Length::Px(6.0f);

    StyleCascade::Resolve(*root);
    FlexLayout::Solve(*root);

    // Percent margins resolve against the containing width, on the vertical sides too.
    ExpectRect(*panel, {108, 20, 540, 480});
    ExpectRect(*inner, {162, 20, 540 - 54 - 6, 240});
}

TEST(UiFlexLayout, ShrinkAndMaxSizes) {
    auto root = Element::Create("root");
    root->Style().flexDirection = FlexDirection::Row;
    auto a = Child(*root, "a");
    auto b = Child(*root, "b");
    a->Style().width = Length::Px(300.0f);
    b->Style().width = Length::Px(100.0f);
    b->Style().maxHeight = Length::Px(30.0f);
    StyleCascade::Resolve(*root);
    FlexLayout::Solve(*root, 200.0f, 100.0f);
    // Overflow of 200 is taken in proportion to each base size.
    ExpectRect(*a, {0, 0, 150, 100});
    ExpectRect(*b, {150, 0, 50, 30});
}

TEST(UiFlexLayout, AbsoluteChildrenUseThePaddingBoxAndTakeNoRoom) {
    auto root = Element::Create("root");
    auto panel = Child(*root, "panel");
    panel->Style().height = Length::Px(400.0f);
    panel->Style().marginTop = Length::Px(100.0f);
    panel->Style().SetPadding(Length::Px(20.0f));
    auto flow = Child(*panel, "flow");
    flow->Style().height = Length::Px(50.0f);
    auto corner = Element::Create("corner");
    panel->Insert(0, corner);
    corner->Style().position = PositionMode::Absolute;
    corner->Style().right = Length::Px(10.0f);
    corner->Style().top = Length::Percent(50.0f);
    corner->Style().width = Length::Px(80.0f);
    corner->Style().height = Length::Px(40.0f);
    auto band = Child(*panel, "band");
    band->Style().position = PositionMode::Absolute;
    band->Style().left = Length::Px(0.0f);
    band->Style().right = Length::Px(0.0f);
    band->Style().bottom = Length::Px(0.0f);
    band->Style().height = Length::Px(30.0f);
    auto loose = Child(*panel, "loose");
    loose->Style().position = PositionMode::Absolute;

    StyleCascade::Resolve(*root);
    FlexLayout::Solve(*root);

    ExpectRect(*flow, {20, 120, 1040, 50}); // absolute siblings take no room
    ExpectRect(*corner, {1080 - 10 - 80, 300, 80, 40});
    ExpectRect(*band, {0, 470, 1080, 30});
    ExpectRect(*loose, {20, 120, 0, 0}); // with no sides set it stays at the content corner
}

TEST(UiFlexLayout, DisplayNoneTakesNoSpaceAndAutoSizesFollowContent) {
    auto root = Element::Create("root");
    root->Style().alignItems = Align::Start;
    auto hidden = Child(*root, "hidden");
    hidden->Style().height = Length::Px(500.0f);
    hidden->SetDisplay(DisplayMode::None);
    auto box = Child(*root, "box");
    box->Style().SetPadding(Length::Px(5.0f));
    box->Style().flexDirection = FlexDirection::Row;
    auto left = Child(*box, "left");
    left->Style().width = Length::Px(30.0f);
    left->Style().height = Length::Px(10.0f);
    auto gone = Child(*box, "gone");
    gone->Style().width = Length::Px(1000.0f);
    gone->SetDisplay(DisplayMode::None);
    auto right = Child(*box, "right");
    right->Style().width = Length::Px(20.0f);
    right->Style().height = Length::Px(40.0f);
    right->Style().marginLeft = Length::Px(4.0f);

    StyleCascade::Resolve(*root);
    FlexLayout::Solve(*root);

    EXPECT_FLOAT_EQ(hidden->LayoutRect().height, 0.0f);
    ExpectRect(*box, {0, 0, 5 + 30 + 4 + 20 + 5, 5 + 40 + 5});
    ExpectRect(*right, {39, 5, 20, 40});
    EXPECT_FLOAT_EQ(gone->LayoutRect().width, 0.0f);
}

TEST(UiFlexLayout, WrapAlignSelfBordersAndSpaceAround) {
    // A 300-wide row with a 10 px border: three 120-wide items wrap after the second; each line is
    // as tall as its tallest item; align-self overrides the row's centring for one item.
    auto root = Element::Create("root");
    auto row = Child(*root, "row");
    row->Style().flexDirection = FlexDirection::Row;
    row->Style().flexWrap = FlexWrap::Wrap;
    row->Style().alignItems = Align::Center;
    row->Style().width = Length::Px(320.0f);
    row->Style().height = Length::Px(400.0f);
    row->Style().SetBorderWidth(10.0f);
    const float heights[] = {80, 40, 60};
    std::shared_ptr<Element> items[3];
    for (int i = 0; i < 3; ++i) {
        items[i] = Child(*row, ("item" + std::to_string(i)).c_str());
        items[i]->Style().width = Length::Px(120.0f);
        items[i]->Style().height = Length::Px(heights[i]);
    }
    items[1]->Style().alignSelf = Align::End;

    // Space-around shares the leftover room of a line around its items.
    auto bar = Child(*root, "bar");
    bar->Style().flexDirection = FlexDirection::Row;
    bar->Style().justifyContent = Justify::SpaceAround;
    bar->Style().width = Length::Px(400.0f);
    bar->Style().height = Length::Px(20.0f);
    auto a = Child(*bar, "a");
    a->Style().width = Length::Px(100.0f);
    auto b = Child(*bar, "b");
    b->Style().width = Length::Px(100.0f);

    StyleCascade::Resolve(*root);
    FlexLayout::Solve(*root);

    ExpectRect(*items[0], {10, 10, 120, 80});  // the tallest sets the first line's height
    ExpectRect(*items[1], {130, 50, 120, 40}); // align-self: the line's end, not its centre (30)
    ExpectRect(*items[2], {10, 90, 120, 60});  // the second line starts below the first
    ExpectRect(*a, {50, 400, 100, 20});
    ExpectRect(*b, {250, 400, 100, 20});
}

} // namespace

namespace {

// One row (or column) of three children in a 600 × 100 box (100 × 600 for a column): each case
// styles them and gives where they end up along the main axis.
struct LineCase {
    const char* name;
    bool row;
    std::function<void(Element& a, Element& b, Element& c)> style;
    float start[3];
    float size[3];
};

void PrintTo(const LineCase& c, std::ostream* out) {
    *out << c.name;
}

void Grow(Element& e, float factor, float basis = 0.0f) {
    e.Style().flexGrow = factor;
    e.Style().flexBasis = Length::Px(basis);
}

class UiFlexLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(UiFlexLine, SharesTheMainAxis) {
    const LineCase& c = GetParam();
    auto root = Element::Create("root");
    root->Style().flexDirection = c.row ? FlexDirection::Row : FlexDirection::Column;
    auto a = Child(*root, "a"), b = Child(*root, "b"), d = Child(*root, "c");
    for (Element* e : {a.get(), b.get(), d.get()})
        (c.row ? e->Style().width : e->Style().height) = Length::Px(0.0f);
    c.style(*a, *b, *d);
    StyleCascade::Resolve(*root);
    FlexLayout::Solve(*root, c.row ? 600.0f : 100.0f, c.row ? 100.0f : 600.0f);
    const Element* items[3] = {a.get(), b.get(), d.get()};
    for (int i = 0; i < 3; ++i) {
        const Rect& r = items[i]->LayoutRect();
        EXPECT_FLOAT_EQ(c.row ? r.x : r.y, c.start[i]) << c.name << ": " << items[i]->Name();
        EXPECT_FLOAT_EQ(c.row ? r.width : r.height, c.size[i]) << c.name << ": " << items[i]->Name();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ui, UiFlexLine,
    ::testing::Values(LineCase{"factors 1, 2, 3 share the line in proportion",
                               true,
                               [](Element& a, Element& b, Element& c) { Grow(a, 1), Grow(b, 2), Grow(c, 3); },
                               {0, 100, 300},
                               {100, 200, 300}},
                      LineCase{"a column grows the same way",
                               false,
                               [](Element& a, Element& b, Element& c) { Grow(a, 1), Grow(b, 2), Grow(c, 3); },
                               {0, 100, 300},
                               {100, 200, 300}},
                      LineCase{"bases first, then what is left by factor",
                               true,
                               [](Element& a, Element& b, Element& c) {
                                   Grow(a, 1, 100), Grow(b, 1, 200), Grow(c, 2, 100);
                               },
                               {0, 150, 400},
                               {150, 250, 200}},
                      LineCase{"a basis wins over the width; a percent basis is of the line",
                               true,
                               [](Element& a, Element& b, Element&) {
                                   a.Style().width = Length::Px(50.0f);
                                   a.Style().flexBasis = Length::Percent(50.0f);
                                   b.Style().width = Length::Px(100.0f);
                               },
                               {0, 300, 400},
                               {300, 100, 0}},
                      LineCase{"a capped item hands its share on to the others",
                               true,
                               [](Element& a, Element& b, Element& c) {
                                   Grow(a, 1), Grow(b, 1), Grow(c, 1);
                                   a.Style().maxWidth = Length::Px(100.0f);
                               },
                               {0, 100, 350},
                               {100, 250, 250}},
                      LineCase{"a minimum holds one up while the others share the rest",
                               true,
                               [](Element& a, Element& b, Element& c) {
                                   Grow(a, 1), Grow(b, 3);
                                   a.Style().minWidth = Length::Px(300.0f);
                                   c.Style().width = Length::Px(100.0f);
                               },
                               {0, 300, 500},
                               {300, 200, 100}},
                      LineCase{"shrinking by size; shrink 0 keeps its width; a minimum stops another",
                               true,
                               [](Element& a, Element& b, Element& c) {
                                   a.Style().width = Length::Px(400.0f);
                                   a.Style().flexShrink = 0.0f;
                                   b.Style().width = Length::Px(300.0f);
                                   b.Style().minWidth = Length::Px(150.0f);
                                   c.Style().width = Length::Px(300.0f);
                               },
                               {0, 400, 550},
                               {400, 150, 50}},
                      LineCase{"relative offsets move a box, not its siblings",
                               true,
                               [](Element& a, Element& b, Element& c) {
                                   for (Element* e : {&a, &b, &c})
                                       e->Style().width = Length::Px(100.0f);
                                   a.Style().left = Length::Px(30.0f);
                                   b.Style().right = Length::Percent(10.0f);
                                   c.Style().left = Length::Px(-5.0f);
                               },
                               {30, 40, 195},
                               {100, 100, 100}}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return "Case" + std::to_string(info.index); });

// Relative offsets along the cross axis too, in both directions.
TEST(UiFlexLayout, AWrappingRowOfAutoHeightIsAsTallAsItsLinesStacked) {
    // A scroll view's content is such a row: measured as one line, the cards below the first line
    // would lie outside it and could never be scrolled to.
    auto root = Element::Create("root");
    auto column = Child(*root, "column");
    column->Style().width = Length::Px(300.0f);
    auto row = Child(*column, "row");
    row->Style().flexDirection = FlexDirection::Row;
    row->Style().flexWrap = FlexWrap::Wrap;
    row->Style().paddingBottom = Length::Px(5.0f);
    const float heights[] = {80, 40, 60, 30, 50};
    for (int i = 0; i < 5; ++i) {
        auto item = Child(*row, ("item" + std::to_string(i)).c_str());
        item->Style().width = Length::Px(140.0f);
        item->Style().height = Length::Px(heights[i]);
        item->Style().marginBottom = Length::Px(10.0f);
    }

    StyleCascade::Resolve(*root);
    FlexLayout::Solve(*root);

    // Two items a line: lines of 90, 70 and 60 with their margins, and the padding.
    ExpectRect(*row, {0, 0, 300, 225});
    ExpectRect(*row->Children()[4], {0, 160, 140, 50});
}

TEST(UiFlexLayout, RelativeOffsetsUseTopAndBottomAcross) {
    auto root = Element::Create("root");
    root->Style().flexDirection = FlexDirection::Row;
    auto a = Child(*root, "a"), b = Child(*root, "b");
    for (Element* e : {a.get(), b.get()}) {
        e->Style().width = Length::Px(100.0f);
        e->Style().height = Length::Px(40.0f);
    }
    a->Style().top = Length::Percent(10.0f);
    b->Style().bottom = Length::Px(15.0f);
    StyleCascade::Resolve(*root);
    FlexLayout::Solve(*root, 600.0f, 200.0f);
    ExpectRect(*a, {0, 20, 100, 40});
    ExpectRect(*b, {100, -15, 100, 40});
}

// Cards of a scrolled list: a row with a several-line text beside a fixed button. The text's
// width is only settled when the row shares its width out, and the card must be tall enough for
// the lines the text wraps into at that width, so the next card starts below it.
struct CardCase {
    const char* name;
    std::function<void(Label& text)> style;
};

void PrintTo(const CardCase& c, std::ostream* out) {
    *out << c.name;
}

class UiFlexCards : public ::testing::TestWithParam<CardCase> {};

TEST_P(UiFlexCards, ARowIsAsTallAsItsTextAtTheWidthItGets) {
    ASSERT_TRUE(Font::Regular().IsLoaded()) << "needs the DejaVu fonts";
    auto root = Element::Create("root");
    auto view = ScrollView::Create("view");
    view->Style().height = Length::Px(400.0f);
    root->Add(view);
    std::shared_ptr<Label> texts[2];
    std::shared_ptr<Element> cards[2];
    for (int i = 0; i < 2; ++i) {
        cards[i] = Element::Create("card");
        cards[i]->Style().flexDirection = FlexDirection::Row;
        cards[i]->Style().alignItems = Align::Center;
        cards[i]->Style().SetPadding(Length::Px(10.0f));
        texts[i] = Label::Create("text");
        texts[i]->SetText("Name: a name long enough to wrap\nRole: a role that is long too\nContacts: none");
        GetParam().style(*texts[i]);
        cards[i]->Add(texts[i]);
        auto button = Child(*cards[i], "button");
        button->Style().width = Length::Px(300.0f);
        button->Style().height = Length::Px(50.0f);
        button->Style().flexShrink = 0.0f;
        view->Add(cards[i]);
    }
    StyleCascade::Resolve(*root);
    FlexLayout::Solve(*root, 600.0f, 800.0f);

    // 600 less the padding and the button leaves the text 280.
    const Rect text = texts[0]->LayoutRect();
    ASSERT_FLOAT_EQ(text.width, 280.0f);
    float width = 0.0f, height = 0.0f;
    texts[0]->MeasureContent(280.0f, width, height);
    ASSERT_GT(height, 3.0f * Font::Regular().LineHeight(32.0f)) << "the text must wrap at 280";
    EXPECT_FLOAT_EQ(text.height, height);
    ExpectRect(*cards[0], {0, 0, 600, height + 20.0f});
    EXPECT_FLOAT_EQ(text.y, 10.0f) << "the text stays inside its card";
    EXPECT_FLOAT_EQ(cards[1]->LayoutRect().y, height + 20.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Ui, UiFlexCards,
    ::testing::Values(CardCase{"a set width that the row shrinks",
                               [](Label& text) { text.Style().width = Length::Px(400.0f); }},
                      CardCase{"a zero basis grown into what the button leaves",
                               [](Label& text) {
                                   text.Style().flexGrow = 1.0f;
                                   text.Style().flexBasis = Length::Px(0.0f);
                               }}),
    [](const ::testing::TestParamInfo<CardCase>& info) { return "Case" + std::to_string(info.index); });

} // namespace
