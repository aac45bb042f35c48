/*
 * Parses style sheet text and checks the result at two levels: the parsed rules with their
 * warnings, and the styles elements end up with. The cascade tests attach a sheet to a small tree,
 * run Resolve and read the computed style of item. Changes to classes, states or inline values
 * show up there only after another Resolve, and running transitions move only through Advance. The
 * tests of faulty input start capturing the log before they parse, because warnings are written
 * during the parse.
 */
#include "engine/ui/StyleSheet.h"
#include "engine/core/Log.h"
#include "engine/ui/Element.h"
#include "engine/ui/StyleCascade.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace engine;
using namespace engine::ui;

namespace {

// Listens to the engine's log for as long as the object lives. Create it before the call whose
// messages matter, and the destructor takes the sink off again so later tests do not write into
// it.
class LogCapture {
public:
    LogCapture() : _sink(std::make_shared<CaptureSink>()) { Log::AddSink(_sink); }
    ~LogCapture() { Log::RemoveSink(_sink); }
    CaptureSink& operator*() { return *_sink; }
    CaptureSink* operator->() { return _sink.get(); }

private:
    std::shared_ptr<CaptureSink> _sink;
};

// root > panel.card#main > item.big (hovered / disabled in some cases)
struct Tree {
    std::shared_ptr<Element> root = Element::Create("root");
    // The member is called panel but the element is named main, so selectors reach it as #main.
    std::shared_ptr<Element> panel = Element::Create("main");
    std::shared_ptr<Element> item = Element::Create("item");

    // No sheet is attached here; each test adds its own where it needs it.
    Tree() {
        panel->AddClass("card");
        item->AddClass("big");
        root->Add(panel);
        panel->Add(item);
    }
};

} // namespace

