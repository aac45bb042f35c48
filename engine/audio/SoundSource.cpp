/*
 * Keeps the voices of one sound source and works out their gain in each channel. Play and
 * PlayOneShot build a Voice around shared sample data and pass it to StartVoice, which hands it to
 * AudioSystem and joins the source to the system if needed. Advance moves the positions on and
 * ends finished voices, while GainsFor turns the current settings into channel gains. DropVoices
 * undoes what StartVoice did, and a source without voices leaves the system.
 */
#include "engine/audio/SoundSource.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"

#include <algorithm>
#include <cmath>

namespace engine::audio {

ENGINE_REFLECT(SoundSource, "Engine.Audio.SoundSource", Component) {
    type.Field("clip", &SoundSource::clip);
    type.Field("loop", &SoundSource::loop);
    type.Field("playWhenCreated", &SoundSource::playWhenCreated);
    type.Field("volume", &SoundSource::volume);
    type.Field("priority", &SoundSource::priority);
    type.Field("pitch", &SoundSource::pitch);
    type.Field("stereoPan", &SoundSource::stereoPan);
    type.Field("spatialBlend", &SoundSource::spatialBlend);
    type.Field("minDistance", &SoundSource::minDistance);
    type.Field("maxDistance", &SoundSource::maxDistance);
    type.Field("rolloffMode", &SoundSource::rolloffMode);
    type.Field("rolloffCurve", &SoundSource::rolloffCurve);
    type.Field("bypassReverbZones", &SoundSource::bypassReverbZones);
    type.Field("mute", &SoundSource::mute);
}

namespace {

// The clip's samples, reloading them when the clip was unloaded; null when there are none.
std::shared_ptr<const ClipSamples> SamplesOf(AudioClip& clip) {
    if (!clip.AudioDataLoaded()) clip.LoadAudioData();
    return clip.Samples();
}

} // namespace

SoundSource::~SoundSource() {
    DropVoices();
}

std::shared_ptr<AudioClip> SoundSource::Clip() const {
    return Shared(clip);
}

void SoundSource::SetClip(std::shared_ptr<AudioClip> newClip) {
    if (newClip.get() == clip.Get()) return;
    if (_clipVoice) {
        AudioSystem::Instance().EndVoice(*_clipVoice);
        _clipVoice.reset();
    }
    // Fetched ahead of the Bind call: within one argument list, the move could empty newClip
    // before the address was read.
    const std::string* address = newClip ? &newClip->Address() : nullptr;
    if (address)
        clip.Bind(std::move(newClip), *address);
    else
        clip.SetAddress(std::string());
    // The clip's voice is already gone here; without one-shots the call is only there to take the
    // source out of the system.
    if (!_clipVoice && _oneShots.empty()) DropVoices();
}

bool SoundSource::CanSound() const {
    return Enabled() && Owner().ActiveInTree();
}

void SoundSource::Refused(const char* operation) const {
    Log::Warning(std::string(operation) + " ignored: the sound source is disabled or its object is inactive.",
                 this);
}

void SoundSource::StartVoice(Voice voice) {
    AudioSystem& system = AudioSystem::Instance();
    system.BeginVoice(voice);
    if (voice.oneShot)
        _oneShots.push_back(std::move(voice));
    else
        _clipVoice = std::move(voice);
    if (!_joined) {
        _joined = true;
        system.AddSource(*this);
    }
}

// Can be called repeatedly: without voices and with _joined false it changes nothing. Disabling,
// destroying and the destructor rely on that.
void SoundSource::DropVoices() {
    AudioSystem& system = AudioSystem::Instance();
    ForEachVoice([&](Voice& voice) { system.EndVoice(voice); });
    _clipVoice.reset();
    _oneShots.clear();
    if (_joined) {
        _joined = false;
        system.RemoveSource(*this);
    }
}

void SoundSource::Play() {
    if (!CanSound()) return Refused("Play");
    // The old voice ends before the samples are looked up, so a Play that finds none still stops
    // the clip.
    if (_clipVoice) {
        AudioSystem::Instance().EndVoice(*_clipVoice);
        _clipVoice.reset();
    }
    std::shared_ptr<AudioClip> current = Clip();
    std::shared_ptr<const ClipSamples> samples = current ? SamplesOf(*current) : nullptr;
    if (!samples) {
        if (_oneShots.empty()) DropVoices();
        return;
    }
    Voice voice;
    voice.samples = std::move(samples);
    StartVoice(std::move(voice));
}

void SoundSource::Stop() {
    DropVoices();
}

void SoundSource::Pause() {
    ForEachVoice([](Voice& voice) { voice.paused = true; });
}

void SoundSource::Resume() {
    if (!CanSound()) return Refused("Resume");
    ForEachVoice([](Voice& voice) { voice.paused = false; });
}

bool SoundSource::IsPlaying() const {
    if (!CanSound()) return false;
    if (_clipVoice && !_clipVoice->paused) return true;
    return std::any_of(_oneShots.begin(), _oneShots.end(), [](const Voice& voice) { return !voice.paused; });
}

void SoundSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    if (!CanSound()) return Refused("PlayOneShot");
    std::shared_ptr<const ClipSamples> samples = oneShot ? SamplesOf(*oneShot) : nullptr;
    if (!samples) return;
    Voice voice;
    voice.samples = std::move(samples);
    voice.oneShot = true;
    // Held at 0 from below only, so a scale above 1 can lift a one-shot over the source's own
    // volume.
    voice.volumeScale = std::max(0.0f, volumeScale);
    StartVoice(std::move(voice));
}

