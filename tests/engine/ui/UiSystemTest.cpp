/*
 * Runs the UI system inside a test world and checks what reaches the player: panel size, pointer
 * picking, transitions over frames and painted commands. Most tests build a page from inline XML
 * and CSS, attach it as a document to a world object, then step frames so that styles and boxes
 * are up to date before they are read. The background texture test does without a document and
 * calls cascade, layout and painting itself, in that order. The missing content test goes through
 * a real scene and content folder instead.
 */
#include "engine/ui/UiSystem.h"
#include "engine/assets/ContentAssets.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "engine/serialize/SceneLoader.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/FlexLayout.h"
#include "engine/ui/LayoutDocument.h"
#include "engine/ui/StyleCascade.h"
#include "engine/ui/UiDocument.h"
#include "tests/engine/assets/AssetTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace engine;
using namespace engine::ui;

namespace {

// Builds a page whose style sheet comes from memory.
std::shared_ptr<LayoutDocument> Page(const std::string& xml, const std::string& css) {
    auto doc = LayoutDocument::Parse(xml, "page.xml");
    LayoutDocument::Resolver resolver;
    // Answers any address with the same text, so the src in a test's XML can be anything. The text
    // is captured by value because the resolver is called after this function has returned.
    resolver.sheet = [css](const std::string&) -> std::shared_ptr<const StyleSheet> {
        return StyleSheet::Parse(css, "page.css");
    };
    doc->SetResolver(resolver);
    return doc;
}

struct UiFixture : ::testing::Test {
    engine::testing::TestWorld world;
    // Declared after world because it is built from it, and so it is also destroyed first.
    UiSystem ui{world.GetWorld()};

    // The document belongs to a new object in the world, so the returned reference is good only
    // until that object is destroyed.
    UiDocument& AddDocument(const std::shared_ptr<LayoutDocument>& page, int sortOrder) {
        auto& document = world.Object("Page").Attach<UiDocument>();
        document.sortOrder = sortOrder;
        document.Load(page);
        return document;
    }
};

} // namespace

TEST_F(UiFixture, PanelScalesTheReferenceToTheWindowByItsShorterSide) {
    struct Case {
        int width, height;
        float scale, panelWidth, panelHeight;
    };
    // The reference is 1080 units on the shorter side. For 1280x720 the scale is 720 / 1080 =
    // 0.667, and dividing the window by it gives a panel of 1920 x 1080.
    const Case cases[] = {
        {540, 960, 0.5f, 1080, 1920}, {1080, 1920, 1.0f, 1080, 1920}, {1280, 720, 720.0f / 1080, 1920, 1080}};
    auto& document = AddDocument(Page(R"(<Layout><StyleSheet src="x"/><Element name="half"/></Layout>)",
                                      "#half { width: 50%; height: 25%; }"),
                                 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        ui.SetWindowSize(c.width, c.height);
        // The new window size reaches the layout in the next frame, so the boxes are read after
        // it.
        world.StepFrames(1);
        EXPECT_FLOAT_EQ(ui.Scale(), c.scale);
        EXPECT_NEAR(ui.PanelSize().x, c.panelWidth, 0.01f);
        EXPECT_NEAR(ui.PanelSize().y, c.panelHeight, 0.01f);
        // Layout boxes are in panel units, not window pixels. In the 540 wide window the half box
        // is 540 units wide, because the panel is 1080.
        const Rect box = document.Root()->Query("half")->LayoutRect();
        EXPECT_NEAR(box.width, c.panelWidth / 2, 0.01f);
        EXPECT_NEAR(box.height, c.panelHeight / 4, 0.01f);
    }
}

