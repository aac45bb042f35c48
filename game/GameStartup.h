#pragma once
// What the game sets up before its first scene: the save salt, the scene loader, the manager
// registry with every manager in its declared order, and the "Startup" scene; then it watches
// the frames until the "Game" level is up. Owned by main, on the main thread.

#include "engine/platform/AppConfig.h"
#include "engine/serialize/SceneLoader.h"
#include "engine/toolkit/ManagerRegistry.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Game {

// The managers in the order the registry creates them; the game's own first, then the
// toolkit's.
const std::vector<engine::toolkit::ManagerDeclaration>& ManagerDeclarations();

class GameStartup {
public:
    // Loader and registry over the content folder; nothing is created yet.
    GameStartup(engine::World& world, const engine::platform::AppConfig& config, std::filesystem::path content);
    ~GameStartup();

    // Creates the managers and loads the first scene; false with the reason in Error().
    bool Start();
    // Called after each frame: false once start-up has failed, that is when a load of the scene
    // loader fails before the "Game" level is up (the loader has logged the line, also kept in
    // Error()). The "Startup" scene exists only to choose and load that level.
    bool StartUpGoesOn();
    // Whether the "Game" level has been up since the last StartUpGoesOn.
    bool LevelLoaded() const { return _levelLoaded; }
    // The line that explains a failed start.
    const std::string& Error() const { return _error; }
    // The scene loader.
    engine::serialize::SceneLoader& Loader() { return *_loader; }

private:
    engine::World& _world;
    std::unique_ptr<engine::serialize::SceneLoader> _loader;
    std::unique_ptr<engine::toolkit::ManagerRegistry> _registry;
    std::string _error;
    // The "Game" level has been loaded once: later load failures are the game's own business.
    bool _levelLoaded = false;
};

} // namespace Game
