#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/Button.h"

#include "engine/testing/UiDriver.h"
#include "engine/ui/StyleSheet.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace engine::ui;
using engine::testing::UiDriver;

void Place(Element& e, float x, float y, float w, float h) {
    e.Style().position = PositionMode::Absolute;
    e.Style().left = Length::Px(x);
    e.Style().top = Length::Px(y);
    e.Style().width = Length::Px(w);
    e.Style().height = Length::Px(h);
}

// root (panel root) ─ page (50,50 900x900) ─ dropdown (100,100 300x50 inside the page)
//                                          └ button right under the dropdown, where its list opens
class UiDropdown : public ::testing::Test {
protected:
    void SetUp() override {
        root = Element::Create("root");
        root->SetPanelRoot(true);
        page = Element::Create("page");
        Place(*page, 50, 50, 900, 900);
        root->Add(page);
        dropdown = Dropdown::Create("quality");
        Place(*dropdown, 50, 50, 300, 50);
        dropdown->SetChoices({"Low", "Medium", "High"});
        dropdown->SetIndexWithoutNotify(0);
        page->Add(dropdown);
        under = Button::Create("under");
        Place(*under, 50, 100, 300, 300);
        page->Add(under);
        under->Clicked().Add([this] { ++underClicks; });
        dropdown->ValueChanged().Add([this](const ValueChange<std::string>& c) {
            changes.push_back(c.previous + ">" + c.value + "@" + std::to_string(dropdown->Index()));
        });
    }

    std::vector<std::shared_ptr<Element>> Choices() const { return root->QueryAll(Dropdown::ChoiceClass); }

    std::shared_ptr<Element> root, page;
    std::shared_ptr<Dropdown> dropdown;
    std::shared_ptr<Button> under;
    int underClicks = 0;
    std::vector<std::string> changes;
};

TEST_F(UiDropdown, AClickOpensTheListOverThePageAndAChoiceClosesIt) {
    UiDriver ui(root, 1000, 1000);
    EXPECT_EQ(dropdown->ValueLabel()->Text(), "Low");

    ui.Click("quality");
    ASSERT_TRUE(dropdown->IsOpen());
    ASSERT_NE(dropdown->Popup(), nullptr);
    EXPECT_EQ(dropdown->Popup()->Parent(), root.get()) << "on the panel root, above the page";
    ui.Refresh();
    const auto choices = Choices();
    ASSERT_EQ(choices.size(), 3u);
    const Rect first = choices[0]->LayoutRect();
    EXPECT_FLOAT_EQ(first.x, 100.0f);
    EXPECT_FLOAT_EQ(first.y, 150.0f) << "the list opens right under the dropdown";
    EXPECT_FLOAT_EQ(first.width, 300.0f);
    EXPECT_TRUE(choices[0]->HasClass(Dropdown::ChosenClass));

    ui.Click(*choices[2]);
    EXPECT_FALSE(dropdown->IsOpen());
    EXPECT_TRUE(root->QueryAll(Dropdown::PopupClass).empty());
    EXPECT_EQ(dropdown->Value(), "High");
    EXPECT_EQ(dropdown->ValueLabel()->Text(), "High");
    EXPECT_EQ(changes, (std::vector<std::string>{"Low>High@2"}));
    EXPECT_EQ(underClicks, 0) << "the list lay above the button";
}

