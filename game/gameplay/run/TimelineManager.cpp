#include "game/gameplay/run/TimelineManager.h"

#include "engine/core/Wait.h"
#include "engine/reflect/Reflect.h"

namespace Healpers {

ENGINE_REFLECT(TimelineManager, "Healpers.TimelineManager", engine::Component) {
    type.Field("timeline", &TimelineManager::timeline);
}

engine::Routine TimelineManager::PlayTimeline() {
    engine::animation::SequencePlayer* player = timeline.Get();
    if (!player) {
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
    player->Evaluate();
}

double TimelineManager::GetTimelineDuration() const {
    const engine::animation::SequencePlayer* player = timeline.Get();
    return player ? player->Duration() : 0.0;
}

} // namespace Healpers
