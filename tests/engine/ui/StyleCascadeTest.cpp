// The partial restyle: after any change to a cascaded tree, restyling only what changed must leave
// every element with exactly the style a full cascade of the same tree gives.

#include "engine/ui/StyleCascade.h"
#include "engine/ui/Element.h"
#include "engine/ui/StyleSheet.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using namespace engine;
using namespace engine::ui;

namespace {

// No element of a fresh Tree is called renamed or carries dark or fade, so those rules match
// nothing until a case brings the name or class in. The state rules on .big likewise wait for a
// case that hovers, presses or disables something.
constexpr const char* PageSheet = R"(
    Element { font-size: 20px; }
    .card { color: #102030; }
    .card .big { font-size: 40px; }
    .dark .big { color: #ffffff; }
    .big:hover { opacity: 0.5; }
    .big:active { scale: 1.2; }
    .big:disabled { opacity: 0.25; }
    #main .tip { width: 50px; }
    #renamed { height: 70px; }
    .fade { opacity: 0.6; transition-duration: 0.3s; }
)";

// Attached to side, this takes deep from the page sheet's 20px to 12px and gives far an 8px left
// margin. The copy of .big under main keeps its 40px, as it lies outside that branch.
constexpr const char* SideSheet = ".big { font-size: 12px; } .tip { margin-left: 8px; }";

// root(page sheet) > [main.card > [item.big, tip.tip > inner.big], side > [deep.big, far.tip]]
struct Tree {
    // The tree keeps its own owning pointer to each element, so a case can detach tip or side and
    // put it back without the element being destroyed in between.
    std::shared_ptr<Element> root = Element::Create("root");
    std::shared_ptr<Element> main = Element::Create("main");
    std::shared_ptr<Element> item = Element::Create("item");
    std::shared_ptr<Element> tip = Element::Create("tip");
    std::shared_ptr<Element> inner = Element::Create("inner");
    std::shared_ptr<Element> side = Element::Create("side");
    std::shared_ptr<Element> deep = Element::Create("deep");
    std::shared_ptr<Element> far = Element::Create("far");
    // Parsed here but left unattached; only the case that attaches a sheet to a branch uses it.
    std::shared_ptr<const StyleSheet> sideSheet = StyleSheet::Parse(SideSheet, "side.css");

    Tree() {
        root->AddStyleSheet(StyleSheet::Parse(PageSheet, "page.css"));
        main->AddClass("card");
        item->AddClass("big");
        tip->AddClass("tip");
        inner->AddClass("big");
        deep->AddClass("big");
        far->AddClass("tip");
        root->Add(main);
        main->Add(item);
        main->Add(tip);
        tip->Add(inner);
        root->Add(side);
        side->Add(deep);
        side->Add(far);
    }
};

// The fields of two computed styles that differ, by name; empty when they are the same.
std::string Differences(const ComputedStyle& a, const ComputedStyle& b) {
    // The property list macro expands the comparison once per style property, so a property added
    // to that list is compared here without further work. Values are compared with ==, with no
    // tolerance: a partial restyle has to give the very same numbers.
    std::ostringstream out;
#define ENGINE_UI_COMPARE(type, field, css, inherited, fallback)                                             \
    if (!(a.field == b.field)) out << css << ' ';
    ENGINE_UI_STYLE_PROPERTIES(ENGINE_UI_COMPARE)
#undef ENGINE_UI_COMPARE
    return out.str();
}

// Every element of the tree, in tree order.
void Collect(const Element& element, std::vector<const Element*>& out) {
    // A parent goes in before its children, and siblings keep their order. Two trees built and
    // changed alike therefore give lists whose entries pair up by index.
    out.push_back(&element);
    for (const auto& child : element.Children())
        Collect(*child, out);
}

} // namespace

TEST(UiStyleCascade, RestyleAfterAChangeMatchesAFullCascade) {
    struct Case {
        const char* name;
        // Runs once on each of the two trees of a case, so it must reach elements only through its
        // argument.
        std::function<void(Tree&)> change;
    };
    const Case cases[] = {
        {"a class on an ancestor turns on a descendant rule", [](Tree& t) { t.side->AddClass("dark"); }},
        {"a class removed from an ancestor", [](Tree& t) { t.main->RemoveClass("card"); }},
        {"a class removed from the element", [](Tree& t) { t.item->RemoveClass("big"); }},
        {"the first of two classes removed",
         [](Tree& t) {
             // After this deep carries fade alone: it gains the 0.6 opacity and matches no .big
             // rule any more.
             t.deep->AddClass("fade");
             t.deep->RemoveClass("big");
         }},
        {"a new name", [](Tree& t) { t.deep->SetName("renamed"); }},
        {"an ancestor renamed away from a descendant rule", [](Tree& t) { t.main->SetName("other"); }},
        {"an inline value the children inherit", [](Tree& t) { t.main->Style().fontSize = 55.0f; }},
        {"hovered", [](Tree& t) { t.item->SetHovered(true); }},
        {"pressed", [](Tree& t) { t.inner->SetPressed(true); }},
        {"an ancestor disabled", [](Tree& t) { t.main->SetEnabled(false); }},
        {"a sheet attached to a branch", [](Tree& t) { t.side->AddStyleSheet(t.sideSheet); }},
        {"every sheet of the root taken off", [](Tree& t) { t.root->ClearStyleSheets(); }},
        {"a transition started", [](Tree& t) { t.far->AddClass("fade"); }},
        {"moved to another branch", [](Tree& t) { t.side->Add(t.tip); }},
        {"moved out and back in",
         [](Tree& t) {
             // Coming back under root rather than main takes tip away from "#main .tip" and inner
             // away from ".card .big", so tip loses its 50px width and inner drops from 40px to
             // 20px.
             t.tip->RemoveFromParent();
             t.root->Add(t.tip);
         }},
        {"a new element",
         [](Tree& t) {
             // This element has no computed style from the first cascade, so its first one must
             // come from the partial restyle. Under main.card it ends up at 40px.
             auto added = Element::Create("added");
             added->AddClass("big");
             t.tip->Add(added);
         }},
        {"an element removed", [](Tree& t) { t.main->Remove(*t.item); }},
        {"changes in two branches",
         [](Tree& t) {
             t.far->Style().color = Color(0.5f, 0.5f, 0.5f, 1.0f);
             t.inner->AddClass("fade");
         }},
        {"a detached branch changed, then put back",
         [](Tree& t) {
             // The change to deep happens while root cannot be reached from it, so the need to
             // restyle has to survive until side is attached again. Under main, deep also comes to
             // match ".card .big".
             t.side->RemoveFromParent();
             t.deep->AddClass("fade");
             t.main->Add(t.side);
         }},
        {"an element and its parent changed",
         [](Tree& t) {
             // Both the element and its parent need work here. inner ends with the hover opacity
             // of 0.5 and the white of ".dark .big", which depends on the class its parent gains.
             t.inner->SetHovered(true);
             t.tip->AddClass("dark");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tree partial;
        Tree full;
        // Both trees are cascaded before the change. First values appear at once while later ones
        // may animate, so a tree cascaded only afterwards could differ in the transition case.
        StyleCascade::Resolve(*partial.root);
        StyleCascade::Resolve(*full.root);

        c.change(partial);
        c.change(full);
        StyleCascade::Restyle(*partial.root);
        StyleCascade::Resolve(*full.root);

        std::vector<const Element*> got;
        std::vector<const Element*> want;
        Collect(*partial.root, got);
        Collect(*full.root, want);
        // Fatal, because the loop below indexes both lists with the one size.
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            SCOPED_TRACE(want[i]->Name());
            EXPECT_EQ(Differences(got[i]->Resolved(), want[i]->Resolved()), "");
            // A finished restyle must leave no mark behind, neither on an element nor for
            // something below it.
            EXPECT_FALSE(got[i]->NeedsRestyle() || got[i]->HasRestyleBelow());
        }
    }
}

TEST(UiStyleCascade, RestyleLeavesUnchangedBranchesAlone) {
    // A value written behind the cascade's back shows which elements it visited.
    Tree t;
    StyleCascade::Resolve(*t.root);
    // No rule gives 99px, and writing straight into the computed style does not ask for a restyle.
    // The value lasts until the cascade computes that element again.
    t.deep->ResolvedForUpdate().fontSize = 99.0f;
    t.inner->ResolvedForUpdate().fontSize = 99.0f;

    // inner is not touched itself, but ".dark .big" now matches it through tip, so the restyle has
    // to go down from the changed element.
    t.tip->AddClass("dark");
    StyleCascade::Restyle(*t.root);
    EXPECT_FLOAT_EQ(t.deep->Resolved().fontSize, 99.0f);  // other branch: not visited
    EXPECT_FLOAT_EQ(t.inner->Resolved().fontSize, 40.0f); // below the change: restyled

    StyleCascade::Restyle(*t.root); // nothing changed since
    EXPECT_FLOAT_EQ(t.deep->Resolved().fontSize, 99.0f);
}
