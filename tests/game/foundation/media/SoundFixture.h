#pragma once
// A headless world with the AudioManager registered on a small mixer, and helpers that build
// sounding objects the way scenes do: the SoundSource first, then the AudioComponent.

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Random.h"
#include "engine/testing/TestWorld.h"
#include "engine/toolkit/ManagerRegistry.h"
#include "game/foundation/media/AudioComponent.h"
#include "game/foundation/media/AudioManager.h"
#include "game/foundation/services/GameLogicManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace sound_tests {

using engine::audio::AudioClip;
using engine::audio::AudioMixer;
using engine::audio::SoundSource;
using Managers::AudioChannelType;
using Managers::AudioManager;
using Managers::GameLogicManager;
using Shared::Components::AudioComponent;

// Runs routines handed out by sound sources, as the camera's zone music does.
class Runner : public engine::Component {
    ENGINE_TYPE_NAME("Tests.Sound.Runner")
};

// A mono clip of the given length (the sample rate only sets the clip's resolution).
inline std::shared_ptr<AudioClip> ClipOf(float seconds) {
    return std::make_shared<AudioClip>(1, 1000,
                                       std::vector<float>(static_cast<std::size_t>(seconds * 1000), 0.25f));
}

inline constexpr const char* TestMixer = R"({
  "groups": [{"name": "Master", "children": [{"name": "Music"}, {"name": "Effect"}]}],
  "parameters": [{"name": "MasterVolume", "group": "Master"},
                 {"name": "MusicVolume", "group": "Master/Music"},
                 {"name": "EffectVolume", "group": "Master/Effect"}]})";

// Frames last 10 ms, so one second is a hundred frames of both clocks while the game runs.
class SoundTest : public ::testing::Test {
protected:
    SoundTest() {
        registry.CreateManagers({{"Managers.AudioManager", engine::toolkit::ManagerSource::BareObject}});
        manager = engine::toolkit::Managers::Find<AudioManager>();
        UseMixer(TestMixer);
    }
    ~SoundTest() override {
        engine::Random::ClearScript();
        GameLogicManager::SetPauseState(false);
    }

    // Gives the manager a mixer built from this text.
    void UseMixer(const char* json) {
        mixer = AudioMixer::Parse(json);
        manager->audioMixer.SetResolved(mixer);
    }
    // An object with a SoundSource and an AudioComponent configured before its set-up runs.
    AudioComponent& Sound(const std::function<void(AudioComponent&)>& configure = {},
                          bool withSource = true) {
        engine::SceneObject& object = world->CreateInactiveObject("Sound");
        if (withSource) object.Attach<SoundSource>();
        AudioComponent& sound = object.Attach<AudioComponent>();
        if (configure) configure(sound);
        object.SetActive(true);
        return sound;
    }
    SoundSource& SourceOf(AudioComponent& sound) { return *sound.Owner().Get<SoundSource>(); }
    Runner& MakeRunner() { return world.Object("Runner").Attach<Runner>(); }
    // What the game does on a pause request: stop the game clock, then pause the sounds.
    static void PauseGame(bool paused) {
        GameLogicManager::SetPauseState(paused);
        GameLogicManager::OnPauseAudio.Invoke(paused);
    }
    // Frames run until the condition holds, at most `limit`; the count of frames run.
    int FramesUntil(const std::function<bool()>& condition, int limit = 2000) {
        int frames = 0;
        while (!condition() && frames < limit) {
            world.StepFrames(1);
            ++frames;
        }
        return frames;
    }

    engine::testing::TestWorld world{0.01};
    engine::toolkit::ManagerRegistry registry{world.GetWorld(), [](const std::string&, engine::SceneObject*) {
                                                  return static_cast<engine::SceneObject*>(nullptr);
                                              }};
    AudioManager* manager = nullptr;
    std::shared_ptr<AudioMixer> mixer;
};

} // namespace sound_tests
