// The controls tab on the committed settings page and the game's own keys: its list, the row
// texts, rebinding through its buttons, the reset, and the map "Player" left on however the tab
// ends.
#include "tests/game/ui/SettingsTabsFixture.h"

#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/controls/ScrollView.h"
#include "game/ui/settings/ControlsTabController.h"
#include "game/ui/settings/GeneralTabController.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using engine::LogLevel;
using engine::input::Binding;
using engine::input::DeviceChangeKind;
using engine::input::DeviceKind;
using engine::ui::Button;
using engine::ui::Label;
using settings_tabs_test::DataFolder;
using settings_tabs_test::Session;
using UI::Global::Controllers::SettingsControllers::ControlsTabController;
using UI::Global::Controllers::SettingsControllers::GeneralTabController;
using Rows = std::vector<std::pair<std::string, std::string>>;

constexpr const char* kRefused = "Эта клавиша запрещена!";
constexpr const char* kInUse = "Эта клавиша уже используется!";

// The game's keyboard bindings as the list shows them in English, in the map's order.
const Rows kDefaultRows = {{"Jump left", "Left Arrow"},    {"Jump left (2nd key)", "A"},
                           {"Jump right", "Right Arrow"},  {"Jump right (2nd key)", "D"},
                           {"Switch the light", "G"},      {"Back to the start", "T"},
                           {"Clean the headlamp", "Space"}};

// Each row's name and key, in list order.
Rows ListedRows(Session& game) {
    Rows rows;
    for (const auto& row : game.page->QueryAll("input-action-item")) {
        const auto names = row->QueryAll("input-action-name");
        const auto keys = row->QueryAll("input-action-binding");
        EXPECT_EQ(names.size(), 1u);
        EXPECT_EQ(keys.size(), 1u);
        if (names.size() != 1 || keys.size() != 1) continue;
        rows.emplace_back(std::static_pointer_cast<Label>(names[0])->Text(),
                          std::static_pointer_cast<Button>(keys[0])->Text());
    }
    return rows;
}

// The binding button of the row at index.
std::shared_ptr<Button> KeyButton(Session& game, std::size_t row) {
    const auto rows = game.page->QueryAll("input-action-item");
    if (row >= rows.size()) return nullptr;
    return std::static_pointer_cast<Button>(rows[row]->QueryAll("input-action-binding").at(0));
}

// The player clicks the key of a row.
void ClickKey(Session& game, std::size_t row) {
    auto button = KeyButton(game, row);
    ASSERT_NE(button, nullptr);
    game.Driver().Click(*button);
}

bool Warned(Session& game, const char* text) {
    return game.world.Logs().Contains(LogLevel::Warning, text);
}

TEST(SettingsControlsTabTest, ListsOneRowPerKeyboardBindingWithItsTexts) {
    DataFolder data;
    Session game(data.Path());
    game.Open<ControlsTabController>("controlsContent");
    // Pointer-only actions and the pause key have no row.
    EXPECT_EQ(ListedRows(game), kDefaultRows);
    EXPECT_EQ(game.Find<Label>("keyAssignmentLabel")->Text(), "Click a key to change it");
    EXPECT_EQ(game.Find<Button>("resetButton")->Text(), "Reset keys");
    EXPECT_TRUE(game.PlayerMap().Enabled());
    EXPECT_EQ(game.Errors(), std::vector<std::string>{});
}

