/*
 * Checks that XML page layouts are parsed, cloned into element trees and styled. Most tests take
 * the same path: parse, CloneInto a bare root, StyleCascade::Resolve, then FlexLayout::Solve, and
 * only then read LayoutRect, because the solver works from the styles the cascade has settled.
 * Sheets and templates are looked up by address, in the maps of Library or, in the component test,
 * through the installed content assets. A document that cannot be used makes Parse throw, while
 * lesser problems are logged as warnings and the rest of the page is still built.
 */
#include "engine/ui/LayoutDocument.h"
#include "engine/assets/ContentAssets.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "engine/serialize/SceneLoader.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/FlexLayout.h"
#include "engine/ui/StyleCascade.h"
#include "engine/ui/controls/Button.h"
#include "tests/engine/assets/AssetTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

using namespace engine;
using namespace engine::ui;

namespace {

// Listens to the log for as long as the object lives. The destructor removes the sink, so a test
// that an assertion ends early does not leave it behind. It has to be created before the call
// whose warnings are wanted.
class LogCapture {
public:
    LogCapture() : _sink(std::make_shared<CaptureSink>()) { Log::AddSink(_sink); }
    ~LogCapture() { Log::RemoveSink(_sink); }
    CaptureSink* operator->() { return _sink.get(); }

private:
    std::shared_ptr<CaptureSink> _sink;
};

// In-memory sheets and layouts standing in for the asset system.
struct Library {
    // Both maps go from address to source text. The text is parsed anew at each lookup, so entries
    // can still be added or changed between loads.
    std::map<std::string, std::string> sheets;
    std::map<std::string, std::string> layouts;

    // Returns null for an unknown address, which is how a missing template is staged; unusable
    // text makes Parse throw instead. Each document gets its own resolver, so a template can find
    // its sheets and further templates in the same maps.
    std::shared_ptr<LayoutDocument> Load(const std::string& address) {
        auto it = layouts.find(address);
        if (it == layouts.end()) return nullptr;
        auto doc = LayoutDocument::Parse(it->second, address);
        doc->SetResolver(Resolver());
        return doc;
    }

    // The callbacks keep a plain this, so the Library must outlive the documents loaded from it
    // and must stay where it is. Layouts go back through Load and not straight to Parse, since a
    // template needs a resolver as well.
    LayoutDocument::Resolver Resolver() {
        LayoutDocument::Resolver r;
        r.sheet = [this](const std::string& address) -> std::shared_ptr<const StyleSheet> {
            auto it = sheets.find(address);
            return it == sheets.end() ? nullptr : StyleSheet::Parse(it->second, address);
        };
        r.layout = [this](const std::string& address) -> std::shared_ptr<const LayoutDocument> {
            return Load(address);
        };
        return r;
    }
};

} // namespace

TEST(UiLayoutDocument, ClonesTreeWithNamesClassesStylesAndTemplates) {
    Library lib;
    // The second rule matches across files: .card is the class set on the Instance in page.xml,
    // and .caption is inside the template. The caption thus gets its height of 40 from here and
    // its width of 77 from card.css.
    lib.sheets["page.css"] = ".panel { width: 500px; } .card .caption { height: 40px; }";
    lib.sheets["card.css"] = ".caption { width: 77px; }";
    lib.layouts["card.xml"] = R"(<Layout><StyleSheet src="card.css"/>
        <Element name="caption" class="caption"/></Layout>)";
    lib.layouts["page.xml"] = R"(<?xml version="1.0"?>
        <Layout>
          <StyleSheet src="page.css"/>
          <Element name="panel" class="panel wide" style="height: 300px">
            <Element name="inner" enabled="false" picking="false"/>
            <Instance template="card.xml" name="card" class="card"/>
          </Element>
          <Element name="second"/>
        </Layout>)";
    auto doc = lib.Load("page.xml");
    ASSERT_TRUE(doc);

    auto root = Element::Create("root");
    const auto added = doc->CloneInto(*root);
    // CloneInto returns just the top-level elements, panel and second. The nested ones are reached
    // through Query.
    ASSERT_EQ(added.size(), 2u);
    auto panel = root->Query("panel");
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->HasClass("panel") && panel->HasClass("wide"));
    EXPECT_FALSE(root->Query("inner")->IsEnabledSelf());
    EXPECT_FALSE(root->Query("inner")->IsPicking());
    ASSERT_TRUE(root->Query("card"));
    EXPECT_TRUE(root->Query("card")->HasClass("card"));
    ASSERT_TRUE(root->Query("caption"));

    StyleCascade::Resolve(*root);
    FlexLayout::Solve(*root);
    EXPECT_FLOAT_EQ(panel->LayoutRect().width, 500.0f);
    EXPECT_FLOAT_EQ(panel->LayoutRect().height, 300.0f) << "inline style";
    EXPECT_FLOAT_EQ(root->Query("caption")->LayoutRect().width, 77.0f) << "the template's own sheet";
    EXPECT_FLOAT_EQ(root->Query("caption")->LayoutRect().height, 40.0f) << "the page's sheet reaches into it";

    // A second clone is a fresh copy, not the same elements.
    auto other = Element::Create("other");
    doc->CloneInto(*other);
    EXPECT_NE(other->Query("panel"), panel);
}

