#pragma once
// A sound source on a scene object: one clip it plays, loops and seeks, and any number of
// one-shots over it.
//
// How it behaves (what the game's fades and pauses lean on):
// - Playing means any of its sounds is running and not paused: the clip or a one-shot.
// - Play() restarts the clip from the start, unpaused; running and held one-shots stay as they
//   are. Stop() ends the clip and every one-shot. Pause() holds everything that sounds, where it
//   is; Resume() continues exactly what was held. A one-shot started while the source is paused
//   sounds at once. A game pause is Pause() on every source that should stand still for it;
//   a source left alone plays on through it.
// - A disabled source, or one on an inactive object, plays nothing: disabling stops every
//   sound, it then reads as not playing with playback time 0, and Play, PlayOneShot and Resume
//   are refused with a warning until it is enabled again.
// - The clip's playback time reads 0 when the clip is neither playing nor paused; a
//   non-looping clip that reaches its end stops by itself. One-shots never loop.
// - Volume, pitch, pan, distances and the output group are read every frame, so changes reach
//   the clip and the one-shots alike. Pitch in 0..2 changes speed and tone by resampling.
// Voices advance with unscaled time (see AudioSystem.h). Main thread only.

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Spatial.h"
#include "engine/core/Component.h"
#include "engine/math/Curve.h"
#include "engine/reflect/AssetRef.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace engine::audio {

class SoundSource : public Component {
    ENGINE_TYPE_NAME("Engine.Audio.SoundSource")
public:
    SoundSource() = default;
    ~SoundSource() override;

    // ---- editor-set ----
    // The clip Play() plays; set it from code with SetClip.
    AssetRef<AudioClip> clip;
    // The clip starts over at its end instead of stopping.
    bool loop = false;
    // Plays the clip at the source's first enable step.
    bool playWhenCreated = false;
    // 0..1.
    float volume = 1.0f;
    // 0 (most important) .. 256; decides which voices are mixed when there are too many.
    int priority = 128;
    // 0..2: playback speed, 1 as recorded.
    float pitch = 1.0f;
    // -1 (left) .. 1 (right) for the flat part of the sound.
    float stereoPan = 0.0f;
    // 0 flat (pan and no fall-off) .. 1 placed in the world (direction and fall-off).
    float spatialBlend = 0.0f;
    // Closer than this the sound does not get louder.
    float minDistance = 1.0f;
    // Farther than this the sound does not get quieter.
    float maxDistance = 500.0f;
    // The fall-off with distance.
    RolloffMode rolloffMode = RolloffMode::Logarithmic;
    // Custom fall-off: gain (0..1) over distance in world units.
    Curve rolloffCurve;
    // Kept for content that sets it; the mixer has no reverb zones to bypass.
    bool bypassReverbZones = false;
    // Silences the source; it keeps playing.
    bool mute = false;

    // ---- code ----
    // The clip Play() plays, or null.
    std::shared_ptr<AudioClip> Clip() const;
    // Replaces the clip; the old one stops if it was playing (one-shots go on).
    void SetClip(std::shared_ptr<AudioClip> newClip);
    // The same with a clip an editor-set field names (null when it names none).
    void SetClip(const AssetRef<AudioClip>& newClip) { SetClip(Shared(newClip)); }
    // The mixer group the source is heard through, or null for straight to the output.
    const std::shared_ptr<MixerGroup>& OutputGroup() const { return _output; }
    // Routes the source through a group.
    void SetOutputGroup(std::shared_ptr<MixerGroup> group) { _output = std::move(group); }

    // Plays the clip from its start (loading its samples if they were unloaded).
    void Play();
    // Ends the clip and every one-shot.
    void Stop();
    // Holds every sound of the source where it is.
    void Pause();
    // Continues what Pause() held.
    void Resume();
    // True while the clip or a one-shot sounds (paused sounds do not count).
    bool IsPlaying() const;
    // Plays a clip once over whatever plays, at volume x volumeScale.
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1.0f);
    // The same with a clip an editor-set field names.
    void PlayOneShot(const AssetRef<AudioClip>& oneShot, float volumeScale = 1.0f) {
        PlayOneShot(Shared(oneShot), volumeScale);
    }
    // The clip's position in seconds; 0 when it is neither playing nor paused.
    float PlaybackTime() const;
    // Moves the playing or paused clip to this time (held within its length).
    void SetPlaybackTime(float seconds);

    void EnableStep() override;
    void DisableStep() override;
    void DestroyStep() override;

private:
    friend class AudioSystem;
    // The clip a field names, sharing the field's hold on it.
    static std::shared_ptr<AudioClip> Shared(const AssetRef<AudioClip>& ref) {
        return ref.Get() ? std::shared_ptr<AudioClip>(ref.Resolved(), ref.Get()) : nullptr;
    }
    // Enabled on an active object.
    bool CanSound() const;
    // The source's voices for the system's passes; the clip's first.
    template <class F> void ForEachVoice(F&& f);
    // The channel gains a voice of this source gets for a listener: volume, group, fall-off, pan.
    StereoGain GainsFor(const Voice& voice, const ListenerPose& listener) const;
    // Advances every voice by `seconds` and drops those that ended.
    void Advance(double seconds, std::uint64_t frame);
    void StartVoice(Voice voice);
    void DropVoices();
    void Refused(const char* operation) const;

    std::optional<Voice> _clipVoice;
    std::vector<Voice> _oneShots;
    std::shared_ptr<MixerGroup> _output;
    bool _joined = false;
    bool _playedWhenCreated = false;
};

template <class F> void SoundSource::ForEachVoice(F&& f) {
    if (_clipVoice) f(*_clipVoice);
    for (Voice& voice : _oneShots)
        f(voice);
}

} // namespace engine::audio
