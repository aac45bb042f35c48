#include "engine/audio/AudioClip.h"

#include "engine/assets/AssetKinds.h"
#include "engine/assets/ContentAssets.h"
#include "engine/core/Log.h"

#include <stdexcept>
#include <string>

namespace engine::audio {

namespace {

std::shared_ptr<const ClipSamples> Checked(ClipSamples samples) {
    if (samples.channels != 1 && samples.channels != 2)
        throw std::invalid_argument("a clip has one or two channels");
    if (samples.sampleRate <= 0) throw std::invalid_argument("a clip needs a positive sample rate");
    return std::make_shared<const ClipSamples>(std::move(samples));
}

// Clips join the asset system at start-up: the catalog kind and the asset class that scene
// fields ({"$asset": ...}) resolve to.
[[maybe_unused]] const bool registered = [] {
    AssetKinds::Register(std::string(AudioClip::KindName),
                         [](const AssetSource& source) -> std::shared_ptr<Asset> {
                             return std::make_shared<AudioClip>(source.bytes);
                         });
    RegisterAssetClass<AudioClip>();
    return true;
}();

} // namespace

AudioClip::AudioClip(std::vector<std::uint8_t> fileBytes) : _fileBytes(std::move(fileBytes)) {
    _samples = Checked(DecodeSound(_fileBytes));
    _frames = _samples->FrameCount();
    _channels = _samples->channels;
    _sampleRate = _samples->sampleRate;
}

AudioClip::AudioClip(int channels, int sampleRate, std::vector<float> samples) {
    _samples = Checked(ClipSamples{channels, sampleRate, std::move(samples)});
    _frames = _samples->FrameCount();
    _channels = channels;
    _sampleRate = sampleRate;
}

float AudioClip::Length() const {
    return static_cast<float>(static_cast<double>(_frames) / _sampleRate);
}

bool AudioClip::LoadAudioData() {
    if (_samples) return true;
    try {
        _samples = Checked(DecodeSound(_fileBytes));
        return true;
    } catch (const std::exception& e) {
        // The same bytes decoded once; this only fails when memory runs out.
        Log::Error("Could not load the audio data of \"" + Address() + "\": " + e.what());
        return false;
    }
}

void AudioClip::UnloadAudioData() {
    if (_fileBytes.empty()) return;
    _samples.reset();
}

} // namespace engine::audio
