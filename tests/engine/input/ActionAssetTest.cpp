/*
 * Checks the reading of input action assets from JSON and the key names their bindings use. Small
 * assets with one fault each must be refused with an exact message, and the game's real asset must
 * hold the expected actions with no keyboard key bound twice. A last test turns key names into
 * keys and back.
 */
#include "engine/input/ActionAsset.h"
#include "engine/assets/Assets.h"
#include "engine/input/Key.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::input::ActionAsset;
using engine::input::ActionKind;
using engine::input::ActionValueType;
using Json = nlohmann::ordered_json;

// A one-binding asset whose pieces a case may replace.
std::string Asset(const std::string& binding, const std::string& actionExtra = "") {
    // The extra text lands directly behind the "kind" member, so it has to begin with a comma. The
    // binding text goes inside the array brackets and may hold several bindings separated by
    // commas.
    return R"({"controlSchemes": [{"name": "Keyboard&Mouse", "devices": ["Keyboard", "Mouse"]}],
               "maps": [{"name": "Game", "actions": [{"name": "Jump", "kind": "button")" +
           actionExtra + R"(, "bindings": [)" + binding + "]}]}]}";
}

// The valid binding. Cases use it unchanged when the fault lies in the action around it, and twice
// in a row to get a repeated id.
const std::string kGood = R"({"id": "5b0e8f0c-41a2-4c55-8f5e-0d1c2b3a4f01", "path": "<Keyboard>/space"})";

TEST(ActionAsset, AFaultyAssetFailsNamingTheJsonPath) {
    struct Case {
        std::string json;
        const char* message;
    };
    // Each message is compared whole: the name given to Read, the path to the faulty element with
    // indexes from zero, then the reason. For a repeated id the path names the second binding,
    // bindings/1, not the first.
    const std::vector<Case> cases = {
        {Asset(R"({"id": "5b0e8f0c-41a2-4c55-8f5e-0d1c2b3a4f01", "path": "<Keyboard>/space", "group": []})"),
         "Test.json: /maps/0/actions/0/bindings/0: unknown member 'group'"},
        {Asset(R"({"id": "not-a-guid", "path": "<Keyboard>/space"})"),
         "Test.json: /maps/0/actions/0/bindings/0/id: 'not-a-guid' is not a GUID"},
        {Asset(kGood + ", " + kGood),
         "Test.json: /maps/0/actions/0/bindings/1/id: binding id 5b0e8f0c-41a2-4c55-8f5e-0d1c2b3a4f01 twice"},
        {Asset(R"({"id": "5b0e8f0c-41a2-4c55-8f5e-0d1c2b3a4f01", "path": "<Keyboard>/spacebar"})"),
         "Test.json: /maps/0/actions/0/bindings/0/path: '<Keyboard>/spacebar' is not a known control"},
        {Asset(
             R"({"id": "5b0e8f0c-41a2-4c55-8f5e-0d1c2b3a4f01", "path": "<Keyboard>/space", "groups": ["Gamepad"]})"),
         "Test.json: /maps/0/actions/0/bindings/0/groups/0: no control scheme 'Gamepad'"},
        {Asset(R"({"id": "5b0e8f0c-41a2-4c55-8f5e-0d1c2b3a4f01", "path": "<Keyboard>/space",
                   "interactions": ["doubleTap"]})"),
         "Test.json: /maps/0/actions/0/bindings/0/interactions/0: unknown interaction 'doubleTap'"},
        {Asset(kGood, R"(, "type": "button")"), "Test.json: /maps/0/actions/0: unknown member 'type'"},
        {R"({"maps": [{"name": "Game", "actions": [{"name": "Look", "kind": "value"}]}]})",
         "Test.json: /maps/0/actions/0: missing member 'valueType'"},
        {Asset(kGood, R"(, "valueType": "vector3")"), "Test.json: /maps/0/actions/0/valueType: expected "
                                                      "\"bool\", \"float\" or \"vector2\", got 'vector3'"},
    };
    for (const Case& c : cases) {
        try {
            ActionAsset::Read(Json::parse(c.json), "Test.json");
            // Reached only when Read did not throw. It records the failure and carries on, so one
            // accepted fault does not hide the remaining cases.
            ADD_FAILURE() << "read without complaint: " << c.message;
        } catch (const std::runtime_error& error) {
            // A JSON syntax error from the parser is not a std::runtime_error, so a mistyped case
            // escapes this handler instead of passing for a refusal.
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
    // The same asset without a fault must be readable; otherwise the refusals above could come
    // from the surrounding template. It also shows that a button may leave out "valueType".
    EXPECT_NO_THROW(ActionAsset::Read(Json::parse(Asset(kGood)), "Test.json"));
}

// The game's own asset: the actions its input service forwards, each binding with its own id.
TEST(ActionAsset, TheGamesAssetHasThePlayerMap) {
    engine::testing::TestWorld world;
    engine::Assets::SetContentRoot(std::filesystem::path(CAVE_PAWS_SOURCE_DIR) / "content");
    auto handle = engine::Assets::LoadNow<engine::JsonAsset>("Input/PlayerInput.json");
    // Stops the test here with the load error, since the next line dereferences the result.
    ASSERT_NE(handle.Result(), nullptr) << handle.Error();
    const auto asset = ActionAsset::Read(handle.Result()->Json(), "Input/PlayerInput.json");
    handle.Release();

    ASSERT_NE(asset->FindScheme("Keyboard&Mouse"), nullptr);
    ASSERT_NE(asset->FindScheme("Touch"), nullptr);
    const auto* player = asset->FindMap("Player");
    ASSERT_NE(player, nullptr);
    struct Expected {
        const char* name;
        ActionKind kind;
        ActionValueType type;
        // Path of the first binding, or null where the test does not pin one down; such an action
        // still needs at least one binding.
        const char* firstPath;
    };
    const std::vector<Expected> expected = {
        {"ScreenPress", ActionKind::Button, ActionValueType::Bool, "<Mouse>/leftButton"},
        {"LeftPress", ActionKind::Button, ActionValueType::Bool, "<Keyboard>/leftArrow"},
        {"RightPress", ActionKind::Button, ActionValueType::Bool, "<Keyboard>/rightArrow"},
        {"Look", ActionKind::Value, ActionValueType::Vector2, "<Mouse>/delta"},
        {"PauseButton", ActionKind::Button, ActionValueType::Bool, "<Keyboard>/escape"},
        {"ChangeGlobalLight", ActionKind::Button, ActionValueType::Bool, nullptr},
        {"TeleportToSpawnPoint", ActionKind::Button, ActionValueType::Bool, nullptr},
        {"CleanDevices", ActionKind::Button, ActionValueType::Bool, nullptr},
    };
    for (const Expected& e : expected) {
        const auto* action = player->FindAction(e.name);
        ASSERT_NE(action, nullptr) << e.name;
        EXPECT_EQ(action->Kind(), e.kind) << e.name;
        EXPECT_EQ(action->ValueType(), e.type) << e.name;
        // Has to come before BindingAt(0), and stops the test if the list is empty.
        ASSERT_FALSE(action->Bindings().empty()) << e.name;
        if (e.firstPath) {
            EXPECT_EQ(action->BindingAt(0).path, e.firstPath) << e.name;
        }
    }
    // The second binding is the letter key next to the arrow key at index 0. The loop above has
    // already established that both actions exist.
    EXPECT_EQ(player->FindAction("LeftPress")->BindingAt(1).path, "<Keyboard>/a");
    EXPECT_EQ(player->FindAction("RightPress")->BindingAt(1).path, "<Keyboard>/d");

    // Keyboard keys are rebound by the player, so no key may serve two actions.
    std::set<std::string> keys;
    // Paths are compared as text over all actions of the map. The insert reports false for a path
    // already in the set, so a key listed twice within one action fails too.
    for (const auto& action : player->Actions())
        for (const auto& binding : action->Bindings())
            if (binding.path.starts_with("<Keyboard>/")) {
                EXPECT_TRUE(keys.insert(binding.path).second) << binding.path << " bound twice";
            }
}

// The names the rebinding refuses must be spelled exactly as the key vocabulary spells them.
TEST(ActionAsset, TheKeyVocabularyHasTheRefusedKeysSpellings) {
    for (const char* name :
         {"escape", "backspace", "enter", "tab", "capsLock", "leftWindows", "rightWindows", "printScreen",
          "insert", "delete", "pause", "scrollLock", "numLock", "leftArrow", "space", "a", "z", "digit1"}) {
        const auto key = engine::input::KeyFromControlName(name);
        ASSERT_NE(key, engine::input::Key::None) << name;
        // Going back to the name catches a lookup that accepts a different spelling from the one
        // it gives out, which checking for None alone would miss.
        EXPECT_EQ(engine::input::KeyControlName(key), name);
    }
}

} // namespace
