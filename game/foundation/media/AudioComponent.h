#pragma once
// The sound-source component every sounding object of the game carries beside its SoundSource:
// it configures that source once (channel, priority, distances, the game's rolloff curve,
// volume), plays clips through one tracked play routine or as overlapping one-shots, pauses and
// resumes with the game, and hands out fade, switch and custom-audio routines for callers to run.

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Curve.h"
#include "engine/reflect/AssetRef.h"
#include "game/foundation/media/AudioManager.h"

#include <memory>
#include <vector>

namespace Shared::Components {

class AudioComponent : public engine::Component {
    ENGINE_TYPE_NAME("Shared.Components.AudioComponent")
public:
    using Clip = std::shared_ptr<engine::audio::AudioClip>;
    using ClipList = std::vector<Clip>;

    // ---- editor-set ----
    // The clip of PlayDefaultAudioClip.
    engine::AssetRef<engine::audio::AudioClip> defaultAudioClip;
    // Whether the default clip loops.
    bool useDefaultClipLoop = false;
    // Plays the default clip as soon as the component is set up.
    bool playerDefaultClipOnAwake = false;
    // Waits a random 1..10 s of scaled time before PlayDefaultAudioClip plays.
    bool useAudioDelay = false;
    // The mixer channel the source is routed through.
    Managers::AudioChannelType channelType = Managers::AudioChannelType::Master;
    // 0 flat, 1 fully positional.
    float spatialBlend = 1.0f;
    // The configured volume: given to the source at set-up and the target of fade-ins.
    float volume = 1.0f;
    // The source's priority.
    int priority = 128;
    // Keeps playing through the game's pause of audio.
    bool playInPause = false;
    // Replaced at set-up by the game's fixed rolloff curve.
    engine::Curve animationCurve;
    // The source's maximum distance.
    float audioMaxDistance = 15.0f;
    // The source's minimum distance.
    float audioMinDistance = 1.0f;

    // ---- helpers for editor-set clip fields ----
    // The clip a field names, sharing the field's hold on it; null when it names none.
    static Clip ClipOf(const engine::AssetRef<engine::audio::AudioClip>& ref);
    // The clips of a list field, in order.
    static ClipList ClipsOf(const std::vector<engine::AssetRef<engine::audio::AudioClip>>& refs);

    // ---- properties ----
    // 0.75 x audioMaxDistance.
    float MaxDistance() const { return 0.75f * audioMaxDistance; }
    // The source plays, or this component paused it.
    bool IsPlaying() const;
    // Set while this component holds its source paused.
    bool IsPaused() const { return _isPaused; }
    // Sets the pause mark.
    void SetIsPaused(bool paused) { _isPaused = paused; }
    // No source, or the source is not playing.
    bool IsStopped() const;
    // Set while a custom-audio routine runs.
    bool IsCustomAudioPlaying() const { return _isCustomAudioPlaying; }
    // Sets the custom-audio mark.
    void SetIsCustomAudioPlaying(bool playing) { _isCustomAudioPlaying = playing; }
    // The configured volume.
    float DefaultVolume() const { return volume; }
    // The source's volume; 0 without a source.
    float Volume() const;
    // Sets the source's volume, held in 0..1.
    void SetVolume(float value);
    // Playback time over clip length while playing; else 0.
    float Progress() const;
    // The default clip.
    Clip DefaultClip() const { return ClipOf(defaultAudioClip); }
    // Replaces the default clip.
    void SetDefaultClip(Clip clip);
    // The source's clip; null without a source.
    Clip CurrentClip() const;
    // The source's playback time in seconds; 0 without a source.
    float Time() const;
    // Moves the playback time.
    void SetTime(float seconds);
    // The source's pitch; 1 without a source.
    float Pitch() const;
    // Sets the pitch, held in 0..2.
    void SetPitch(float pitch);
    // The source's stereo pan; 0 without a source.
    float Pan() const;
    // Sets the pan, held in -1..1.
    void SetPan(float pan);
    // The source's spatial blend; 0 without a source.
    float SpatialBlend() const;
    // Sets the spatial blend, held in 0..1.
    void SetSpatialBlend(float blend);

    // ---- playing ----
    // The one-time set-up; also runs when the component is created.
    void Init();
    // Restarts the tracked play routine with the default clip.
    void PlayDefaultAudioClip(bool useOnAwake);
    // Restarts the tracked play routine with one clip.
    void Play(Clip clip, bool loop);
    // Restarts the tracked play routine with a random clip of the list.
    void Play(ClipList clips, bool loop);
    // Plays a clip over whatever plays, leaving the source's clip alone.
    void PlayOneShot(Clip clip);
    // Plays a random clip of the list over whatever plays.
    void PlayOneShot(const ClipList& clips);
    // Stops the source and clears its clip; the pause mark stays.
    void Stop();
    // Sets the source's mute flag.
    void Mute(bool isMute);
    // Pauses a playing source and marks it as paused by this component.
    void Pause();
    // Resumes the source if this component paused it.
    void UnPause();
    // Handler of the game's audio pause.
    void OnPauseAction(bool state);
    // Stops the tracked play routine, then the source.
    void ResetComponent();

