#pragma once
// The committed "Game" scene for a test: the asset system pointed at the committed content, a
// scene loader over its files, the managers the scene looks up (GameSceneManagers) and, when the
// test asks, the physics. It lives as long as the test; its end shuts the world down, uninstalls
// the content assets and points the asset system back where it was.

#include "engine/assets/Assets.h"
#include "engine/assets/ContentAssets.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/serialize/SceneLoader.h"
#include "engine/testing/TestWorld.h"
#include "tests/game/GameSceneManagers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace GameTests {

struct GameSceneSetup {
    double frameSeconds = 0.01;
    // The scene's colliders and zones only meet through a physics system made before its load.
    bool physics = false;
};

class GameSceneFixture {
public:
    explicit GameSceneFixture(GameSceneSetup setup = {})
        : world(setup.frameSeconds), _previous(engine::Assets::ContentRoot()) {
        if (setup.physics) _physics.emplace(world.GetWorld());
        engine::Assets::SetContentRoot(_root);
        _loader.emplace(world.GetWorld(), engine::serialize::ContentFiles(_root));
        engine::InstallContentAssets(*_loader);
    }
    ~GameSceneFixture() {
        Shutdown();
        engine::Assets::SetContentRoot(_previous);
    }
    GameSceneFixture(const GameSceneFixture&) = delete;
    GameSceneFixture& operator=(const GameSceneFixture&) = delete;

    // Reads the scene list, makes the managers, loads "Game" and runs `frames` frames (the scene's
    // own loads, such as the cat's sounds, finish within a few; a world shut down with them pending
    // leaks their tasks).
    ::testing::AssertionResult Load(int frames) {
        if (!_loader->ReadSceneList()) return ::testing::AssertionFailure() << "the scene list was not read";
        _managers.emplace(world.GetWorld(), *_loader);
        if (!_loader->LoadScene("Game"))
            return ::testing::AssertionFailure() << "\"Game\" did not load: " << _loader->LastError();
        world.StepFrames(frames);
        return ::testing::AssertionSuccess();
    }

    // Shuts the world down and uninstalls the content assets ahead of the end, for a test that
    // clears state of its own that needs the world; once only.
    void Shutdown() {
        if (_shutDown) return;
        _shutDown = true;
        world->Shutdown();
        engine::UninstallContentAssets();
    }

    const std::filesystem::path& Root() const { return _root; }

    engine::testing::TestWorld world;

private:
    std::optional<engine::physics::PhysicsSystem> _physics;
    std::filesystem::path _previous;
    std::filesystem::path _root = std::filesystem::path(CAVE_PAWS_SOURCE_DIR) / "content";
    std::optional<engine::serialize::SceneLoader> _loader;
    std::optional<GameSceneManagers> _managers;
    bool _shutDown = false;
};

} // namespace GameTests