TEST(UiLayoutDocument, PageSheetsStillApplyAfterTheRootSheetsAreCleared) {
    Library lib;
    lib.sheets["page.css"] = "#panel { width: 321px; }";
    lib.layouts["page.xml"] = R"(<Layout><StyleSheet src="page.css"/><Element name="panel"/></Layout>)";
    auto doc = lib.Load("page.xml");
    auto root = Element::Create("root");
    // The sheets are put on the root and taken away again, so the width of 321 can only come from
    // what the clone brought along itself.
    for (const auto& sheet : doc->StyleSheets())
        root->AddStyleSheet(sheet);
    doc->CloneInto(*root);
    root->ClearStyleSheets(); // what a page host does when it starts
    StyleCascade::Resolve(*root);
    FlexLayout::Solve(*root);
    EXPECT_FLOAT_EQ(root->Query("panel")->LayoutRect().width, 321.0f);
}

TEST(UiLayoutDocument, ProblemsAreReportedWithFileAndLine) {
    EXPECT_THROW(LayoutDocument::Parse("<Layout><Element></Layout>", "broken.xml"), std::runtime_error);
    try {
        LayoutDocument::Parse("<Page/>", "wrong.xml");
        // Reached only when Parse did not throw.
        FAIL() << "a document whose root is not <Layout> must be refused";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("wrong.xml:1:"), std::string::npos) << error.what();
    }

    LogCapture log;
    Library lib;
    lib.layouts["odd.xml"] =
        "<Layout>\n<Widget name=\"w\" style=\"width: wide\"/>\n"
        "<Element name=\"e\" frobnicate=\"1\"/>\n<Instance template=\"missing.xml\"/>\n</Layout>";
    auto odd = lib.Load("odd.xml");
    EXPECT_TRUE(log->ContainsFragment(LogLevel::Warning, "odd.xml:2: unknown element type 'Widget'"));
    EXPECT_TRUE(log->ContainsFragment(LogLevel::Warning, "odd.xml:2: bad value 'wide' for 'width'"));
    auto root = Element::Create("root");
    odd->CloneInto(*root);
    EXPECT_TRUE(root->Query("w")) << "an unknown type is still built, as a plain element";
    EXPECT_TRUE(log->ContainsFragment(LogLevel::Warning, "odd.xml:3: unknown attribute 'frobnicate'"));
    EXPECT_TRUE(
        log->ContainsFragment(LogLevel::Warning, "odd.xml:4: template 'missing.xml' could not be loaded"));

    // A template that contains itself (here twice, which would grow exponentially) is left empty.
    lib.layouts["self.xml"] = "<Layout>\n<Instance template=\"self.xml\" name=\"again\"/>"
                              "<Instance template=\"loop.xml\" name=\"loop\"/>\n</Layout>";
    // The indirect cycle runs from self.xml to loop.xml and back. It is reported for loop.xml,
    // where the instance that closes the circle stands, and the direct one for self.xml.
    lib.layouts["loop.xml"] = "<Layout><Instance template=\"self.xml\" name=\"back\"/></Layout>";
    auto self = lib.Load("self.xml");
    auto selfRoot = Element::Create("root");
    self->CloneInto(*selfRoot);
    EXPECT_TRUE(log->ContainsFragment(LogLevel::Warning, "self.xml:2: template 'self.xml' contains itself"));
    EXPECT_TRUE(log->ContainsFragment(LogLevel::Warning, "loop.xml:1: template 'self.xml' contains itself"));
    // The instance element itself is still built; just its content is left out.
    ASSERT_TRUE(selfRoot->Query("again"));
    EXPECT_TRUE(selfRoot->Query("again")->Children().empty());
    ASSERT_TRUE(selfRoot->Query("back"));
    EXPECT_TRUE(selfRoot->Query("back")->Children().empty());
}

namespace {

// A menu as scene content sets it up: its page layout named by address.
class PageHolder : public Component {
    ENGINE_TYPE_NAME("Tests.UI.PageHolder")
public:
    AssetRef<LayoutDocument> page;
};

// Ties the key "page" in scene text to the member. The type name here is the one the scene gives
// as "$type".
ENGINE_REFLECT(PageHolder, "Tests.UI.PageHolder", Component) {
    type.Field("page", &PageHolder::page);
}

} // namespace