TEST_F(UiFixture, TheTopmostDocumentUnderThePointerTakesItAndEmptyRootsLetItThrough) {
    // At this size the scale is 0.5 and the panel 1080 x 1920. Pointer positions are in panel
    // units, which is why a press at 900, 1500 further down still lies inside the panel.
    ui.SetWindowSize(540, 960);
    const char* css = "#box { position: absolute; left: 0; top: 0; width: 500px; height: 500px; }";
    auto& below = AddDocument(Page(R"(<Layout><StyleSheet src="x"/><Element name="box"/></Layout>)", css), 0);
    auto& above = AddDocument(Page(R"(<Layout><StyleSheet src="x"/><Element name="box"/></Layout>)", css), 5);
    world.StepFrames(1);

    std::vector<std::string> got;
    below.Root()->Query("box")->On(PointerEventType::Down, EventPhase::BubbleUp,
                                   [&](PointerEvent&) { got.push_back("below"); });
    above.Root()->Query("box")->On(PointerEventType::Down, EventPhase::BubbleUp,
                                   [&](PointerEvent&) { got.push_back("above"); });

    ui.PointerDown({100, 100});
    ui.PointerUp({100, 100});
    // No frame runs between hiding the box and the next press, so picking has to notice the
    // display change at once.
    above.Root()->Query("box")->SetDisplay(DisplayMode::None);
    ui.PointerDown({100, 100});
    ui.PointerUp({100, 100});
    ui.PointerDown({900, 1500}); // over nothing but the roots, which let the pointer through
    ui.PointerUp({900, 1500});
    // Three presses but two entries: the last one hit no box.
    EXPECT_EQ(got, (std::vector<std::string>{"above", "below"}));

    above.Owner().SetActive(false); // a page whose object is off is neither drawn nor picked
    // The box is shown again, so only the inactive object can keep it from taking the press.
    above.Root()->Query("box")->SetDisplay(DisplayMode::Flex);
    world.StepFrames(1);
    ui.PointerDown({100, 100});
    EXPECT_EQ(got.back(), "below");
}

TEST_F(UiFixture, TransitionsRunOnTheUnscaledClockAndTheDestroyedPageReadsDetached) {
    ui.SetWindowSize(540, 960);
    auto& document = AddDocument(
        Page(R"(<Layout><StyleSheet src="x"/><Element name="fade"/></Layout>)",
             "#fade { transition-property: opacity; transition-duration: 0.5s; } #fade.gone { opacity: 0; }"),
        0);
    world.StepFrames(1);
    auto fade = document.Root()->Query("fade");
    ASSERT_TRUE(fade->IsAttached());

    Time::SetScale(0.0f); // the game is paused; menus still animate
    fade->AddClass("gone");
    world.StepSeconds(0.25);
    // About half of the 0.5s has passed, so opacity should be near 0.5. The limits are wide
    // because the time is made up of whole frames.
    EXPECT_GT(fade->Resolved().opacity, 0.2f);
    EXPECT_LT(fade->Resolved().opacity, 0.8f);
    // Together 0.55s, just past the end of the transition.
    world.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(fade->Resolved().opacity, 0.0f);
    // The time scale is shared by the whole process, so it has to go back to normal for the tests
    // that follow.
    Time::SetScale(1.0f);

    // From here on document must not be used; only fade is read, after a frame has passed.
    world->Destroy(document.Owner());
    world.StepFrames(1);
    EXPECT_FALSE(fade->IsAttached());
}

// Cards and previews show pictures the game holds (bought parts, loaded decorations), not addresses.
TEST_F(UiFixture, ABackgroundTextureSetInCodeReplacesTheStylesImage) {
    auto root = Element::Create("root");
    auto card = Element::Create("card");
    card->Style().width = Length::Px(100.0f);
    card->Style().height = Length::Px(100.0f);
    // Names a picture that does not exist, so an attempt to load it would leave a trace in the
    // log.
    card->Style().backgroundImage = "Textures/never-there-for-ui-tests.png";
    root->Add(card);
    // Layout reads computed styles and painting needs boxes, so the order is cascade, solve,
    // paint.
    StyleCascade::Resolve(*root);
    FlexLayout::Solve(*root);
    const auto picture =
        std::make_shared<render::Texture>(1, 1, std::vector<std::uint8_t>{255, 255, 255, 255});

    struct Case {
        std::shared_ptr<const render::Texture> set;
        const render::Texture* drawn;
    };
    // The order matters, as both cases use the same card. Setting null after a picture must remove
    // it and draw nothing, without going back to the image of the style.
    const Case cases[] = {{picture, picture.get()}, {nullptr, nullptr}};
    for (const Case& c : cases) {
        card->SetBackgroundTexture(c.set);
        render::OverlayBatch batch;
        DrawList list;
        // Ties the list to a fresh batch, so that commands from the previous case cannot be
        // counted again.
        list.Begin(batch);
        PaintTree(*root, list, 1.0f);
        std::vector<const render::Texture*> textures;
        for (const auto& command : batch.commands)
            if (command.texture) textures.push_back(command.texture.get());
        EXPECT_EQ(textures, c.drawn ? std::vector<const render::Texture*>{c.drawn}
                                    : std::vector<const render::Texture*>{});
    }
    EXPECT_EQ(world.Logs().Count(LogLevel::Error), 0u) << "the style's image was never asked for";
}

