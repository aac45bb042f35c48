// The sound changes over time: fades, volume changes, crossfades, switches and custom audio.
// Every step adds the game clock's frame time, which is zero while the game is paused, so a
// pause holds every fade where it is. The routines belong to whoever runs them; they hold the
// sound sources by weak handle and end quietly when one goes away.

#include "game/foundation/media/AudioComponent.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Wait.h"
#include "engine/math/Random.h"
#include "game/foundation/services/GameLogicManager.h"

#include <algorithm>

namespace Shared::Components {

namespace {

using Managers::GameLogicManager;

constexpr float SwitchFadeSeconds = 0.1f;
constexpr float CustomAudioFadeOutSeconds = 0.25f;

float FadeT(float elapsed, float duration) {
    return std::clamp(elapsed / duration, 0.0f, 1.0f);
}

} // namespace

engine::Routine AudioComponent::Finished() {
    co_return;
}

// ---- public routines ----

engine::Routine AudioComponent::FadeOut(float duration) {
    return FadeOutRoutine(this, duration);
}

engine::Routine AudioComponent::FadeIn(Clip clip, float duration, bool loop) {
    return FadeInRoutine(this, std::move(clip), duration, loop);
}

engine::Routine AudioComponent::FadeInNoVolume(Clip clip, float duration, bool loop) {
    return FadeInNoVolumeRoutine(this, std::move(clip), duration, loop);
}

engine::Routine AudioComponent::ChangeVolume(float targetVolume, float duration) {
    return ChangeVolumeRoutine(this, targetVolume, duration);
}

engine::Routine AudioComponent::Crossfade(engine::Ref<AudioComponent> from, engine::Ref<AudioComponent> to,
                                          float duration) {
    return CrossfadeRoutine(from, to, duration);
}

engine::Routine AudioComponent::SwitchAudio(Clip clip, bool loop) {
    return SwitchAudioRoutine(this, std::move(clip), loop);
}

engine::Routine AudioComponent::SwitchAudio(const ClipList& clips, bool loop) {
    if (clips.empty()) return Finished();
    const int index = engine::Random::Range(0, static_cast<int>(clips.size()));
    return SwitchAudio(clips[static_cast<std::size_t>(index)], loop);
}

engine::Routine AudioComponent::PlayCustomAudio(Clip clip, bool loop, bool isPriority) {
    return PlayCustomAudioRoutine(this, std::move(clip), loop, isPriority);
}

engine::Routine AudioComponent::PlayCustomAudio(const ClipList& clips, bool loop, bool isPriority) {
    if (clips.empty()) return Finished();
    const int index = engine::Random::Range(0, static_cast<int>(clips.size()));
    return PlayCustomAudio(clips[static_cast<std::size_t>(index)], loop, isPriority);
}

engine::Routine AudioComponent::PlayCustomAudio(Clip clip, int durationMs, int delayMs) {
    return PlayCustomAudioWithDurationRoutine(this, std::move(clip), durationMs, delayMs);
}

engine::Routine AudioComponent::WaitWhilePlaying() {
    return WaitWhilePlayingRoutine(this);
}

// ---- fades ----

engine::Routine AudioComponent::FadeOutRoutine(engine::Ref<AudioComponent> self, float duration) {
    if (!self || !self->IsPlaying()) co_return;
    const float start = self->Volume();
    for (float elapsed = 0.0f; elapsed < duration;) {
        elapsed += GameLogicManager::DeltaTime();
        self->SetVolume(start * (1.0f - FadeT(elapsed, duration)));
        co_await engine::NextFrame();
        if (!self) co_return;
    }
    self->Stop();
    // The next play starts at the volume the sound had before it faded.
    self->SetVolume(start);
}

engine::Routine AudioComponent::FadeInRoutine(engine::Ref<AudioComponent> self, Clip clip, float duration,
                                              bool loop) {
    if (!self) co_return;
    self->PlayInternal(clip, loop);
    if (!self->ValidatePlayback(clip)) co_return;
    // The configured volume, not whatever a previous fade left behind.
    const float target = self->volume;
    self->SetVolume(0.0f);
    for (float elapsed = 0.0f; elapsed < duration;) {
        elapsed += GameLogicManager::DeltaTime();
        self->SetVolume(target * FadeT(elapsed, duration));
        co_await engine::NextFrame();
        if (!self) co_return;
    }
    self->SetVolume(target);
}

engine::Routine AudioComponent::FadeInNoVolumeRoutine(engine::Ref<AudioComponent> self, Clip clip,
                                                      float duration, bool loop) {
    if (!self) co_return;
    self->PlayInternal(clip, loop);
    if (!self->ValidatePlayback(clip)) co_return;
    // Scaled from the volume the source already had, so the sound rises to where it was set.
    const float start = self->Volume();
    for (float elapsed = 0.0f; elapsed < duration;) {
        elapsed += GameLogicManager::DeltaTime();
        self->SetVolume(start * FadeT(elapsed, duration));
        co_await engine::NextFrame();
        if (!self) co_return;
    }
    self->SetVolume(start);
}

engine::Routine AudioComponent::ChangeVolumeRoutine(engine::Ref<AudioComponent> self, float targetVolume,
                                                    float duration) {
    if (!self) co_return;
    const float start = self->Volume();
    for (float elapsed = 0.0f; elapsed < duration;) {
        elapsed += GameLogicManager::DeltaTime();
        self->SetVolume(start + (targetVolume - start) * FadeT(elapsed, duration));
        co_await engine::NextFrame();
        if (!self) co_return;
    }
    self->SetVolume(targetVolume);
}

engine::Routine AudioComponent::CrossfadeRoutine(engine::Ref<AudioComponent> from,
                                                 engine::Ref<AudioComponent> to, float duration) {
    if (!to) {
        co_await engine::NextFrame();
        co_return;
    }
    if (!from || !from->Owner().ActiveInTree()) co_return;
    if (!to->IsPlaying()) to->PlayDefaultAudioClip(false);
    to->SetPitch(from->Pitch());
    const float fromStart = from->Volume();
    const float toStart = to->Volume();
    for (float elapsed = 0.0f; elapsed < duration;) {
        elapsed += GameLogicManager::DeltaTime();
        const float t = FadeT(elapsed, duration);
        from->SetVolume(fromStart * (1.0f - t));
        to->SetVolume(toStart * t);
        co_await engine::NextFrame();
        if (!from || !to) co_return;
    }
    from->Stop();
    // Both keep their old volumes for the next time they play.
    from->SetVolume(fromStart);
    to->SetVolume(toStart);
}

// ---- switch and custom audio ----

engine::Routine AudioComponent::SwitchAudioRoutine(engine::Ref<AudioComponent> self, Clip clip, bool loop) {
    if (!clip) co_return;
    co_await FadeOutRoutine(self, SwitchFadeSeconds);
    co_await FadeInRoutine(self, clip, SwitchFadeSeconds, loop);
}

engine::Routine AudioComponent::PlayCustomAudioRoutine(engine::Ref<AudioComponent> self, Clip clip, bool loop,
                                                       bool isPriority) {
    if (!self) co_return;
    self->_isCustomAudioPlaying = true;
    if (isPriority)
        self->PlayInternal(clip, loop);
    else
        co_await SwitchAudioRoutine(self, clip, loop);
    co_await WaitWhilePlayingRoutine(self);
    if (self) self->_isCustomAudioPlaying = false;
}

engine::Routine AudioComponent::PlayCustomAudioWithDurationRoutine(engine::Ref<AudioComponent> self,
                                                                   Clip clip, int durationMs, int delayMs) {
    if (!self) co_return;
    self->_isCustomAudioPlaying = true;
    co_await SwitchAudioRoutine(self, clip, false);
    const float duration = static_cast<float>(durationMs) / 1000.0f;
    // Until the clip ends or the duration is used up, whichever comes first.
    for (float played = 0.0f; self && played < duration && self->IsPlaying();) {
        played += GameLogicManager::DeltaTime();
        co_await engine::NextFrame();
    }
    co_await FadeOutRoutine(self, CustomAudioFadeOutSeconds);
    if (delayMs > 0) co_await engine::WaitSeconds(static_cast<double>(delayMs) / 1000.0);
    if (self) self->_isCustomAudioPlaying = false;
}

engine::Routine AudioComponent::WaitWhilePlayingRoutine(engine::Ref<AudioComponent> self) {
    while (self && self->IsPlaying())
        co_await engine::NextFrame();
}

} // namespace Shared::Components
