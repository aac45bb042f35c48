/*
 * Plays clips through the SoundSource on the same object and adds channel routing, random picks,
 * delayed starts and pausing on the game's signal. Init looks the source up once and copies the
 * configured settings to it; from then on the volume, pitch, pan and blend accessors work on the
 * source, not on the fields. Play requests share one tracked routine, so a new request replaces a
 * waiting one, while one-shots stay outside it. _isPaused remembers a pause made here, and UnPause
 * resumes nothing else.
 */
#include "game/foundation/media/AudioComponent.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Wait.h"
#include "engine/math/Random.h"
#include "engine/reflect/Reflect.h"
#include "engine/toolkit/ManagerRegistry.h"
#include "game/foundation/services/GameLogicManager.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Shared::Components {

// Volume, priority, blend and distances reach the source once, during Init, so writing those
// fields later does not change it. useAudioDelay, useDefaultClipLoop and playInPause are read
// again at each use.
ENGINE_REFLECT(AudioComponent, "Shared.Components.AudioComponent", engine::Component) {
    type.Field("defaultAudioClip", &AudioComponent::defaultAudioClip);
    type.Field("useDefaultClipLoop", &AudioComponent::useDefaultClipLoop);
    type.Field("playerDefaultClipOnAwake", &AudioComponent::playerDefaultClipOnAwake);
    type.Field("useAudioDelay", &AudioComponent::useAudioDelay);
    type.Field("channelType", &AudioComponent::channelType);
    type.Field("spatialBlend", &AudioComponent::spatialBlend);
    type.Field("volume", &AudioComponent::volume);
    type.Field("priority", &AudioComponent::priority);
    type.Field("playInPause", &AudioComponent::playInPause);
    type.Field("animationCurve", &AudioComponent::animationCurve);
    type.Field("audioMaxDistance", &AudioComponent::audioMaxDistance);
    type.Field("audioMinDistance", &AudioComponent::audioMinDistance);
}

namespace {

// A uniformly chosen entry of a list that is known not to be empty.
const AudioComponent::Clip& PickOne(const AudioComponent::ClipList& clips) {
    // The index must stay below the size, so this counts on the integer Range leaving out its
    // upper bound: three clips give 0, 1 or 2. Callers turn empty lists away first.
    return clips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))];
}

} // namespace

AudioComponent::Clip AudioComponent::ClipOf(const engine::AssetRef<engine::audio::AudioClip>& ref) {
    return ref.Get() ? Clip(ref.Resolved(), ref.Get()) : nullptr;
}

AudioComponent::ClipList
AudioComponent::ClipsOf(const std::vector<engine::AssetRef<engine::audio::AudioClip>>& refs) {
    // A reference without a clip stays in the list as null, so positions match the input. That
    // matters because the play methods judge a list by its first entry.
    ClipList clips;
    clips.reserve(refs.size());
    for (const auto& ref : refs)
        clips.push_back(ClipOf(ref));
    return clips;
}

// ---- properties ----

bool AudioComponent::IsPlaying() const {
    const auto* source = Source();
    // A sound paused through Pause still counts as playing.
    return (source && source->IsPlaying()) || _isPaused;
}

bool AudioComponent::IsStopped() const {
    // Looks at the source alone and ignores _isPaused, so this is not the exact opposite of
    // IsPlaying: during a pause both can be true.
    const auto* source = Source();
    return !source || !source->IsPlaying();
}

float AudioComponent::Volume() const {
    const auto* source = Source();
    return source ? source->volume : 0.0f;
}

void AudioComponent::SetVolume(float value) {
    // Changes the source and leaves the volume field as configured. Values outside 0 to 1 are
    // clamped, so 1.4 becomes 1.
    if (auto* source = Source()) source->volume = std::clamp(value, 0.0f, 1.0f);
}

float AudioComponent::Progress() const {
    const auto* source = Source();
    // IsPlaying includes the paused state, so progress is still reported during a pause.
    if (!IsPlaying() || !source) return 0.0f;
    const Clip clip = source->Clip();
    // Guards the division below against a missing clip or one of zero length. With a clip of 12
    // seconds, second 3 gives 0.25.
    if (!clip || clip->Length() <= 0.0f) return 0.0f;
    return source->PlaybackTime() / clip->Length();
}

