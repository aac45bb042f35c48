/*
 * Plays, awaits and rewinds a sequence player held by a weak handle, and supplies the sound for
 * audio cues. The methods that read the handle accept a missing player. CreationStep installs one
 * static hook for all sequence players, which needs no TimelineManager instance to run.
 */
#include "game/gameplay/run/TimelineManager.h"

#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Wait.h"
#include "engine/reflect/Reflect.h"
#include "engine/toolkit/ManagerRegistry.h"
#include "game/foundation/media/AudioManager.h"

namespace Healpers {

ENGINE_REFLECT(TimelineManager, "Healpers.TimelineManager", engine::Component) {
    type.Field("timeline", &TimelineManager::timeline);
}

engine::Routine TimelineManager::PlayTimeline() {
    engine::animation::SequencePlayer* player = timeline.Get();
    if (!player) {
        // Without an intro the caller still resumes in a later frame.
        co_await engine::NextFrame();
        co_return;
    }
    player->Play();
    // Read through the weak handle each frame: the player may go with its object.
    while (timeline && timeline->IsPlaying())
        co_await engine::NextFrame();
}

void TimelineManager::QuickReset() {
    engine::animation::SequencePlayer* player = timeline.Get();
    if (!player) return;
    player->SetTime(0.0);
    player->Stop();
    // Comes last, to apply the time set above to the scene.
    player->Evaluate();
}

void TimelineManager::CreationStep() {
    if (!engine::animation::SequencePlayer::GetAudioHook())
        engine::animation::SequencePlayer::SetAudioHook(&TimelineManager::PlayAudioCue);
}

void TimelineManager::PlayAudioCue(engine::animation::SequencePlayer& player, engine::SceneObject* target,
                                   const engine::animation::SequenceAudioCue& cue) {
    // A cue without a target sounds at the player's own object. The position is read now and
    // copied into the callback, since the target may be gone when the load completes.
    const engine::Vector3 point = (target ? target : &player.Owner())->GetTransform().Position();
    const auto handle = engine::Assets::Load<engine::audio::AudioClip>(cue.clip);
    handle.OnCompleted(
        [point, address = cue.clip](const engine::AssetHandle<engine::audio::AudioClip>& done) {
            // Looked up on completion rather than captured; without a manager the sound is
            // dropped.
            auto* audio = engine::toolkit::Managers::Find<Managers::AudioManager>();
            if (done.Status() != engine::LoadStatus::Succeeded)
                engine::Log::Error("Intro sound could not be loaded: " + address);
            else if (audio)
                audio->PlaySoundAtPoint(done.Result(), point, Managers::AudioChannelType::Effect, 0, 128);
            // Reached after success and failure alike, to balance the Load.
            done.Release();
        });
}

double TimelineManager::GetTimelineDuration() const {
    const engine::animation::SequencePlayer* player = timeline.Get();
    return player ? player->Duration() : 0.0;
}

} // namespace Healpers
