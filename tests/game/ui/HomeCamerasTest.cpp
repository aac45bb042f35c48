// The home states switch the cameras through the scene's wiring alone: whichever state the home
// enters, its own camera draws and is the only one switched on.
#include "engine/render/Camera.h"
#include "game/gameplay/run/cameras/FreeLookCamera.h"
#include "game/gameplay/run/cameras/GameLookCamera.h"
#include "game/gameplay/run/cameras/PortraitLookCamera.h"
#include "tests/game/ui/UiFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Looks {
    Objects::Cave::FreeLookCamera* cave = nullptr;
    Objects::Cave::GameLookCamera* run = nullptr;
    Objects::Cave::PortraitLookCamera* portrait = nullptr;
};

// Which cameras stand switched on, as "cave", "run" and "portrait" joined by '+'; the cave and
// portrait looks must also have been told to follow the pointer exactly while theirs is on.
std::string Switched(const Looks& looks) {
    std::string on;
    const auto add = [&on](bool is, const char* name) {
        if (is) on += (on.empty() ? "" : "+") + std::string(name);
    };
    add(looks.cave->Owner().ActiveInTree(), "cave");
    add(looks.run->Owner().ActiveInTree(), "run");
    add(looks.portrait->Owner().ActiveInTree(), "portrait");
    if (looks.cave->IsInitialized() != looks.cave->Owner().ActiveInTree()) on += " (cave look out of step)";
    if (looks.portrait->IsInitialized() != looks.portrait->Owner().ActiveInTree())
        on += " (portrait look out of step)";
    return on;
}

std::string DrawingCamera(const engine::World& world) {
    const auto* camera = engine::render::Camera::Drawing(world);
    return camera ? camera->Owner().Name() : "<none>";
}

TEST(HomeCamerasTest, EachHomeStateMakesItsOwnCameraDraw) {
    ui_test::UiGame game;
    ASSERT_NE(game.home, nullptr);
    Looks looks{game.world->FindFirst<Objects::Cave::FreeLookCamera>(true),
                game.world->FindFirst<Objects::Cave::GameLookCamera>(true),
                game.world->FindFirst<Objects::Cave::PortraitLookCamera>(true)};
    ASSERT_TRUE(looks.cave && looks.run && looks.portrait);
    EXPECT_EQ(game.home->CurrentStateName(), "Cave");
    EXPECT_EQ(DrawingCamera(game.world.GetWorld()), "CaveCamera") << "the home opens on the cave view";
    EXPECT_EQ(Switched(looks), "cave");

    struct Step {
        const char* state;
        const char* camera;
        const char* switched;
    };
    // Every state is left for another, so each exit is checked by the next entry.
    const Step steps[] = {{"Customization", "CaveCamera", "cave"},
                          {"Portrait", "PortraitCamera", "portrait"},
                          {"Shop", "CaveCamera", "cave"},
                          {"Game", "RunCamera", "run"},
                          {"Cave", "CaveCamera", "cave"},
                          {"Portrait", "PortraitCamera", "portrait"},
                          {"Game", "RunCamera", "run"},
                          {"Customization", "CaveCamera", "cave"}};
    auto* states = game.home->stateMachine.Get();
    ASSERT_NE(states, nullptr);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.state);
        states->EnterState(step.state);
        game.world.StepFrames(1);
        EXPECT_EQ(game.home->CurrentStateName(), step.state);
        EXPECT_EQ(DrawingCamera(game.world.GetWorld()), step.camera);
        EXPECT_EQ(Switched(looks), step.switched);
    }
}

} // namespace