void AudioComponent::SetDefaultClip(Clip clip) {
    // The address has to be read before the next line moves the clip away. A null clip stores an
    // empty address.
    defaultAudioClip.SetAddress(clip ? clip->Address() : std::string());
    defaultAudioClip.SetResolved(std::move(clip));
}

AudioComponent::Clip AudioComponent::CurrentClip() const {
    const auto* source = Source();
    return source ? source->Clip() : nullptr;
}

float AudioComponent::Time() const {
    const auto* source = Source();
    return source ? source->PlaybackTime() : 0.0f;
}

void AudioComponent::SetTime(float seconds) {
    if (auto* source = Source()) source->SetPlaybackTime(seconds);
}

float AudioComponent::Pitch() const {
    const auto* source = Source();
    // Without a source the answer is the neutral pitch 1, where the other getters fall back to 0.
    return source ? source->pitch : 1.0f;
}

void AudioComponent::SetPitch(float pitch) {
    if (auto* source = Source()) source->pitch = std::clamp(pitch, 0.0f, 2.0f);
}

float AudioComponent::Pan() const {
    const auto* source = Source();
    return source ? source->stereoPan : 0.0f;
}

void AudioComponent::SetPan(float pan) {
    if (auto* source = Source()) source->stereoPan = std::clamp(pan, -1.0f, 1.0f);
}

float AudioComponent::SpatialBlend() const {
    const auto* source = Source();
    return source ? source->spatialBlend : 0.0f;
}

void AudioComponent::SetSpatialBlend(float blend) {
    if (auto* source = Source()) source->spatialBlend = std::clamp(blend, 0.0f, 1.0f);
}

// ---- set-up ----

void AudioComponent::Init() {
    if (_isInit) return;
    // Marked first, so a step that fails is never tried again.
    _isInit = true;
    _audioSource = Owner().Get<engine::audio::SoundSource>();
    if (auto* source = Source()) {
        // Silent until the channel step gives it its volume.
        source->volume = 0.0f;
        source->priority = priority;
        source->rolloffMode = engine::audio::RolloffMode::Custom;
        source->maxDistance = audioMaxDistance;
        source->minDistance = audioMinDistance;
        source->spatialBlend = spatialBlend;
        source->bypassReverbZones = false;
    } else {
        engine::Log::Error("The sound source component is missing on the object '" + Owner().Name() + "'.",
                           this);
    }
    // Comes before the default clip starts, so that the clip begins with its mixer group, volume
    // and rolloff curve in place.
    SetupSpatialSettings();
    CheckDefaultClip();
}

void AudioComponent::SetupSpatialSettings() {
    try {
        auto* manager = engine::toolkit::Managers::Find<Managers::AudioManager>();
        // Thrown only to reach the handler below, which logs it like a failure in the group
        // look-up. Init then carries on, with the source still at volume 0.
        if (!manager) throw std::runtime_error("The AudioManager is missing.");
        auto* source = Source();
        // Init has already logged the missing source, so nothing more is said here.
        if (!source) return;
        source->SetOutputGroup(manager->GetAudioMixerGroup(channelType));
        SetVolume(volume);
        SetupAnimationCurve();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Error SetupSpatialSettings - ") + e.what(), this);
    }
}

void AudioComponent::SetupAnimationCurve() {
    // Pairs of time and value that fall from 1 at time 1 through 0.4 at time 4 to 0 at time 10.
    // The curve built from them replaces whatever animationCurve held before.
    static constexpr float keys[][2] = {{1, 1}, {2, 0.8f}, {4, 0.4f}, {6, 0.2f}, {8, 0.1f}, {10, 0}};
    std::vector<engine::Keyframe> frames;
    for (const auto& key : keys) {
        engine::Keyframe frame;
        frame.time = key[0];
        frame.value = key[1];
        frame.weightedMode = engine::WeightedMode::Both;
        frames.push_back(frame);
    }
    animationCurve = engine::Curve(frames);
    if (auto* source = Source()) source->rolloffCurve = animationCurve;
}

