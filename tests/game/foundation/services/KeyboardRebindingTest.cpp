/*
 * Checks how KeyboardRebinding captures a new key for a binding, against a real input system, save
 * store and controls row. A Session is one run of the game, and a DataFolder holds its files, so
 * two sessions in turn on one folder act as a restart. Most tests start a capture with Rebind,
 * which takes the action map and the row out of use, and end it with Tap, which also steps the
 * frames the capture needs. They then compare the places that must agree: the button's text, the
 * map, the live table and the settings file.
 */
#include "game/foundation/services/KeyboardRebinding.h"

#include "engine/assets/Assets.h"
#include "engine/assets/ContentAssets.h"
#include "engine/assets/Resources.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Application.h"
#include "engine/serialize/SceneLoader.h"
#include "engine/testing/InputInjection.h"
#include "engine/testing/TestWorld.h"
#include "engine/toolkit/ManagerRegistry.h"
#include "engine/ui/Element.h"
#include "engine/ui/controls/Button.h"
#include "game/foundation/media/LocalizationManager.h"
#include "game/foundation/persistence/DataStorage.h"
#include "game/foundation/persistence/EncryptionUtility.h"
#include "game/foundation/persistence/GameSaveManager.h"
#include "game/foundation/services/InputManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::LogLevel;
using engine::input::Action;
using engine::testing::InputInjector;
using Managers::GameSaveManager;
using Managers::InputManager;
using Managers::KeyboardBindingTable;
using Managers::KeyboardRebinding;
using Managers::SaveFileType;
using Lines = std::vector<std::string>;

// The tests look for these texts as whole log entries, so they must match the logged warnings
// exactly. The case tables store these very pointers, and one test compares them by address.
constexpr const char* kRefused = "Эта клавиша запрещена!";
constexpr const char* kInUse = "Эта клавиша уже используется!";

std::shared_ptr<engine::ui::Button> MakeButton() {
    return engine::ui::Button::Create("binding");
}

// A data folder that outlives the sessions of one test, so that a second session is a restart.
class DataFolder {
public:
    DataFolder() {
        // mkdtemp replaces the six X characters in place, so it needs a writable buffer and not a
        // literal.
        std::string pattern = (std::filesystem::temp_directory_path() / "rebinding-XXXXXX").string();
        _path = ::mkdtemp(pattern.data());
    }
    // The tests declare the folder before the session, so the session is destroyed first and the
    // files are removed after it.
    ~DataFolder() { std::filesystem::remove_all(_path); }
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

// One run of the game as far as its keys go: the input service from its template, the save store,
// the texts, a controls row with its button, and the rebinding on a live table held as the
// settings hold it.
class Session {
public:
    explicit Session(const std::filesystem::path& data) {
        // These settings are static and shared by the whole process. They come before
        // CreateManagers so that the managers start with this session's folder, salt and content.
        engine::platform::Application::SetDataFolderOverride(data);
        Managers::EncryptionUtility::SetSalt("abcdefghijklmnop01234567");
        Managers::DataStorage::ForgetUnreadable();
        engine::Assets::SetContentRoot(std::filesystem::path(CAVE_PAWS_SOURCE_DIR) / "content");
        engine::InstallContentAssets(_loader);
        _registry.CreateManagers(
            {{"Managers.InputManager"},
             {"Managers.LocalizationManager", engine::toolkit::ManagerSource::BareObject},
             {"Managers.GameSaveManager", engine::toolkit::ManagerSource::BareObject}});
        // The defaults are taken before any stored key is put on the map. Only paths under
        // <Keyboard> are kept, so mouse and touch bindings never enter the table. The rebinding
        // member was handed this table earlier, while it was still empty.
        for (const auto& action : PlayerMap().Actions())
            for (const auto& binding : action->Bindings())
                if (binding.path.starts_with("<Keyboard>")) defaults[binding.id] = binding.path;
        _tokens = {InputManager::OnEscAction.Add([this] { journal.push_back("esc"); }),
                   InputManager::OnSidePressAction.Add(
                       [this](int side) { journal.push_back("side " + std::to_string(side)); })};
        world.StepFrames(1);
    }
    // The handlers capture this and the notifications are static, so they must be removed before
    // the session ends. Otherwise a later session's Esc would call into a destroyed one.
    ~Session() {
        InputManager::OnEscAction.Remove(_tokens[0]);
        InputManager::OnSidePressAction.Remove(_tokens[1]);
        engine::UninstallContentAssets();
        engine::platform::Application::SetDataFolderOverride(std::nullopt);
    }