TEST(UiStyleSheet, CascadeFollowsSpecificityThenOrder) {
    struct Case {
        const char* name;
        const char* sheet;
        float expectedFontSize;
    };
    // The 32 in the hover case is the font size left when no rule sets one, since nothing here
    // hovers item. In "own rule beats inherited" the 44px rule is more specific but matches only
    // the panel; item takes 12px because a direct match, however weak, beats an inherited value.
    const Case cases[] = {
        {"type only", "Element { font-size: 10px; }", 10},
        {"class beats type whatever the order", ".big { font-size: 20px; } Element { font-size: 10px; }", 20},
        {"name beats class", "#item { font-size: 30px; } .big { font-size: 20px; }", 30},
        {"later wins at equal specificity", ".big { font-size: 20px; } .big { font-size: 25px; }", 25},
        {"descendant adds its steps", ".card .big { font-size: 40px; } .big { font-size: 20px; }", 40},
        {"descendant needs the ancestor", ".other .big { font-size: 40px; } Element { font-size: 10px; }",
         10},
        {"inherited from the parent's rule", "#main { font-size: 44px; }", 44},
        {"own rule beats inherited", "#main { font-size: 44px; } Element { font-size: 12px; }", 12},
        {"hover state counts only while hovered", ".big:hover { font-size: 50px; }", 32},
        {"a selector list matches any", "Label, .big { font-size: 15px; }", 15},
        {"universal", "* { font-size: 9px; }", 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh tree for each case, so that sheets do not pile up on the root.
        Tree t;
        t.root->AddStyleSheet(StyleSheet::Parse(c.sheet, "test.css"));
        StyleCascade::Resolve(*t.root);
        EXPECT_FLOAT_EQ(t.item->Resolved().fontSize, c.expectedFontSize);
    }
}

TEST(UiStyleSheet, StatesAndInlineStyle) {
    Tree t;
    // The hover and disabled rules have equal specificity, so their order in the sheet decides
    // when both match. Disabled stands last and wins.
    t.root->AddStyleSheet(StyleSheet::Parse(".big { opacity: 0.5; color: #ff0000; }"
                                            ".big:hover { opacity: 0.8; }"
                                            ".big:disabled { opacity: 0.2; }",
                                            "states.css"));
    StyleCascade::Resolve(*t.root);
    EXPECT_FLOAT_EQ(t.item->Resolved().opacity, 0.5f);

    t.item->SetHovered(true);
    StyleCascade::Resolve(*t.root);
    EXPECT_FLOAT_EQ(t.item->Resolved().opacity, 0.8f);

    // The test never clears the hover set above, and still expects the 0.2 of the disabled rule.
    // Only the parent is disabled, so the state has to reach item from there.
    t.panel->SetEnabled(false); // disabled through the parent
    StyleCascade::Resolve(*t.root);
    EXPECT_FLOAT_EQ(t.item->Resolved().opacity, 0.2f);

    t.item->Style().opacity = 1.0f; // inline beats every rule
    StyleCascade::Resolve(*t.root);
    EXPECT_FLOAT_EQ(t.item->Resolved().opacity, 1.0f);
    // The inline style sets opacity alone, so the colour still comes from the sheet.
    EXPECT_FLOAT_EQ(t.item->Resolved().color.r, 1.0f);
    EXPECT_FLOAT_EQ(t.item->Resolved().color.g, 0.0f);
}

TEST(UiStyleSheet, SheetsApplyToTheirSubtreeOnly) {
    Tree t;
    auto sibling = Element::Create("sibling");
    // The same class as item, so that only the place where the sheet is attached can tell the two
    // apart. Without a matching rule sibling stays at 32px.
    sibling->AddClass("big");
    t.root->Add(sibling);
    t.panel->AddStyleSheet(StyleSheet::Parse(".big { font-size: 60px; }", "page.css"));
    StyleCascade::Resolve(*t.root);
    EXPECT_FLOAT_EQ(t.item->Resolved().fontSize, 60.0f);
    EXPECT_FLOAT_EQ(sibling->Resolved().fontSize, 32.0f);

    // Resolving only the subtree still sees sheets attached above it.
    t.root->AddStyleSheet(StyleSheet::Parse("#item { color: #00ff00; }", "root.css"));
    // Starts at item, while the new sheet hangs two levels up on the root.
    StyleCascade::Resolve(*t.item);
    EXPECT_FLOAT_EQ(t.item->Resolved().color.g, 1.0f);
}

TEST(UiStyleSheet, PropertiesAndShorthandsParse) {
    auto sheet = StyleSheet::Parse(R"(
        /* a comment { with braces } */
        #a {
            margin: 1px 2px 3px 4px;
            padding: 5%;
            border: 3px rgba(255, 0, 0, 0.5);
            border-radius: 8px;
            flex: 2 0 50%;
            position: absolute; left: 10px; top: 25%;
            background-image: url("UI/Icons/coin.png");
            text-align: middle-center; font-weight: bold; white-space: nowrap;
            scale: 1.5; rotate: 90deg; translate: 10px -20%;
            transition: opacity 0.3s, scale 200ms;
            display: none; visibility: hidden; overflow: hidden;
            justify-content: space-between; align-items: center; align-self: flex-end; flex-wrap: wrap;
            background-color: #0f08;
        })",
                                   "all.css");
    // Checked first: a declaration the parser dropped would show here as a warning, before the
    // field checks below fail one after another.
    ASSERT_EQ(sheet->WarningCount(), 0);
    ASSERT_EQ(sheet->Rules().size(), 1u);
    // Starts from default values and lays the single rule on top, without a tree or a cascade.
    ComputedStyle s;
    s.Apply(sheet->Rules()[0].properties);
    // Four values go clockwise from the top: 1 top, 2 right, 3 bottom, 4 left. A single value, as
    // in padding and border-radius, fills all four places, so checking one of them is enough to
    // see the spread.
    EXPECT_EQ(s.marginTop, Length::Px(1));
    EXPECT_EQ(s.marginRight, Length::Px(2));
    EXPECT_EQ(s.marginBottom, Length::Px(3));
    EXPECT_EQ(s.marginLeft, Length::Px(4));
    EXPECT_EQ(s.paddingLeft, Length::Percent(5));
    EXPECT_FLOAT_EQ(s.borderBottomWidth, 3.0f);
    EXPECT_FLOAT_EQ(s.borderLeftColor.a, 0.5f);
    EXPECT_FLOAT_EQ(s.borderBottomLeftRadius, 8.0f);
    // The flex shorthand reads grow, shrink and basis in that order.
    EXPECT_FLOAT_EQ(s.flexGrow, 2.0f);
    EXPECT_FLOAT_EQ(s.flexShrink, 0.0f);
    EXPECT_EQ(s.flexBasis, Length::Percent(50));
    EXPECT_EQ(s.position, PositionMode::Absolute);
    EXPECT_EQ(s.top, Length::Percent(25));
    EXPECT_EQ(s.backgroundImage, "UI/Icons/coin.png");
    EXPECT_EQ(s.textAlign, TextAlign::MiddleCenter);
    EXPECT_TRUE(s.bold);
    EXPECT_EQ(s.whiteSpace, WhiteSpace::NoWrap);
    // One number scales both axes, so y is checked to see that it was filled in too.
    EXPECT_FLOAT_EQ(s.scale.y, 1.5f);
    EXPECT_FLOAT_EQ(s.rotate, 90.0f);
    EXPECT_EQ(s.translate.y, Length::Percent(-20));
    // Durations and property names are separate lists that belong together by index. Entry 1 is
    // scale with 200ms, stored in seconds as 0.2.
    ASSERT_EQ(s.transitionDuration.size(), 2u);
    EXPECT_FLOAT_EQ(s.transitionDuration[1], 0.2f);
    EXPECT_EQ(s.transitionProperty[1], "scale");
    EXPECT_EQ(s.display, DisplayMode::None);
    EXPECT_FALSE(s.visible);
    EXPECT_EQ(s.overflow, Overflow::Hidden);
    EXPECT_EQ(s.justifyContent, Justify::SpaceBetween);
    EXPECT_EQ(s.alignItems, Align::Center);
    EXPECT_EQ(s.alignSelf, Align::End);
    EXPECT_EQ(s.flexWrap, FlexWrap::Wrap);
    EXPECT_FLOAT_EQ(s.backgroundColor.g, 1.0f);
    // In the four-digit form each hex digit is doubled: #0f08 becomes 00 ff 00 88, and 0x88 is
    // 136, so alpha is 136 / 255 = 0.533.
    EXPECT_NEAR(s.backgroundColor.a, 0.533f, 0.001f);
}

