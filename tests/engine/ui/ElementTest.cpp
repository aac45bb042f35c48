#include "engine/ui/Element.h"

#include "engine/core/Log.h"
#include "engine/render/OverlayBatch.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/FlexLayout.h"
#include "engine/ui/StyleCascade.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::ui::Element;

std::vector<std::string> Names(const std::vector<std::shared_ptr<Element>>& elements) {
    std::vector<std::string> names;
    for (const auto& e : elements)
        names.push_back(e->Name());
    return names;
}

// root ─ a(tab) ─ a1(tab, dup)
//      │        └ a2
//      └ b(tab) ─ dup
std::shared_ptr<Element> MakeTree() {
    auto root = Element::Create("root");
    auto a = Element::Create("a");
    auto a1 = Element::Create("dup");
    auto a2 = Element::Create("a2");
    auto b = Element::Create("b");
    auto b1 = Element::Create("dup");
    a->AddClass("tab");
    a1->AddClass("tab");
    a1->AddClass("first");
    b->AddClass("tab");
    a->Add(a1);
    a->Add(a2);
    b->Add(b1);
    root->Add(a);
    root->Add(b);
    root->AddClass("tab");
    return root;
}

TEST(UiElement, QueryFindsDescendantsInTreeOrder) {
    auto root = MakeTree();
    // Depth first: a's child named "dup" comes before b's.
    ASSERT_NE(root->Query("dup"), nullptr);
    EXPECT_TRUE(root->Query("dup")->HasClass("first"));
    EXPECT_EQ(root->Query("root"), nullptr) << "the element itself is not a descendant";
    EXPECT_EQ(root->Query("missing"), nullptr);
    EXPECT_EQ(Names(root->QueryAll("tab")), (std::vector<std::string>{"a", "dup", "b"}));
    EXPECT_TRUE(root->QueryAll("none").empty());
}

TEST(UiElement, ClassesAddRemoveToggle) {
    auto e = Element::Create();
    e->AddClass("x");
    e->AddClass("x");
    EXPECT_EQ(e->Classes().size(), 1u);
    EXPECT_FALSE(e->ToggleClass("x"));
    EXPECT_FALSE(e->HasClass("x"));
    EXPECT_TRUE(e->ToggleClass("x"));
    e->RemoveClass("x");
    e->RemoveClass("x");
    EXPECT_TRUE(e->Classes().empty());
}

TEST(UiElement, ChildrenMoveBetweenParentsAndRefuseCycles) {
    auto root = MakeTree();
    auto a = root->Query("a");
    auto b = root->Query("b");
    auto a2 = root->Query("a2");

    EXPECT_TRUE(b->Insert(0, a2));
    EXPECT_EQ(a2->Parent(), b.get());
    EXPECT_EQ(a->Children().size(), 1u);
    EXPECT_EQ(b->Children().front(), a2);

    EXPECT_FALSE(a2->Add(root)) << "an ancestor cannot become a child";
    EXPECT_FALSE(a2->Add(a2));
    EXPECT_EQ(root->Parent(), nullptr);

    EXPECT_FALSE(root->Remove(*a2)) << "only direct children are removed";
    root->Clear();
    EXPECT_EQ(a->Parent(), nullptr);
    EXPECT_EQ(root->Query("a2"), nullptr);
    EXPECT_EQ(b->Query("a2"), a2) << "a detached subtree stays whole";
}

TEST(UiElement, ChildOutlivingItsParentReadsAsDetached) {
    auto child = Element::Create("child");
    {
        auto parent = Element::Create("parent");
        parent->Add(child);
    }
    EXPECT_EQ(child->Parent(), nullptr);
}

TEST(UiElement, EnabledInHierarchyFollowsAncestorsButKeepsOwnFlag) {
    auto root = MakeTree();
    auto a = root->Query("a");
    auto leaf = root->Query("dup");
    a->SetEnabled(false);
    EXPECT_TRUE(leaf->IsEnabledSelf());
    EXPECT_FALSE(leaf->IsEnabledInHierarchy());
    leaf->SetEnabled(false);
    a->SetEnabled(true);
    EXPECT_FALSE(leaf->IsEnabledInHierarchy()) << "a child switched off stays off";
    EXPECT_TRUE(a->IsEnabledInHierarchy());
}

TEST(UiElement, OpacityIsClamped) {
    auto e = Element::Create();
    e->SetOpacity(1.5f);
    EXPECT_EQ(e->Opacity(), 1.0f);
    e->SetOpacity(-0.5f);
    EXPECT_EQ(e->Opacity(), 0.0f);
}

} // namespace

namespace {

// Every pass over a tree recurses (cascade, layout, painting, destruction), so the tree itself
// refuses to grow past its depth limit, whichever way code builds it: top down, bottom up, or by
// joining two trees that are each within the limit.
TEST(UiElement, TreesBuiltInCodeStopAtTheDepthLimit) {
    auto capture = std::make_shared<engine::CaptureSink>();
    engine::Log::AddSink(capture);
    struct Unhook {
        std::shared_ptr<engine::CaptureSink> sink;
        ~Unhook() { engine::Log::RemoveSink(sink); }
    } unhook{capture};
    const std::string refusal =
        "the tree would be more than " + std::to_string(Element::MaxDepth) + " levels deep";

    auto root = Element::Create("root");
    Element* bottom = root.get();
    for (std::size_t level = 2; level <= Element::MaxDepth; ++level) {
        auto child = Element::Create("e" + std::to_string(level));
        ASSERT_TRUE(bottom->Add(child)) << level;
        bottom = child.get();
    }
    EXPECT_EQ(capture->Count(engine::LogLevel::Warning), 0u);
    auto tooDeep = Element::Create("tooDeep");
    EXPECT_FALSE(bottom->Add(tooDeep));
    EXPECT_FALSE(bottom->Insert(0, tooDeep));
    EXPECT_EQ(tooDeep->Parent(), nullptr);
    EXPECT_TRUE(capture->Contains(engine::LogLevel::Warning, "UI element 'tooDeep' was not added to 'e" +
                                                                 std::to_string(Element::MaxDepth) +
                                                                 "': " + refusal));

    // Bottom up: a chain of two under a root only one level short of the limit.
    auto pair = Element::Create("pair");
    pair->Add(Element::Create("pairChild"));
    Element* almost = bottom->Parent();
    EXPECT_FALSE(almost->Add(pair));
    EXPECT_TRUE(capture->Contains(engine::LogLevel::Warning, "UI element 'pair' was not added to 'e" +
                                                                 std::to_string(Element::MaxDepth - 1) +
                                                                 "': " + refusal));
    // Moving a branch up a level frees room below it.
    ASSERT_TRUE(root->Add(root->Children().front()->Children().front()));
    EXPECT_TRUE(bottom->Add(tooDeep));

    // The deepest tree allowed goes through every pass.
    engine::ui::StyleCascade::Resolve(*root);
    engine::ui::FlexLayout::Solve(*root);
    engine::render::OverlayBatch batch;
    engine::ui::DrawList list;
    list.Begin(batch);
    engine::ui::PaintTree(*root, list, 1.0f);
}

} // namespace