void AudioComponent::CheckDefaultClip() {
    auto* source = Source();
    if (!playerDefaultClipOnAwake || !source) return;
    source->SetClip(defaultAudioClip);
    source->loop = useDefaultClipLoop;
    source->playWhenCreated = true;
    source->Play();
}

// ---- validation and the basic play step ----

bool AudioComponent::ValidateActivity() {
    // A call that finds no source runs Init and still returns false, even if Init has just found
    // one. A Play that comes this early therefore only stores its clip and loop flag on the
    // source.
    if (!Source()) {
        Init();
        return false;
    }
    return Enabled() && Owner().ActiveInTree();
}

bool AudioComponent::ValidatePlayback(const Clip& clip) {
    return ValidateActivity() && clip != nullptr;
}

void AudioComponent::PlayInternal(const Clip& clip, bool loop) {
    auto* source = Source();
    if (ValidatePlayback(clip)) {
        source->SetClip(clip);
        source->loop = loop;
        source->Play();
    } else if (source) {
        // An inactive component keeps the clip for when it plays again.
        source->SetClip(clip);
        // The loop flag is stored along with the clip, so a later start uses the pair that was
        // asked for last.
        source->loop = loop;
    }
}

engine::Routine AudioComponent::WaitForAudioSource() {
    // Checks once per frame without a time limit, and finishes at once when the source is already
    // there. Callers validate again afterwards, since the component may have been disabled during
    // the wait.
    while (!Source())
        co_await engine::NextFrame();
}

// ---- the tracked play routine ----

void AudioComponent::RestartTracked(engine::Routine routine) {
    // Stopping the earlier routine keeps a delayed or waiting request from starting its clip over
    // the newer one. It does not silence a sound the source is already playing.
    StopRoutine(_currentPlayRoutine);
    _currentPlayRoutine = {};
    // Routines cannot run on an inactive object, and every tracked routine would end there at
    // once without playing.
    if (Owner().ActiveInTree()) _currentPlayRoutine = StartRoutine(std::move(routine));
}

void AudioComponent::PlayDefaultAudioClip(bool useOnAwake) {
    // CheckDefaultClip reads this flag during Init, so setting it after Init starts nothing by
    // itself.
    if (useOnAwake) playerDefaultClipOnAwake = true;
    RestartTracked(PlayDefaultRoutine());
}

engine::Routine AudioComponent::PlayDefaultRoutine() {
    if (!ValidatePlayback(DefaultClip())) co_return;
    if (useAudioDelay) {
        co_await engine::WaitSeconds(engine::Random::Range(1.0f, 10.0f));
        // Up to ten seconds have passed, in which the component may have been disabled or the
        // default clip removed, so the earlier check no longer holds.
        if (!ValidatePlayback(DefaultClip())) co_return;
    }
    PlayInternal(DefaultClip(), useDefaultClipLoop);
}

void AudioComponent::Play(Clip clip, bool loop) {
    if (!ValidateActivity()) {
        // An inactive component starts no routine, but its source keeps the request.
        if (auto* source = Source()) {
            source->SetClip(clip);
            source->loop = loop;
        }
        return;
    }
    RestartTracked(PlayRoutine(std::move(clip), loop));
}

engine::Routine AudioComponent::PlayRoutine(Clip clip, bool loop) {
    // The clip is a by-value parameter, so the routine's frame keeps its own copy during the wait.
    co_await WaitForAudioSource();
    PlayInternal(clip, loop);
}

void AudioComponent::Play(ClipList clips, bool loop) {
    // Unlike the single-clip Play, nothing is stored for an inactive object. An empty list still
    // cancels the tracked routine, but the new one ends before Stop, so the current sound goes on.
    RestartTracked(PlayListRoutine(std::move(clips), loop));
}

