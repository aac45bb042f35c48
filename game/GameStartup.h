#pragma once
// What the game sets up before its first scene: the save salt, the scene loader, the manager
// registry with every manager in its declared order, and the "Startup" scene.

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
    // The line that explains a failed start.
    const std::string& Error() const { return _error; }
    // The scene loader.
    engine::serialize::SceneLoader& Loader() { return *_loader; }

private:
    engine::World& _world;
    std::unique_ptr<engine::serialize::SceneLoader> _loader;
    std::unique_ptr<engine::toolkit::ManagerRegistry> _registry;
    std::string _error;
};

} // namespace Game