    // ---- routines for the caller to run (one step at once, then one per frame of game time) ----
    // Fades the playing source to silence, stops it and restores its volume.
    engine::Routine FadeOut(float duration);
    // Plays the clip and fades it from 0 to the configured volume.
    engine::Routine FadeIn(Clip clip, float duration, bool loop);
    // Plays the clip and fades it from 0 to the volume the source had.
    engine::Routine FadeInNoVolume(Clip clip, float duration, bool loop);
    // Moves the volume linearly to the target.
    engine::Routine ChangeVolume(float targetVolume, float duration);
    // Fades `from` out and `to` in; both volumes are restored at the end.
    static engine::Routine Crossfade(engine::Ref<AudioComponent> from, engine::Ref<AudioComponent> to,
                                     float duration);
    // A quick fade out of what plays, then a quick fade in of the clip.
    engine::Routine SwitchAudio(Clip clip, bool loop);
    // The same with a random clip of the list; an empty list does nothing.
    engine::Routine SwitchAudio(const ClipList& clips, bool loop);
    // Plays a clip with the custom-audio mark set until it stops playing.
    engine::Routine PlayCustomAudio(Clip clip, bool loop, bool isPriority);
    // The same with a random clip of the list; an empty list does nothing.
    engine::Routine PlayCustomAudio(const ClipList& clips, bool loop, bool isPriority);
    // Plays a clip for at most `durationMs` of game time, fades it out, then keeps the mark for `delayMs`.
    engine::Routine PlayCustomAudio(Clip clip, int durationMs, int delayMs);
    // Waits frame by frame while IsPlaying holds.
    engine::Routine WaitWhilePlaying();

    // ---- steps ----
    // Runs the set-up.
    void CreationStep() override;
    // Enables the source, follows the game's audio pause and resumes what this component paused.
    void EnableStep() override;
    // Disables the source, stops following the audio pause and pauses what still plays.
    void DisableStep() override;
    // Stops the tracked play routine.
    void DestroyStep() override;

private:
    // Active and enabled with a source; without a source it runs the set-up and says no.
    bool ValidateActivity();
    // ValidateActivity and a clip is given.
    bool ValidatePlayback(const Clip& clip);
    // Plays the clip when allowed; else leaves it (and the loop flag) on the source for later.
    void PlayInternal(const Clip& clip, bool loop);
    // Routes the source to its channel, sets its volume and installs the rolloff curve.
    void SetupSpatialSettings();
    // The game's fixed rolloff: full gain at 1, silent at 10.
    void SetupAnimationCurve();
    // Plays the default clip at once when the editor asked for it.
    void CheckDefaultClip();
    // Replaces the tracked play routine (only on an active object, where routines can run).
    void RestartTracked(engine::Routine routine);
    // The source, or null when none was found at set-up or it is gone.
    engine::audio::SoundSource* Source() const { return _audioSource.Get(); }

    // Waits frame by frame until the component has a source.
    engine::Routine WaitForAudioSource();
    // The tracked routine of PlayDefaultAudioClip, with its optional random delay.
    engine::Routine PlayDefaultRoutine();
    // The tracked routine of Play with one clip.
    engine::Routine PlayRoutine(Clip clip, bool loop);
    // The tracked routine of Play with a list, judged by its first clip.
    engine::Routine PlayListRoutine(ClipList clips, bool loop);
    // An untracked one-shot of one clip.
    engine::Routine OneShotRoutine(Clip clip);
    // An untracked one-shot of a random clip of the list.
    engine::Routine OneShotListRoutine(ClipList clips);

    // The inner routines hold the component by weak handle: the caller's runner may outlive it.
    // A routine that ends at once.
    static engine::Routine Finished();
    // Linear fade to silence, then stop and restore the volume.
    static engine::Routine FadeOutRoutine(engine::Ref<AudioComponent> self, float duration);
    // Plays the clip and fades from 0 to the configured volume.
    static engine::Routine FadeInRoutine(engine::Ref<AudioComponent> self, Clip clip, float duration,
                                         bool loop);
    // Plays the clip and fades from 0 to the volume the source had at the start.
    static engine::Routine FadeInNoVolumeRoutine(engine::Ref<AudioComponent> self, Clip clip, float duration,
                                                 bool loop);
    // Linear move from the current volume to the target.
    static engine::Routine ChangeVolumeRoutine(engine::Ref<AudioComponent> self, float targetVolume,
                                               float duration);
    // Fades `from` out and `to` in, restoring both volumes at the end.
    static engine::Routine CrossfadeRoutine(engine::Ref<AudioComponent> from, engine::Ref<AudioComponent> to,
                                            float duration);
    // A 0.1 s fade out, then a 0.1 s fade in of the clip.
    static engine::Routine SwitchAudioRoutine(engine::Ref<AudioComponent> self, Clip clip, bool loop);
    // Custom audio that keeps its mark while the clip sounds.
    static engine::Routine PlayCustomAudioRoutine(engine::Ref<AudioComponent> self, Clip clip, bool loop,
                                                  bool isPriority);
    // Custom audio cut after a duration, faded out, with the mark kept for a delay.
    static engine::Routine PlayCustomAudioWithDurationRoutine(engine::Ref<AudioComponent> self, Clip clip,
                                                              int durationMs, int delayMs);
    // Waits frame by frame while the component plays.
    static engine::Routine WaitWhilePlayingRoutine(engine::Ref<AudioComponent> self);

    // The set-up has run.
    bool _isInit = false;
    // The source found on the own object at set-up; the object owns it.
    engine::Ref<engine::audio::SoundSource> _audioSource;
    // The one tracked play routine, or none.
    engine::RoutineHandle _currentPlayRoutine;
    // This component holds its source paused.
    bool _isPaused = false;
    // A custom-audio routine is under way.
    bool _isCustomAudioPlaying = false;
};

} // namespace Shared::Components