float SoundSource::PlaybackTime() const {
    if (!_clipVoice || !CanSound()) return 0.0f;
    // The position counts source frames, so 66150 frames at 44100 Hz read as 1.5 seconds.
    return static_cast<float>(_clipVoice->position / _clipVoice->samples->sampleRate);
}

void SoundSource::SetPlaybackTime(float seconds) {
    if (!_clipVoice || !std::isfinite(seconds)) return;
    const ClipSamples& samples = *_clipVoice->samples;
    const double frames = static_cast<double>(samples.FrameCount());
    // The end itself is allowed; the clip then stops, or wraps when looping, the next time Advance
    // moves it.
    _clipVoice->position = std::clamp(static_cast<double>(seconds) * samples.sampleRate, 0.0, frames);
    AudioSystem::Instance().SeekVoice(*_clipVoice);
}

void SoundSource::Advance(double seconds, std::uint64_t frame) {
    const double speed = std::clamp(pitch, 0.0f, 2.0f);
    AudioSystem& system = AudioSystem::Instance();
    auto advance = [&](Voice& voice) {
        // A voice whose start frame is this one waits for the next, so time from before it began
        // is not charged to it.
        if (voice.paused || voice.startFrame == frame) return false;
        const double frames = static_cast<double>(voice.samples->FrameCount());
        // At pitch 1.5, 0.02 seconds of a 44100 Hz clip move the position by 1323 frames.
        voice.position += seconds * speed * voice.samples->sampleRate;
        // A sliver below the end counts as the end, so a clip of exactly n frames ends on time
        // however its frame times add up.
        if (voice.position < frames - 1e-4) return false;
        if (!voice.oneShot && loop && frames > 0.0) {
            voice.position = std::fmod(voice.position, frames);
            // The sliver counts after wrapping too: in a 1000-frame clip 999.99995 becomes 0,
            // where playback time would otherwise read as the full length.
            if (voice.position > frames - 1e-4) voice.position = 0.0;
            return false; // the mixer wraps on its own; a seek here would only jolt it
        }
        system.EndVoice(voice);
        return true;
    };
    if (_clipVoice && advance(*_clipVoice)) _clipVoice.reset();
    std::erase_if(_oneShots, advance);
    // Leaves the system once the last voice has ended, so RemoveSource can run from inside
    // Advance.
    if (!_clipVoice && _oneShots.empty()) DropVoices();
}

StereoGain SoundSource::GainsFor(const Voice& voice, const ListenerPose& listener) const {
    // Only the gains go silent; the voices still advance, so unmuting picks the sound up further
    // on.
    if (mute) return {0.0f, 0.0f};
    float level = std::clamp(volume, 0.0f, 1.0f) * voice.volumeScale;
    if (_output) level *= _output->OutputVolume();
    const float blend = std::clamp(spatialBlend, 0.0f, 1.0f);
    float pan = std::clamp(stereoPan, -1.0f, 1.0f);
    if (blend > 0.0f) {
        const Vector3 position = GetTransform().Position();
        const float distance = Vector3::Distance(listener.position, position);
        const float falloff = RolloffGain(rolloffMode, rolloffCurve, minDistance, maxDistance, distance);
        // The blend slides between no fall-off and the full one: a falloff of 0.2 at blend 0.5
        // gives a factor of 0.6.
        level *= 1.0f + (falloff - 1.0f) * blend;
        // Blended the same way: with stereoPan 0 and a source fully to the right, blend 0.5 gives
        // pan 0.5, which halves the left channel.
        pan += (DirectionPan(listener, position) - pan) * blend;
    }
    const StereoGain balance = PanGains(pan);
    return {level * balance.left, level * balance.right};
}

void SoundSource::EnableStep() {
    if (!playWhenCreated || _playedWhenCreated) return;
    // Set before playing and never cleared, so disabling and enabling again does not start the
    // clip anew. It stays false while playWhenCreated is off, so switching that on later takes
    // effect at the next enable step.
    _playedWhenCreated = true;
    Play();
}

void SoundSource::DisableStep() {
    DropVoices();
}

void SoundSource::DestroyStep() {
    DropVoices();
}

} // namespace engine::audio