TEST(UiStyleSheet, BadDeclarationsWarnWithFileAndLineAndTheRestApplies) {
    LogCapture log;
    auto sheet = StyleSheet::Parse(".a {\n"
                                   "  width: 10px;\n"
                                   "  colour: red;\n"
                                   "  height: tall;\n"
                                   "  opacity: 0.5\n"
                                   "}\n"
                                   ".b > .c { width: 1px; }\n"
                                   ".d:focus { width: 1px; }\n"
                                   ".e { width: 2px; ",
                                   "menu.css");
    EXPECT_EQ(sheet->WarningCount(), 5);
    EXPECT_TRUE(log->ContainsFragment(LogLevel::Warning, "menu.css:3: unknown property 'colour'"));
    EXPECT_TRUE(log->ContainsFragment(LogLevel::Warning, "menu.css:4: bad value 'tall' for 'height'"));
    EXPECT_TRUE(log->ContainsFragment(LogLevel::Warning, "menu.css:7:"));
    EXPECT_TRUE(log->ContainsFragment(LogLevel::Warning, "menu.css:8: unsupported state ':focus'"));
    EXPECT_TRUE(log->ContainsFragment(LogLevel::Warning, "menu.css:9:"));
    // Only .a remains. A selector that cannot be read takes its whole rule with it, and so does
    // the block that is never closed, while a bad declaration costs only itself.
    ASSERT_EQ(sheet->Rules().size(), 1u);
    const StyleProperties& p = sheet->Rules()[0].properties;
    EXPECT_EQ(p.width, Length::Px(10));
    // A rejected value leaves the property unset, not zero, so weaker rules could still supply it.
    EXPECT_FALSE(p.height.has_value());
    EXPECT_EQ(p.opacity, 0.5f);
}