    InputManager& Input() { return *engine::toolkit::Managers::Find<InputManager>(); }
    GameSaveManager& Saves() { return *engine::toolkit::Managers::Find<GameSaveManager>(); }
    engine::input::ActionMap& PlayerMap() { return *Input().PlayerInput()->Asset()->FindMap("Player"); }
    Action& ActionNamed(const char* name) { return *PlayerMap().FindAction(name); }
    // The binding's id is what ties the places together: it is the key of the live table and of
    // the defaults and, as text, of the settings file.
    const engine::input::Binding& BindingOf(const char* action, int index) {
        return ActionNamed(action).BindingAt(index);
    }
    // The key a binding shows in the controls list.
    std::string KeyOf(const char* action, int index) {
        return ActionNamed(action).DisplayText(index, engine::input::BindingText::WithoutInteractions);
    }
    // The player clicks a binding's button.
    void Rebind(const char* action, int index) { Rebind(action, index, row, button); }
    void Rebind(const char* action, int index, const std::shared_ptr<engine::ui::Element>& onRow,
                const std::shared_ptr<engine::ui::Button>& onButton) {
        rebinding.UpdateBindingAction(onRow, onButton, ActionNamed(action), BindingOf(action, index));
    }
    // A key pressed and let go, with the frames the rebinding waits for a better match.
    void Tap(const char* key) {
        inject.TapKey(key);
        world.StepFrames(3);
    }
    // What the settings do at start: the stored keys of the default bindings become the live
    // table and are put on the map.
    void ApplyStoredBindings() {
        // Only ids found in defaults are looked up, so other entries in the settings file are
        // ignored. An id without a stored key is left out and not filled with its default; with a
        // new folder the table is therefore empty.
        KeyboardBindingTable stored;
        for (const auto& [id, path] : defaults)
            if (Saves().HasKey(SaveFileType::System, id.ToString()))
                stored[id] = Saves().GetData<std::string>(SaveFileType::System, id.ToString());
        live = stored;
        rebinding.LoadKeyboardBinding(stored);
    }
    // True when the binding's key is in the settings file.
    bool Saved(const engine::input::Binding& binding) {
        // This tells only that an entry exists, not which key it holds. Tests that care about the
        // value read it with GetData.
        return Saves().HasKey(SaveFileType::System, binding.id.ToString());
    }
    // True when nothing of a rebinding is left: the flag, the row and the map are back.
    bool Idle() {
        // The three are checked together because each ending of a capture has to undo all of them.
        // The button's text is not covered and needs its own check.
        return !rebinding.IsRebindingInProgress() && row->IsEnabledSelf() && PlayerMap().Enabled();
    }

