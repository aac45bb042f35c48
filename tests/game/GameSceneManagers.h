#pragma once
// The managers the "Game" scene's cat and effects look up (sound, the effects, input, texts, the
// player registry, subtitles) and the settings its graphics listeners read, made from the built-in
// templates through a test's scene loader as the game's start-up makes them, for tests that load
// the committed scene without the "Startup" one (whose other managers log start-up trace lines of
// their own). Make it after the loader and before the scene's load; it lives as long as the test's
// world. The settings hold their defaults: they are switched off before their first frame, so they
// neither load nor store a settings file.

#include "engine/assets/Resources.h"
#include "engine/serialize/SceneLoader.h"
#include "engine/toolkit/ManagerRegistry.h"
#include "game/foundation/services/SettingsManager.h"

#include <string>

namespace GameTests {

class GameSceneManagers {
public:
    GameSceneManagers(engine::World& world, engine::serialize::SceneLoader& loader)
        : _registry(
              world, [&loader](const std::string& name, engine::SceneObject* parent) -> engine::SceneObject* {
                  const auto text = engine::Resources::LoadText(name);
                  return text ? loader.InstantiateTemplateText(*text, "resources/" + name + ".json", parent)
                              : nullptr;
              }) {
        _registry.CreateManagers({{"Managers.AudioManager"},
                                  {"Managers.EffectsManager"},
                                  {"Managers.InputManager"},
                                  {"Managers.LocalizationManager"},
                                  {"Managers.PlayerManager", engine::toolkit::ManagerSource::BareObject},
                                  {"Managers.SubtitleManager"},
                                  {"Managers.SettingsManager", engine::toolkit::ManagerSource::BareObject}});
        for (const auto& manager : _registry.Entries())
            if (auto* settings = dynamic_cast<Managers::SettingsManager*>(manager.Get()))
                settings->SetEnabled(false);
    }

private:
    engine::toolkit::ManagerRegistry _registry;
};

} // namespace GameTests