TEST(UiLayoutDocument, AComponentFieldNamesAPageThatClonesWithItsSheets) {
    engine::testing::TestWorld world;
    assettest::ContentFolder content(world.DataFolder() / "content");
    serialize::SceneLoader loader(world.GetWorld(), serialize::ContentFiles(world.DataFolder() / "content"));
    InstallContentAssets(loader);
    // A local declared after the loader is destroyed before it, so the content assets are
    // uninstalled while the loader still exists, also when an assertion ends the test early.
    struct Uninstall {
        ~Uninstall() { UninstallContentAssets(); }
    } uninstall;
    // The catalog lists each asset by address and type, and the files go under assets/ at the same
    // address. Both have to be in place before the scene that names the page is loaded.
    content.Catalog(R"({"address": "UI/Layouts/Pause.xml", "type": "layout"},
                       {"address": "UI/Styles/Pause.css", "type": "stylesheet"})");
    content.Write("assets/UI/Layouts/Pause.xml",
                  R"(<Layout><StyleSheet src="UI/Styles/Pause.css"/><Button name="resumeButton"/></Layout>)");
    content.Write("assets/UI/Styles/Pause.css", "#resumeButton { width: 222px; }");

    ASSERT_TRUE(loader.LoadSceneText(R"({"objects": [{"name": "Pause", "components": [
        {"$type": "Tests.UI.PageHolder", "page": {"$asset": "UI/Layouts/Pause.xml"}}]}]})",
                                     "s.json", "Game", 1))
        << loader.LastError();
    auto* holder = world->ActiveScene().FindRoot("Pause")->Get<PageHolder>();
    ASSERT_NE(holder->page.Get(), nullptr);

    auto root = Element::Create("secondRootElement");
    holder->page->CloneInto(*root);
    StyleCascade::Resolve(*root);
    FlexLayout::Solve(*root);
    // Asking for a Button checks that the tag made that control and not a plain element.
    auto button = root->Query<Button>("resumeButton");
    ASSERT_NE(button, nullptr);
    EXPECT_FLOAT_EQ(button->LayoutRect().width, 222.0f);
}

// Thousands of nested tags (a damaged or hostile file) used to overflow the stack in the reader
// and the cascade; the reader keeps the first 64 levels and says so once, where the cut is.
TEST(UiLayoutDocument, NestingPastTheLimitIsCutWithOneWarning) {
    LogCapture log;
    constexpr int Levels = 20000;
    std::string xml = "<Layout>\n";
    for (int i = 0; i < Levels; ++i)
        xml += "<Element name=\"e" + std::to_string(i) + "\">\n";
    for (int i = 0; i < Levels; ++i)
        xml += "</Element>";
    xml += "</Layout>";
    auto doc = LayoutDocument::Parse(xml, "deep.xml");

    int depth = 0;
    // Follows the first child from node to node. depth goes up once for each node visited, so e0
    // to e63 count as 64. front() needs at least one top-level node.
    for (const LayoutDocument::Node* node = &doc->Nodes().front(); node; ++depth)
        node = node->children.empty() ? nullptr : &node->children.front();
    EXPECT_EQ(depth, 64);
    EXPECT_TRUE(
        log->Contains(LogLevel::Warning,
                      "deep.xml:66: elements nest more than 64 levels deep; the deeper ones are left out"));
    // One warning stands for all 20000 - 64 = 19936 elements that were left out.
    EXPECT_EQ(log->Count(LogLevel::Warning), 1u);

    auto root = Element::Create("root");
    doc->CloneInto(*root);
    StyleCascade::Resolve(*root);
    FlexLayout::Solve(*root);
    // e63 is the 64th level and the last one kept.
    EXPECT_TRUE(root->Query("e63"));
    EXPECT_FALSE(root->Query("e64"));
}

// Unusable XML is refused with the file, the line where the reader stopped and why.
TEST(UiLayoutDocument, UnreadableXmlNamesFileLineAndReason) {
    struct Case {
        const char* xml;
        const char* message;
    };
    for (const Case& c :
         {Case{"<Layout>\n<Element>\n</Layout>", "bad.xml:3: Start-end tags mismatch"},
          Case{"<Layout>\n\n<Element name=\"a>\n</Layout>", "bad.xml:3: Error parsing element attribute"},
          Case{"", "bad.xml:1: No document element found"},
          Case{"<Page/>", "bad.xml:1: the root element must be <Layout>"}}) {
        try {
            LayoutDocument::Parse(c.xml, "bad.xml");
            // Unlike FAIL, this does not leave the test, so the remaining cases still run.
            ADD_FAILURE() << c.xml << ": refused";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()), c.message) << c.xml;
        }
    }
}