// The list hangs on the panel root, outside the page whose sheets style it; it takes them along,
// so a page host that clears the root's sheets (as it does between pages) leaves its looks alone.
TEST_F(UiDropdown, TheOpenListKeepsThePagesLooksWhenTheRootsSheetsAreCleared) {
    std::shared_ptr<const StyleSheet> pageSheet = StyleSheet::Parse(
        ".dropdown-choice { height: 60px; } .dropdown-choice-chosen { opacity: 0.5; }", "page.css");
    page->AddStyleSheet(pageSheet);
    dropdown->AddStyleSheet(pageSheet); // the same sheet twice on the way applies once
    root->AddStyleSheet(StyleSheet::Parse(".dropdown-choice { height: 10px; }", "root.css"));
    UiDriver ui(root, 1000, 1000);
    ui.Click("quality");
    ASSERT_TRUE(dropdown->IsOpen());
    EXPECT_EQ(dropdown->Popup()->StyleSheets(), (std::vector<std::shared_ptr<const StyleSheet>>{pageSheet}));

    root->ClearStyleSheets();
    ui.Refresh();
    const auto choices = Choices();
    ASSERT_EQ(choices.size(), 3u);
    EXPECT_FLOAT_EQ(choices[1]->LayoutRect().height, 60.0f);
    EXPECT_FLOAT_EQ(choices[1]->LayoutRect().y, 210.0f);
    EXPECT_FLOAT_EQ(choices[0]->Resolved().opacity, 0.5f);
}

TEST_F(UiDropdown, AClickOutsideTheListClosesItWithoutChoosing) {
    UiDriver ui(root, 1000, 1000);
    ui.Click("quality");
    ASSERT_TRUE(dropdown->IsOpen());
    ui.Down(900, 900);
    ui.Up(900, 900);
    EXPECT_FALSE(dropdown->IsOpen());

    ui.Click("quality");
    ui.Click("quality"); // the dropdown's own box lies under the layer too
    EXPECT_FALSE(dropdown->IsOpen());
    EXPECT_EQ(dropdown->Index(), 0);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(underClicks, 0);

    ui.Click("under");
    EXPECT_EQ(underClicks, 1) << "closed means gone: the page takes clicks again";
    dropdown->SetEnabled(false);
    ui.Click("quality");
    EXPECT_FALSE(dropdown->IsOpen());
}

TEST_F(UiDropdown, ChoicesIndexAndValueStayConsistent) {
    dropdown->SetIndexWithoutNotify(2);
    dropdown->SetChoices({"Low", "Medium", "High", "Ultra"});
    EXPECT_EQ(dropdown->Value(), "High") << "the index survives while it is still a choice";
    dropdown->SetChoices({"Off", "On"});
    EXPECT_EQ(dropdown->Index(), -1);
    EXPECT_EQ(dropdown->Value(), "");
    EXPECT_EQ(dropdown->ValueLabel()->Text(), "");
    EXPECT_FALSE(dropdown->SetValue("High"));
    dropdown->SetIndex(5);
    EXPECT_EQ(dropdown->Index(), -1) << "out of range means none";
    dropdown->SetIndex(1);
    dropdown->SetIndex(-1);
    EXPECT_EQ(changes, (std::vector<std::string>{">On@1", "On>@-1"}))
        << "replacing the choices notifies nothing";
}

TEST_F(UiDropdown, APageClearedWhileTheListIsOpenTakesTheListWithTheDropdown) {
    UiDriver ui(root, 1000, 1000);
    ui.Click("quality");
    ASSERT_TRUE(dropdown->IsOpen());
    std::weak_ptr<Element> weakDropdown = dropdown;
    dropdown.reset();
    page->Clear();
    EXPECT_TRUE(weakDropdown.expired());
    EXPECT_EQ(root->Children().size(), 1u) << "only the page is left on the panel";
}

TEST_F(UiDropdown, AListLeftOpenByAClearedPageGoesAtTheNextClick) {
    UiDriver ui(root, 1000, 1000);
    ui.Click("quality");
    ASSERT_TRUE(dropdown->IsOpen());
    page->Clear(); // a menu still holds the dropdown
    ASSERT_EQ(root->QueryAll(Dropdown::PopupClass).size(), 1u);
    ui.Down(900, 900);
    ui.Up(900, 900);
    EXPECT_TRUE(root->QueryAll(Dropdown::PopupClass).empty());
    EXPECT_FALSE(dropdown->IsOpen());
}

} // namespace
