#include "game/foundation/media/AudioManager.h"

#include "engine/audio/SoundSource.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/reflect/Reflect.h"
#include "game/foundation/framework/AudioUtils.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Managers {

ENGINE_REFLECT(AudioManager, "Managers.AudioManager", engine::toolkit::Manager) {
    type.Field("audioMixer", &AudioManager::audioMixer);
}

namespace {

using Vantorel::Api::Utilities::AudioUtils;

// Every channel operation shares this test; negative values are as wrong as large ones.
void CheckChannel(AudioChannelType channelType) {
    const int value = static_cast<int>(channelType);
    if (value < 0 || value > 2)
        throw std::out_of_range("channelType: " + std::to_string(value) + " is not a mixer channel (0..2)");
}

std::string_view ParameterOf(AudioChannelType channelType) {
    CheckChannel(channelType);
    switch (channelType) {
    case AudioChannelType::Master:
        return AudioManager::MasterVolumeParameterName;
    case AudioChannelType::Music:
        return AudioManager::MusicVolumeParameterName;
    case AudioChannelType::Effect:
        return AudioManager::EffectVolumeParameterName;
    }
    return AudioManager::MasterVolumeParameterName;
}

} // namespace

std::shared_ptr<engine::audio::MixerGroup>
AudioManager::GetAudioMixerGroup(AudioChannelType channelType) const {
    CheckChannel(channelType);
    engine::audio::AudioMixer* mixer = audioMixer.Get();
    if (!mixer) throw std::runtime_error("The AudioManager has no mixer.");
    if (channelType == AudioChannelType::Master) {
        auto output = mixer->OutputGroup();
        if (!output) throw std::runtime_error("The mixer has no output group.");
        return output;
    }
    const char* path = channelType == AudioChannelType::Music ? "Master/Music" : "Master/Effect";
    auto group = mixer->FindGroup(path);
    if (!group) throw std::runtime_error(std::string("The mixer has no group matching \"") + path + "\".");
    return group;
}

void AudioManager::SetMusicVolume(AudioChannelType channelType, float volume) {
    const std::string_view parameter = ParameterOf(channelType);
    const float decibels = AudioUtils::ConvertToDecibels(volume / 100.0f);
    engine::audio::AudioMixer* mixer = audioMixer.Get();
    if (!mixer || !mixer->SetParameter(parameter, decibels))
        engine::Log::Error("Cannot set the mixer parameter " + std::string(parameter), this);
}

float AudioManager::GetMusicVolume(AudioChannelType channelType) const {
    const std::string_view parameter = ParameterOf(channelType);
    // A refused read leaves 0 dB, which is converted like any value read.
    float decibels = 0.0f;
    engine::audio::AudioMixer* mixer = audioMixer.Get();
    if (!mixer || !mixer->GetParameter(parameter, decibels))
        engine::Log::Error("Cannot read the mixer parameter " + std::string(parameter), this);
    return AudioUtils::ConvertFromDecibels(decibels);
}

void AudioManager::PlaySoundAtPoint(std::shared_ptr<engine::audio::AudioClip> clip,
                                    const engine::Vector3& point, AudioChannelType channelType,
                                    int spatialBlend, int priority) {
    engine::World& world = engine::World::Current();
    engine::SceneObject& object = world.CreateObject(OneShotObjectName);
    object.GetTransform().SetPosition(point);
    auto& source = object.Attach<engine::audio::SoundSource>();
    source.priority = priority;
    try {
        source.SetOutputGroup(GetAudioMixerGroup(channelType));
    } catch (...) {
        // The caller still hears of the bad channel; the silent object must not stay behind.
        world.Destroy(object);
        throw;
    }
    source.SetClip(clip);
    source.spatialBlend = static_cast<float>(spatialBlend);
    source.volume = 1.0f;
    source.Play();
    if (!clip) {
        // Without a clip nothing would ever end the object's life: take it away now.
        engine::Log::Exception(std::invalid_argument("A one-shot sound needs a clip."), &source);
        world.Destroy(object);
        return;
    }
    // A slowed game clock stretches the scaled wait, so the object lives as long as the sound;
    // at a standstill the floor keeps the wait finite once the clock runs again.
    const float timeScale = std::max(engine::Time::Scale(), 0.01f);
    world.DestroyAfter(object, clip->Length() * timeScale);
}

void AudioManager::PlayRandomSoundAtPoint(const std::vector<std::shared_ptr<engine::audio::AudioClip>>& clips,
                                          const engine::Vector3& point, AudioChannelType channelType) {
    if (clips.empty()) {
        engine::Log::Warning("No audio clips assigned!", this);
        return;
    }
    const int index = engine::Random::Range(0, static_cast<int>(clips.size()));
    PlaySoundAtPoint(clips[static_cast<std::size_t>(index)], point, channelType, 1, 10);
}

} // namespace Managers
