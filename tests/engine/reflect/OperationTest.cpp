#include "engine/core/Wait.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using engine::reflect::Argument;
using engine::reflect::InvokeOperation;

enum class Lamp : std::uint8_t { Off = 0, Dim = 2, Bright = 5 };
enum class Channel : std::uint8_t { First = 0 }; // no names registered: any byte is accepted

ENGINE_REFLECT(Lamp, "Tests.Reflect.Lamp") {
    type.Enumerator("Off", Lamp::Off);
    type.Enumerator("Dim", Lamp::Dim);
    type.Enumerator("Bright", Lamp::Bright);
}

// Notes each call with the values it was given.
class Panel : public engine::Component {
    ENGINE_TYPE_NAME("Tests.Reflect.Panel")
public:
    std::vector<std::string> calls;
    void Light(Lamp lamp, bool blink) {
        calls.push_back("Light " + std::to_string(static_cast<int>(lamp)) + (blink ? " blink" : ""));
    }
    void Tune(Channel channel) { calls.push_back("Tune " + std::to_string(static_cast<int>(channel))); }
    void Show(const std::string& page, int count, float scale, bool animate) {
        calls.push_back("Show " + page + " " + std::to_string(count) + " " + std::to_string(scale) +
                        (animate ? " animate" : ""));
    }
    engine::Routine Fade(float seconds) {
        calls.push_back("Fade start");
        co_await engine::WaitSeconds(seconds);
        calls.push_back("Fade end");
    }
};

ENGINE_REFLECT(Panel, "Tests.Reflect.Panel", engine::Component) {
    type.Operation("Light", &Panel::Light, false);
    type.Operation("Tune", &Panel::Tune);
    type.Operation("Show", &Panel::Show, 1, 1.0f, true);
    type.Operation("Fade", &Panel::Fade);
    type.Operation("Reset", [](Panel& panel) { panel.calls.push_back("Reset"); });
}

TEST(OperationTest, ConvertsEnumerationsFillsDefaultsAndRefusesWithTheReason) {
    engine::testing::TestWorld world;
    Panel& panel = world.Object("Panel").Attach<Panel>();
    struct Case {
        const char* operation;
        std::vector<Argument> args;
        const char* called; // nullptr: refused with `error`
        const char* error;
    };
    const std::vector<Case> cases = {
        {"Light", {std::string("Dim"), true}, "Light 2 blink", nullptr},
        {"Light", {5}, "Light 5", nullptr},
        {"Light",
         {3},
         nullptr,
         "'Tests.Reflect.Panel.Light' argument 1 wants Tests.Reflect.Lamp (Off=0, Dim=2, Bright=5), got 3"},
        {"Light",
         {std::string("Blue")},
         nullptr,
         "'Tests.Reflect.Panel.Light' argument 1 wants Tests.Reflect.Lamp (Off=0, Dim=2, Bright=5), got "
         "'Blue'"},
        {"Light",
         {1.5f},
         nullptr,
         "'Tests.Reflect.Panel.Light' argument 1 wants Tests.Reflect.Lamp (Off=0, Dim=2, Bright=5), got "
         "float"},
        {"Tune", {255}, "Tune 255", nullptr},
        {"Tune",
         {256},
         nullptr,
         "'Tests.Reflect.Panel.Tune' argument 1 wants enumeration (0 to 255), got 256"},
        {"Show", {std::string("Map")}, "Show Map 1 1.000000 animate", nullptr},
        {"Show", {std::string("Map"), 3, 2, false}, "Show Map 3 2.000000", nullptr},
        {"Show", {}, nullptr, "'Tests.Reflect.Panel.Show' expects 1 to 4 argument(s), got 0"},
        {"Show",
         {std::string("Map"), 1, 1.0f, true, 0},
         nullptr,
         "'Tests.Reflect.Panel.Show' expects 1 to 4 argument(s), got 5"},
        {"Reset", {}, "Reset", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        panel.calls.clear();
        std::string error;
        const bool ok = InvokeOperation(panel, c.operation, c.args, error);
        ASSERT_EQ(ok, c.called != nullptr) << error;
        if (c.called)
            EXPECT_EQ(panel.calls, std::vector<std::string>{c.called});
        else
            EXPECT_EQ(error, c.error);
    }
}

TEST(OperationTest, ARoutineOperationRunsOnItsOwnerAndStopsWithIt) {
    engine::testing::TestWorld world;
    Panel& panel = world.Object("Panel").Attach<Panel>();
    std::string error;
    const std::vector<Argument> args = {0.05f};
    ASSERT_TRUE(InvokeOperation(panel, "Fade", args, error)) << error;
    EXPECT_EQ(panel.calls, std::vector<std::string>{"Fade start"}) << "runs at once up to its first wait";
    world.StepSeconds(0.1);
    EXPECT_EQ(panel.calls, (std::vector<std::string>{"Fade start", "Fade end"}));

    panel.calls.clear();
    ASSERT_TRUE(InvokeOperation(panel, "Fade", args, error)) << error;
    panel.StopAllRoutines();
    world.StepSeconds(0.1);
    EXPECT_EQ(panel.calls, std::vector<std::string>{"Fade start"}) << "the owner's routine, stopped with it";
}

TEST(OperationTest, ParticleOperationsTakeTheirDefaultsAndTheStopBehaviourByName) {
    engine::testing::TestWorld world;
    auto& sparks = world.Object("Sparks").Attach<engine::render::ParticleSystem>();
    std::string error;
    const std::vector<Argument> clear = {true, std::string("StopEmittingAndClear")};
    ASSERT_TRUE(InvokeOperation(sparks, "Stop", clear, error)) << error;
    EXPECT_FALSE(sparks.IsEmitting());
    EXPECT_EQ(sparks.ParticleCount(), 0);

    ASSERT_TRUE(InvokeOperation(sparks, "Play", {}, error)) << error;
    EXPECT_TRUE(sparks.IsEmitting());
    ASSERT_TRUE(InvokeOperation(sparks, "Emit", std::vector<Argument>{7}, error)) << error;
    EXPECT_GE(sparks.ParticleCount(), 7);
    ASSERT_TRUE(InvokeOperation(sparks, "Stop", {}, error)) << error;
    EXPECT_FALSE(sparks.IsEmitting());
    EXPECT_GE(sparks.ParticleCount(), 7) << "the default behaviour only stops emitting";
}

} // namespace