// Content that names what is not there: a page that is missing, one that is not readable XML, a
// picture and a background image that are missing. Each costs one warning saying why; the pages
// stay up, empty where the content is missing, and nothing is drawn in its place.
TEST_F(UiFixture, MissingPagesAndPicturesWarnAndDrawNothing) {
    assettest::ContentFolder content(world.DataFolder() / "content");
    serialize::SceneLoader loader(world.GetWorld(), serialize::ContentFiles(world.DataFolder() / "content"));
    InstallContentAssets(loader);
    // Runs even when a failed ASSERT leaves the test early. Declared after loader and content, it
    // is destroyed before them, so the installed assets do not outlast the loader they use.
    struct Uninstall {
        ~Uninstall() { UninstallContentAssets(); }
    } uninstall;
    // Gone.xml and the two pictures are left out on purpose, which is what gives "No asset at
    // address". Broken.xml is listed and written, so it fails later, when it is parsed.
    content.Catalog(R"({"address": "UI/Broken.xml", "type": "layout"},
                       {"address": "UI/Page.xml", "type": "layout"},
                       {"address": "UI/Page.css", "type": "stylesheet"})");
    content.Write("assets/UI/Broken.xml", "<Layout>\n<Element>\n</Layout>");
    content.Write("assets/UI/Page.xml", R"(<Layout><StyleSheet src="UI/Page.css"/>
        <Element name="card" class="card"/><Image name="icon" src="UI/NoIcon.png" class="card"/></Layout>)");
    content.Write("assets/UI/Page.css", R"(.card { width: 100px; height: 100px; }
        #card { background-image: url("UI/NoBackground.png"); })");
    ASSERT_TRUE(loader.LoadSceneText(R"({"objects": [
        {"name": "Missing", "components": [{"$type": "Engine.UI.Document", "source": "UI/Gone.xml"}]},
        {"name": "Broken", "components": [{"$type": "Engine.UI.Document", "source": "UI/Broken.xml"}]},
        {"name": "Page", "components": [{"$type": "Engine.UI.Document", "source": "UI/Page.xml"}]}]})",
                                     "s.json", "Game", 1))
        << loader.LastError();
    world.StepFrames(3); // the picture's load completes in the frame loop

    render::OverlayBatch batch;
    ui.SetWindowSize(1080, 1920);
    ui.Paint(batch, 1080, 1920);
    // The .card boxes have a size but no background colour, so the two missing pictures were the
    // only things that could have been painted.
    EXPECT_TRUE(batch.Empty());
    for (const char* name : {"Missing", "Broken"})
        EXPECT_TRUE(world->ActiveScene().FindRoot(name)->Get<UiDocument>()->Root()->Children().empty())
            << name;
    auto& page = *world->ActiveScene().FindRoot("Page")->Get<UiDocument>()->Root();
    ASSERT_TRUE(page.Query("card"));
    EXPECT_FLOAT_EQ(page.Query("icon")->LayoutRect().width, 100.0f) << "the page is laid out as written";

    const auto& logs = world.Logs();
    for (const char* line :
         {"UI document 'UI/Gone.xml' could not be loaded: No asset at address \"UI/Gone.xml\"",
          "UI document 'UI/Broken.xml' could not be loaded: Could not load asset "
          "\"UI/Broken.xml\": UI/Broken.xml:3: Start-end tags mismatch",
          "UI background image 'UI/NoBackground.png' could not be loaded: No asset at address "
          "\"UI/NoBackground.png\"",
          "UI image 'icon': texture 'UI/NoIcon.png' did not load: No asset at address "
          "\"UI/NoIcon.png\""})
        EXPECT_TRUE(logs.Contains(LogLevel::Warning, line)) << line;
    // An exact count: the three frames and the paint above must not repeat a warning for the same
    // missing content.
    EXPECT_EQ(logs.Count(LogLevel::Warning), 4u);
}

// Without a window nothing would show the overlay, so the renderer gets none unless asked.
TEST_F(UiFixture, HeadlessFramesPaintNoOverlayUnlessAsked) {
    render::RenderSystem renderer;
    // A second system on the same world, this one given a renderer; the fixture's own ui has none.
    UiSystem painted(world.GetWorld(), &renderer);
    painted.SetWindowSize(540, 960);
    // The box has a colour so that there is something to paint. Without it the overlay would be
    // empty in both cases and the check would prove nothing.
    AddDocument(Page("<Layout><StyleSheet src=\"page.css\"/><Element class=\"box\"/></Layout>",
                     ".box { width: 100px; height: 100px; background-color: red; }"),
                0);
    for (const bool asked : {false, true}) {
        // The same system is switched from off to on, so the setting must take effect with the
        // next frame that is built.
        painted.SetPaintsHeadless(asked);
        const auto& frame = renderer.BuildFrame(world.GetWorld());
        EXPECT_EQ(frame.overlay.Empty(), !asked) << asked;
    }
}
