#pragma once
// Everything `cave-paws --headless` sets up (the headless world, renderer, input, UI, physics and
// animation systems, a temporary data folder and the game's start-up) over a content folder, for
// the benchmarks that step the real "Game" scene. One per benchmark run; main thread.

#include "engine/animation/AnimationSystem.h"
#include "engine/assets/Assets.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/AppConfig.h"
#include "engine/platform/Application.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/GameStartup.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <unistd.h>

namespace bench {

// Frames allowed for the start-up scene to hand over to "Game".
inline constexpr int MaxStartupFrames = 2000;

// The headless game over a content folder (the source tree's by default).
struct HeadlessGame {
    std::filesystem::path content;
    std::filesystem::path data;
    std::optional<engine::platform::AppConfig> config;
    engine::World world{std::make_unique<engine::HeadlessBackend>()};
    engine::render::RenderSystem renderer;
    engine::input::InputSystem input{world};
    engine::ui::UiSystem ui{world, &renderer, &input};
    engine::physics::PhysicsSystem physics{world};
    engine::animation::AnimationSystem animation;
    std::unique_ptr<Game::GameStartup> game;

    explicit HeadlessGame(std::filesystem::path contentFolder = std::filesystem::path(CAVE_PAWS_SOURCE_DIR) /
                                                                "content")
        : content(std::move(contentFolder)) {
        data = std::filesystem::temp_directory_path() / ("cave-paws-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(data);
        engine::platform::Application::SetDataFolderOverride(data);
        engine::Assets::SetContentRoot(content);
        config = engine::platform::AppConfig::Load(content / "config" / "app.json");
        world.AddSystem(renderer);
        world.AddSystem(animation);
    }
    ~HeadlessGame() {
        game.reset();
        world.Shutdown();
        world.RemoveSystem(animation);
        world.RemoveSystem(renderer);
        std::error_code ignored;
        std::filesystem::remove_all(data, ignored);
    }

    // Starts the game and steps until the "Game" scene is active; false when it never comes.
    bool ReachGameScene() {
        if (!config) return false;
        engine::platform::Application::SetProductName(config->ProductName());
        game = std::make_unique<Game::GameStartup>(world, *config, content);
        if (!game->Start()) return false;
        for (int i = 0; i < MaxStartupFrames && world.ActiveScene().Name() != "Game"; ++i)
            world.Step();
        return world.ActiveScene().Name() == "Game";
    }
};

} // namespace bench