engine::Routine AudioComponent::PlayListRoutine(ClipList clips, bool loop) {
    if (clips.empty()) co_return;
    co_await WaitForAudioSource();
    // The first entry stands for the list: a list whose first clip is missing plays nothing.
    if (!ValidatePlayback(clips.front())) co_return;
    Source()->Stop();
    PlayInternal(PickOne(clips), loop);
}

// ---- one-shots ----

void AudioComponent::PlayOneShot(Clip clip) {
    if (!ValidateActivity()) return;
    // With the source in place the routine would play at once; footsteps and voices come often
    // enough that the routine is kept for the wait alone.
    if (Source()) {
        // One-shots leave _currentPlayRoutine and the source's clip and loop flag alone, so the
        // main sound is not replaced.
        if (ValidatePlayback(clip)) Source()->PlayOneShot(clip);
        return;
    }
    StartRoutine(OneShotRoutine(std::move(clip)));
}

engine::Routine AudioComponent::OneShotRoutine(Clip clip) {
    co_await WaitForAudioSource();
    if (ValidatePlayback(clip)) Source()->PlayOneShot(clip);
}

void AudioComponent::PlayOneShot(const ClipList& clips) {
    if (!ValidateActivity() || clips.empty()) return;
    // As for one clip: only a missing source needs the routine (and a copy of the list).
    if (Source()) {
        // The first entry decides whether the list plays at all, but the clip heard is a random
        // pick from the whole list.
        if (ValidatePlayback(clips.front())) Source()->PlayOneShot(PickOne(clips));
        return;
    }
    StartRoutine(OneShotListRoutine(clips));
}

engine::Routine AudioComponent::OneShotListRoutine(ClipList clips) {
    if (clips.empty()) co_return;
    co_await WaitForAudioSource();
    if (ValidatePlayback(clips.front())) Source()->PlayOneShot(PickOne(clips));
}

// ---- stop, mute, pause ----

void AudioComponent::Stop() {
    if (auto* source = Source()) {
        // Acts on the source only. A tracked routine still waiting can start its clip afterwards;
        // ResetComponent cancels that one too.
        source->Stop();
        source->SetClip(nullptr);
    }
}

void AudioComponent::Mute(bool isMute) {
    if (auto* source = Source()) source->mute = isMute;
}

void AudioComponent::Pause() {
    auto* source = Source();
    // Only a playing source is marked as paused, so a later UnPause cannot start a sound that was
    // already silent.
    if (!source || !source->IsPlaying()) return;
    _isPaused = true;
    source->Pause();
}

void AudioComponent::UnPause() {
    auto* source = Source();
    if (!source || !_isPaused) return;
    source->Resume();
    _isPaused = false;
}

void AudioComponent::OnPauseAction(bool state) {
    // Skips both directions: a component that ignored the pause has nothing to resume.
    if (playInPause) return;
    if (state)
        Pause();
    else
        UnPause();
}

void AudioComponent::ResetComponent() {
    // The routine goes first, so that no pending request can refill the source after Stop has
    // emptied it.
    StopRoutine(_currentPlayRoutine);
    _currentPlayRoutine = {};
    Stop();
}

// ---- steps ----

void AudioComponent::CreationStep() {
    Init();
}

void AudioComponent::EnableStep() {
    if (auto* source = Source()) source->SetEnabled(true);
    // Paired with the Remove in DisableStep, so pause signals arrive only while the component is
    // enabled.
    Managers::GameLogicManager::OnPauseAudio.Add(this, &AudioComponent::OnPauseAction);
    // Does nothing unless _isPaused is set, so enabling does not start a sound that was never
    // paused.
    UnPause();
}

void AudioComponent::DisableStep() {
    if (auto* source = Source()) source->SetEnabled(false);
    Managers::GameLogicManager::OnPauseAudio.Remove(this, &AudioComponent::OnPauseAction);
    Pause();
}

void AudioComponent::DestroyStep() {
    // A play still waiting for its delay or its source must not run once the component is being
    // destroyed.
    StopRoutine(_currentPlayRoutine);
    _currentPlayRoutine = {};
}

} // namespace Shared::Components