    // Declaration order is construction order, which is why the public members are split around
    // the private ones: world, input and inject come first, then the loader and registry, and last
    // the tables and the rebinding that uses them.
    engine::testing::TestWorld world;
    engine::input::InputSystem input{world.GetWorld()};
    InputInjector inject{input};

private:
    engine::serialize::SceneLoader _loader{world.GetWorld(),
                                           engine::serialize::ContentFiles(engine::Assets::ContentRoot())};
    engine::toolkit::ManagerRegistry _registry{
        world.GetWorld(),
        [this](const std::string& name, engine::SceneObject* parent) -> engine::SceneObject* {
            const auto text = engine::Resources::LoadText(name);
            return text ? _loader.InstantiateTemplateText(*text, "resources/" + name + ".json", parent)
                        : nullptr;
        }};
    std::vector<engine::HandlerToken> _tokens;

public:
    // Both tables must be declared before rebinding, which is given one directly and reaches the
    // other through a callback. In reverse order of destruction, they outlive it.
    KeyboardBindingTable live;
    KeyboardBindingTable defaults;
    // The callback returns a reference, so what the rebinding writes lands in the same table that
    // the tests read.
    KeyboardRebinding rebinding{[this]() -> KeyboardBindingTable& { return live; }, defaults};
    std::shared_ptr<engine::ui::Element> row = engine::ui::Element::Create("row");
    std::shared_ptr<engine::ui::Button> button = MakeButton();
    Lines journal;
};

TEST(KeyboardRebinding, WhileWaitingTheRowIsOffThenTheNewKeyIsShownSavedAndInForce) {
    DataFolder data;
    Session game(data.Path());
    // The prompt is fetched through the same key the rebinding uses, so the test does not depend
    // on the wording.
    const std::string prompt =
        engine::toolkit::Managers::Find<Managers::LocalizationManager>()->GetLocalizedValue(
            KeyboardRebinding::PromptKey);

    game.Rebind("LeftPress", 0);
    EXPECT_TRUE(game.rebinding.IsRebindingInProgress());
    EXPECT_FALSE(game.row->IsEnabledSelf());
    EXPECT_FALSE(game.PlayerMap().Enabled());
    EXPECT_EQ(game.button->Text(), prompt);

    game.Tap("j");
    EXPECT_TRUE(game.Idle());
    EXPECT_EQ(game.button->Text(), "J");
    EXPECT_EQ(game.Input().GetKeyById("LeftPress"), "J");
    // The table and the file hold the control path, <Keyboard>/j, while the button and GetKeyById
    // show the display text, J.
    const auto& binding = game.BindingOf("LeftPress", 0);
    EXPECT_EQ(game.live.at(binding.id), "<Keyboard>/j");
    EXPECT_EQ(game.Saves().GetData<std::string>(SaveFileType::System, binding.id.ToString()), "<Keyboard>/j");

    // Three taps must give two lines: J moves left through the changed first binding, the left
    // arrow no longer does anything, and A still works through the second binding.
    game.journal.clear();
    game.Tap("j");
    game.Tap("leftArrow");
    game.Tap("a");
    EXPECT_EQ(game.journal, (Lines{"side -1", "side -1"})) << "j and the untouched second binding move left";
}

TEST(KeyboardRebinding, ForbiddenKeysKeysInUseAndEscKeepTheOldKey) {
    // Another binding's key, as a settings file may hold it, put on the map before the rebinding.
    struct Stored {
        // A null action means that nothing is put on the map beforehand.
        const char* action = nullptr;
        int index = 0;
        const char* path = nullptr;
    };
    struct Case {
        const char* name;
        const char* key;
        const char* warning; // nullptr: none
        // Accepted means that the key is written to both the live table and the settings file. Esc
        // and the refusals write to neither.
        bool accepted;
        const char* shown;
        Stored stored = {};
    };
    // A binding's own key does not count as in use: pressing the left arrow is accepted and saved,
    // although the shown text stays the same. A key of the same action's other binding does count.
    const std::vector<Case> cases = {
        {"a free key", "j", nullptr, true, "J"},
        {"the key the binding already has", "leftArrow", nullptr, true, "Left Arrow"},
        {"Esc gives up", "escape", nullptr, false, "Left Arrow"},
        {"Enter is forbidden", "enter", kRefused, false, "Left Arrow"},
        {"Tab is forbidden", "tab", kRefused, false, "Left Arrow"},
        {"a key of another action", "d", kInUse, false, "Left Arrow"},
        {"a key of the same action's other binding", "a", kInUse, false, "Left Arrow"},
        {"a key held in another letter case",
         "x",
         kInUse,
         false,
         "Left Arrow",
         {"RightPress", 1, "<Keyboard>/X"}},
    };
    for (const Case& c : cases) {
        // Each case gets its own folder and session, so a key saved by one case cannot count as
        // stored or in use in the next.
        DataFolder data;
        Session game(data.Path());
        // For the last case the second binding of RightPress is set to <Keyboard>/X. The captured
        // X key is spelled with a small x, and must still be found in use.
        if (c.stored.action)
            game.rebinding.LoadKeyboardBinding(
                {{game.BindingOf(c.stored.action, c.stored.index).id, c.stored.path}});
        game.Rebind("LeftPress", 0);
        game.Tap(c.key);

        const auto& binding = game.BindingOf("LeftPress", 0);
        EXPECT_TRUE(game.Idle()) << c.name;
        EXPECT_EQ(game.button->Text(), c.shown) << c.name;
        EXPECT_EQ(game.KeyOf("LeftPress", 0), c.shown) << c.name;
        EXPECT_EQ(game.Saved(binding), c.accepted) << c.name;
        // The live table starts empty here, because ApplyStoredBindings is not called. Finding the
        // id therefore proves that this rebinding wrote it.
        EXPECT_EQ(game.live.contains(binding.id), c.accepted) << c.name;
        // Both texts are checked in every case, so an unexpected warning fails as surely as one
        // that does not come. The comparison is between pointers: a case has to use the constants
        // themselves, as a null or a different pointer counts as no match.
        for (const char* warning : {kRefused, kInUse})
            EXPECT_EQ(game.world.Logs().Contains(LogLevel::Warning, warning), c.warning == warning)
                << c.name << ": " << warning;
    }
}

// What the rebinding writes, from the click on the button to the restored map, however it ends.
TEST(KeyboardRebinding, EachEndingWritesItsLinesInOrder) {
    struct Case {
        const char* name;
        // Naming another action here makes the binding foreign to LeftPress, which is always the
        // action passed in. The last case uses this to get index -1 and fail before a capture
        // starts.
        const char* bindingOf; // the action whose first binding is passed in
        const char* key;       // nullptr: no key pressed
        Lines expected;
    };
    const std::vector<Case> cases = {
        {"completed",
         "LeftPress",
         "j",
         {"I: Disabled action map: Player", "I: Rebinding operation started.",
          "I: Rebinding completed: <Keyboard>/j", "I: Re-enabled action map: Player"}},
        {"given up with Esc",
         "LeftPress",
         "escape",
         {"I: Disabled action map: Player", "I: Rebinding operation started.",
          "I: Rebinding operation was canceled.", "I: Re-enabled action map: Player"}},
        {"refused as in use",
         "LeftPress",
         "d",
         {"I: Disabled action map: Player", "I: Rebinding operation started.",
          "I: Duplicate binding found: <Keyboard>/d", "W: " + std::string(kInUse),
          "I: Rebinding operation was canceled.", "I: Re-enabled action map: Player"}},
        {"refused as forbidden",
         "LeftPress",
         "enter",
         {"I: Disabled action map: Player", "I: Rebinding operation started.", "W: " + std::string(kRefused),
          "I: Rebinding operation was canceled.", "I: Re-enabled action map: Player"}},
        {"a binding the action does not have",
         "RightPress",
         nullptr,
         {"I: Disabled action map: Player",
          "E: Error in UpdateBindingAction: Action 'LeftPress' has no binding -1.",
          "I: Re-enabled action map after error: Player"}},
    };
    for (const Case& c : cases) {
        DataFolder data;
        Session game(data.Path());
        // Starting the session may write lines of its own, and the comparison below is with the
        // whole log, so it has to begin empty.
        game.world.Logs().Clear();
        // Session::Rebind takes the action and the binding from the same name, so a mismatched
        // pair can only be passed by calling the method directly.
        game.rebinding.UpdateBindingAction(game.row, game.button, game.ActionNamed("LeftPress"),
                                           game.BindingOf(c.bindingOf, 0));
        // Without a key no frame is stepped either, so in the error case the map and the row must
        // be back by the time the call above returns.
        if (c.key) game.Tap(c.key);
        Lines written;
        for (const engine::LogEntry& entry : game.world.Logs().Entries()) {
            // Every level other than Info and Warning becomes E, so a logged exception would be
            // listed as an error too.
            const char* level = entry.level == LogLevel::Info      ? "I: "
                                : entry.level == LogLevel::Warning ? "W: "
                                                                   : "E: ";
            written.push_back(level + entry.text);
        }
        EXPECT_EQ(written, c.expected) << c.name;
        EXPECT_TRUE(game.Idle()) << c.name;
    }
}

TEST(KeyboardRebinding, AMouseClickOrATouchIsIgnoredAndTheNextKeyIsTaken) {
    DataFolder data;
    Session game(data.Path());
    game.Rebind("RightPress", 0);
    game.inject.PressMouse();
    // The button is held down for as many frames as Tap gives a key. A capture that took mouse
    // buttons would have had time to finish.
    game.world.StepFrames(3);
    game.inject.ReleaseMouse();
    game.inject.TouchDown(1, {10, 10});
    game.world.StepFrames(3);
    game.inject.TouchUp(1, {10, 10});
    game.world.StepFrames(3);
    // The capture must still be the one started above, as the key pressed next is taken without a
    // second call to Rebind.
    EXPECT_TRUE(game.rebinding.IsRebindingInProgress());
    EXPECT_EQ(game.KeyOf("RightPress", 0), "Right Arrow");

    game.Tap("k");
    EXPECT_TRUE(game.Idle());
    EXPECT_EQ(game.KeyOf("RightPress", 0), "K");
}

// Esc also opens the pause, so the one that ends a rebinding must not; but nothing may swallow
// the player's next Esc, however the rebinding ended.
TEST(KeyboardRebinding, NoWayOfEndingARebindingPausesOrSwallowsTheNextEsc) {
    struct Case {
        const char* name;
        std::function<void(Session&)> end;
    };
    // The five endings take different paths: a key accepted, a key refused for either reason, Esc,
    // and a call from outside. The last steps no frame, so it has to restore everything before it
    // returns.
    const std::vector<Case> cases = {
        {"given up with Esc", [](Session& s) { s.Tap("escape"); }},
        {"completed", [](Session& s) { s.Tap("j"); }},
        {"refused as forbidden", [](Session& s) { s.Tap("enter"); }},
        {"refused as in use", [](Session& s) { s.Tap("d"); }},
        {"cleared by the controls tab", [](Session& s) { s.rebinding.ClearRebindingOperation(); }},
    };
    for (const Case& c : cases) {
        DataFolder data;
        Session game(data.Path());
        game.Rebind("LeftPress", 0);
        c.end(game);
        // The keys used would show up if they got through: D is bound to RightPress and would add
        // a side line, and Escape would add esc. The map must not come back early enough to see
        // the press that ended the capture.
        EXPECT_EQ(game.journal, Lines{}) << c.name << ": the ending press reaches no action";
        EXPECT_TRUE(game.Idle()) << c.name;
        game.Tap("escape");
        // Exactly one line is expected, so an Esc that is swallowed and one that is notified twice
        // both fail.
        EXPECT_EQ(game.journal, Lines{"esc"}) << c.name << ": the next Esc pauses";
    }
}

TEST(KeyboardRebinding, AFailureWhileStartingPutsTheRowTheMapAndTheFlagBack) {
    DataFolder data;
    Session game(data.Path());
    // The null button makes the start fail, while the row is real, so that its return to the
    // enabled state can be checked.
    game.rebinding.UpdateBindingAction(game.row, nullptr, game.ActionNamed("LeftPress"),
                                       game.BindingOf("LeftPress", 0));
    EXPECT_TRUE(game.world.Logs().ContainsFragment(LogLevel::Error, "Error in UpdateBindingAction: "));
    EXPECT_TRUE(game.Idle());
    // J is bound to nothing, so it adds no line to the journal. If a capture were still running,
    // it would take J and the binding would no longer show Left Arrow.
    game.Tap("j");
    game.Tap("escape");
    EXPECT_EQ(game.journal, Lines{"esc"}) << "no capture is left running, and no Esc is swallowed";
    EXPECT_EQ(game.KeyOf("LeftPress", 0), "Left Arrow");
}

TEST(KeyboardRebinding, ANewRebindingEndsTheRunningOneAndTheMapComesBackAfterIt) {
    DataFolder data;
    Session game(data.Path());
    auto secondRow = engine::ui::Element::Create("second row");
    auto secondButton = MakeButton();
    game.Rebind("LeftPress", 0);
    game.Rebind("RightPress", 0, secondRow, secondButton);
    // Starting the second capture closes the first as if given up: its row is enabled again and
    // its button shows the old key in place of the prompt.
    EXPECT_TRUE(game.row->IsEnabledSelf());
    EXPECT_EQ(game.button->Text(), "Left Arrow");
    EXPECT_TRUE(game.rebinding.IsRebindingInProgress());
    EXPECT_FALSE(game.PlayerMap().Enabled()) << "the map stays off for the second one too";
    EXPECT_FALSE(secondRow->IsEnabledSelf());

    // The key must go to the second binding alone. LeftPress keeps its left arrow although its
    // capture was started first.
    game.Tap("k");
    EXPECT_TRUE(game.Idle());
    EXPECT_TRUE(secondRow->IsEnabledSelf());
    EXPECT_EQ(secondButton->Text(), "K");
    EXPECT_EQ(game.KeyOf("LeftPress", 0), "Left Arrow");
    game.journal.clear();
    // The journal proves what the texts cannot: the map is on again and K now moves right.
    game.Tap("k");
    EXPECT_EQ(game.journal, Lines{"side 1"});
}

TEST(KeyboardRebinding, TheNewKeyHoldsAfterARestartAndResetsBringTheDefaultsBack) {
    DataFolder data;
    {
        // The inner block ends this session before the next one starts, since both set the same
        // static settings. Only the files in the data folder carry over.
        Session first(data.Path());
        first.ApplyStoredBindings();
        first.Rebind("LeftPress", 0);
        first.Tap("j");
    }
    {
        Session second(data.Path());
        second.ApplyStoredBindings();
        // This session has not rebound anything yet, so J can only have come from the settings
        // file.
        EXPECT_EQ(second.Input().GetKeyById("LeftPress"), "J");
        second.Tap("j");
        second.Tap("leftArrow");
        EXPECT_EQ(second.journal, Lines{"side -1"});

        second.rebinding.ResetKeyboardBinding();
        EXPECT_EQ(second.Input().GetKeyById("LeftPress"), "Left Arrow");
        // The comparison is with the whole table: a reset fills in every keyboard binding and not
        // just the one that was changed.
        EXPECT_EQ(second.live, second.defaults);
        // A second change and reset in the same session shows that the defaults themselves were
        // not altered by the first round.
        second.Rebind("LeftPress", 0);
        second.Tap("k");
        second.rebinding.ResetKeyboardBinding();
        EXPECT_EQ(second.live, second.defaults);
        EXPECT_TRUE(second.PlayerMap().Enabled());
    }
    // The live tables are gone by now, so this session sees only what the resets left on disk.
    Session third(data.Path());
    third.ApplyStoredBindings();
    for (const auto& [id, path] : third.defaults) {
        const auto slot = third.PlayerMap().FindBinding(id);
        // An assertion is needed here because the slot is dereferenced on the next line.
        ASSERT_TRUE(slot);
        EXPECT_EQ(slot->action->BindingAt(slot->index).ActivePath(), path);
        // The settings file may hold the default key or no entry at all after a reset. Either is
        // accepted, but an entry that is there must not still hold J or K.
        if (third.Saves().HasKey(SaveFileType::System, id.ToString())) {
            EXPECT_EQ(third.Saves().GetData<std::string>(SaveFileType::System, id.ToString()), path);
        }
    }
}

TEST(KeyboardRebinding, LoadingSkipsABadStoredEntryAndTheMapComesBackOn) {
    DataFolder data;
    Session game(data.Path());
    // One bad and one good entry are loaded in the same call, so that the bad one can be seen not
    // to stop the other.
    const KeyboardBindingTable stored = {{game.BindingOf("LeftPress", 0).id, "not a key"},
                                         {game.BindingOf("RightPress", 0).id, "<Keyboard>/k"}};
    game.rebinding.LoadKeyboardBinding(stored);
    EXPECT_TRUE(game.PlayerMap().Enabled());
    EXPECT_EQ(game.KeyOf("LeftPress", 0), "Left Arrow");
    EXPECT_EQ(game.KeyOf("RightPress", 0), "K");
    // The logged line has to name the binding's id and quote the stored text, and Contains is
    // given the full line and not a fragment.
    EXPECT_TRUE(game.world.Logs().Contains(LogLevel::Error, "The stored binding " +
                                                                game.BindingOf("LeftPress", 0).id.ToString() +
                                                                " names no known control: 'not a key'"));
    // Real key presses confirm the result: the skipped binding still moves left with its default
    // key, and the good one moves right with K.
    game.Tap("leftArrow");
    game.Tap("k");
    EXPECT_EQ(game.journal, (Lines{"side -1", "side 1"}));
}

} // namespace