// A comment left open hides everything after it (as browsers read it); the sheet says where it
// began, and the rules before it still apply.
TEST(UiStyleSheet, AnUnterminatedCommentIsReportedWhereItStarts) {
    LogCapture log;
    auto sheet = StyleSheet::Parse(
        ".a { width: 1px; }\n/* ok */ .b { width: 2px; }\n\n  /* open\n.c { width: 3px; }", "menu.css");
    EXPECT_EQ(sheet->WarningCount(), 1);
    EXPECT_TRUE(log->Contains(LogLevel::Warning,
                              "menu.css:4: comment without a closing '*/' hides the rest of the file"));
    EXPECT_EQ(sheet->Rules().size(), 2u);
}

TEST(UiStyleSheet, InlineDeclarationsParse) {
    LogCapture log;
    StyleProperties p;
    // The return value is the number of warnings: one for bogus, none for the empty declaration
    // between the two semicolons. The last argument is the line that messages name.
    EXPECT_EQ(ParseDeclarations("width: 50%; color: white;; bogus: 1", p, "page.xml", 12), 1);
    EXPECT_EQ(p.width, Length::Percent(50));
    EXPECT_EQ(p.color->b, 1.0f);
    EXPECT_TRUE(log->ContainsFragment(LogLevel::Warning, "page.xml:12: unknown property 'bogus'"));
}

TEST(UiStyleSheet, TransitionsAnimateTowardsNewValuesAndEndThere) {
    Tree t;
    // Names and durations pair by position: opacity takes 0.5s and scale 1s. rotate is not listed,
    // so it jumps to its new value.
    t.root->AddStyleSheet(
        StyleSheet::Parse(".big { transition-property: opacity, scale; transition-duration: 0.5s, 1s; }"
                          ".big.shown { opacity: 0.2; scale: 2; rotate: 30deg; }",
                          "anim.css"));
    StyleCascade::Resolve(*t.root);
    EXPECT_FLOAT_EQ(t.item->Resolved().opacity, 1.0f) << "first values appear at once";

    t.item->AddClass("shown");
    StyleCascade::Resolve(*t.root);
    EXPECT_FLOAT_EQ(t.item->Resolved().opacity, 1.0f);
    EXPECT_FLOAT_EQ(t.item->Resolved().rotate, 30.0f) << "rotate has no transition here";

    // A quarter second is half of the opacity's time, from 1 to 0.2, which gives 0.6. It is a
    // quarter of the scale's time, from 1 to 2, which gives 1.25.
    StyleCascade::Advance(*t.root, 0.25f);
    EXPECT_NEAR(t.item->Resolved().opacity, 0.6f, 1e-5f);
    EXPECT_NEAR(t.item->Resolved().scale.x, 1.25f, 1e-5f);
    StyleCascade::Resolve(*t.root); // a re-cascade mid-way keeps the animation going
    EXPECT_NEAR(t.item->Resolved().opacity, 0.6f, 1e-5f);

    StyleCascade::Advance(*t.root, 0.25f);
    EXPECT_FLOAT_EQ(t.item->Resolved().opacity, 0.2f);
    // 1.1 seconds have now passed in total, more than the scale's 1 second. It must stop at 2 and
    // not run past it.
    StyleCascade::Advance(*t.root, 0.6f);
    EXPECT_FLOAT_EQ(t.item->Resolved().scale.x, 2.0f);
    EXPECT_FLOAT_EQ(t.item->Resolved().scale.y, 2.0f);

    // Reversing mid-way starts from what is shown.
    t.item->RemoveClass("shown");
    StyleCascade::Resolve(*t.root);
    // The way back runs from the 0.2 on show to 1, again over 0.5s, so half of it gives 0.6.
    // Turning round once more must begin at that 0.6 without a jump.
    StyleCascade::Advance(*t.root, 0.25f);
    EXPECT_NEAR(t.item->Resolved().opacity, 0.6f, 1e-5f);
    t.item->AddClass("shown");
    StyleCascade::Resolve(*t.root);
    EXPECT_NEAR(t.item->Resolved().opacity, 0.6f, 1e-5f);
    StyleCascade::Advance(*t.root, 10.0f);
    EXPECT_FLOAT_EQ(t.item->Resolved().opacity, 0.2f);
}