TEST(SettingsControlsTabTest, ARowTextFallsBackToTheActionsTextThenToItsName) {
    DataFolder data;
    Session game(data.Path());
    auto& tab = game.Open<ControlsTabController>("controlsContent");
    auto binding = [](const char* path) {
        Binding made;
        made.path = path;
        return made;
    };
    struct Case {
        const char* action;
        const char* path;
        const char* shown;
    };
    const std::vector<Case> cases = {
        {"LeftPress", "<Keyboard>/a", "Jump left (2nd key)"},
        {"LeftPress", "<Keyboard>/w", "Jump left"},
        {"ScreenPress", "<Mouse>/leftButton", "ScreenPress"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tab.GetLocalizedActionName(c.action, binding(c.path)), c.shown)
            << c.action << " " << c.path;
    tab.LocalizationManager = nullptr;
    EXPECT_EQ(tab.GetLocalizedActionName("LeftPress", binding("<Keyboard>/a")), "LeftPress");

    const std::vector<std::pair<const char*, const char*>> paths = {
        {"<Keyboard>/leftArrow", "leftArrow"},
        {"<Mouse>/leftButton", "leftButton"},
        {"<Keyboard>", "Keyboard"},
        {"space", "space"},
    };
    for (const auto& [path, name] : paths)
        EXPECT_EQ(ControlsTabController::GetButtonNameFromPath(path), name) << path;
}

TEST(SettingsControlsTabTest, RebindingTakesAFreeKeyRefusesOthersAndHoldsUntilTheReset) {
    DataFolder data;
    {
        Session game(data.Path());
        game.Open<ControlsTabController>("controlsContent");
        ClickKey(game, 0);
        EXPECT_EQ(KeyButton(game, 0)->Text(), "Press a key...");
        EXPECT_FALSE(game.PlayerMap().Enabled());
        game.Tap("j");
        EXPECT_EQ(KeyButton(game, 0)->Text(), "J");
        EXPECT_TRUE(game.PlayerMap().Enabled());

        // The right jump's key is taken, Tab is the system's: the second left key stays A.
        for (const auto& [key, warning] : {std::pair{"d", kInUse}, std::pair{"tab", kRefused}}) {
            game.world.Logs().Clear();
            ClickKey(game, 1);
            game.Tap(key);
            EXPECT_EQ(KeyButton(game, 1)->Text(), "A") << key;
            EXPECT_TRUE(Warned(game, warning)) << key;
            EXPECT_FALSE(game.Settings().IsRebindingInProgress());
        }
        EXPECT_EQ(game.Settings().GetKeyboardBinding().size(), 1u);
    }
    Rows rebound = kDefaultRows;
    rebound[0].second = "J";
    {
        Session game(data.Path());
        game.Open<ControlsTabController>("controlsContent");
        EXPECT_EQ(ListedRows(game), rebound);
        ASSERT_TRUE(game.Driver().Click("resetButton"));
        EXPECT_EQ(ListedRows(game), kDefaultRows);
        EXPECT_EQ(game.Settings().GetKeyboardBinding(), game.Settings().GetDefaultKeyboardBinding());
        EXPECT_EQ(game.Errors(), std::vector<std::string>{});
    }
    Session game(data.Path());
    game.Open<ControlsTabController>("controlsContent");
    EXPECT_EQ(ListedRows(game), kDefaultRows);
}

TEST(SettingsControlsTabTest, LeavingTheTabDuringARebindingCancelsItAndTheNextKeyRebindsNothing) {
    DataFolder data;
    Session game(data.Path());
    game.Open<ControlsTabController>("controlsContent");
    ClickKey(game, 0);
    ASSERT_TRUE(game.Settings().IsRebindingInProgress());

    game.Open<GeneralTabController>("generalContent");
    EXPECT_FALSE(game.Settings().IsRebindingInProgress());
    EXPECT_TRUE(game.PlayerMap().Enabled());
    game.Tap("k");
    EXPECT_TRUE(game.Settings().GetKeyboardBinding().empty());
    EXPECT_EQ(game.PlayerMap().FindAction("LeftPress")->DisplayText(0), "Left Arrow");
}

// A list that takes its emptying but refuses its first row.
class RefusingList : public engine::ui::ScrollView {
public:
    static std::shared_ptr<RefusingList> Create(std::string name) {
        return std::shared_ptr<RefusingList>(new RefusingList(std::move(name)));
    }
    Element& ChildContainer() override {
        if (++_uses > 1) throw std::runtime_error("the list refused a row");
        return ScrollView::ChildContainer();
    }

private:
    explicit RefusingList(std::string name) : ScrollView(std::move(name)) {}
    int _uses = 0;
};

TEST(SettingsControlsTabTest, AFailureWhileTheListIsBuiltLeavesTheMapOn) {
    DataFolder data;
    Session game(data.Path());
    auto list = game.Find<engine::ui::ScrollView>("scrollViewActionList");
    auto* pane = list->Parent();
    pane->Insert(1, RefusingList::Create("scrollViewActionList"));
    pane->Remove(*list);
    game.Open<ControlsTabController>("controlsContent");
    EXPECT_EQ(game.Errors(), std::vector<std::string>{"Error - the list refused a row"});
    EXPECT_TRUE(game.PlayerMap().Enabled());
}

TEST(SettingsControlsTabTest, AReconfiguredKeyboardRebuildsTheList) {
    DataFolder data;
    Session game(data.Path());
    game.Open<ControlsTabController>("controlsContent");
    // A key changed behind the list's back shows once the keyboard says its layout changed.
    game.PlayerMap().FindAction("TeleportToSpawnPoint")->SetOverride(0, "<Keyboard>/y");
    game.inject.ChangeDevice(DeviceKind::Keyboard, DeviceChangeKind::Arrived);
    game.world.StepFrames(1);
    EXPECT_EQ(ListedRows(game), kDefaultRows);
    game.inject.ChangeDevice(DeviceKind::Keyboard, DeviceChangeKind::Reconfigured);
    game.world.StepFrames(1);
    Rows changed = kDefaultRows;
    changed[5].second = "Y";
    EXPECT_EQ(ListedRows(game), changed);
    EXPECT_EQ(game.Errors(), std::vector<std::string>{"OnDeviceChange"});
}

} // namespace
