#pragma once
// The heartbeat: a requested heartbeat beats by its curves for its duration; between requests
// an idle beat follows the natural intensity (zero in this game, so it only silences a leftover
// beat). Lives below EffectsManager for the whole process; main thread, the idle beat in the
// frame step, the requested one a routine in scaled time.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/reflect/AssetRef.h"
#include "engine/toolkit/EventReceiver.h"
#include "game/foundation/media/AudioComponent.h"
#include "game/scene/effects/IEffect.h"
#include "game/scene/effects/heartbeat/HeartbeatSettings.h"

#include <memory>
#include <vector>

namespace Managers::Effects::Heartbeat::Actions {
class OnHeartbeatEvent;
}

namespace Managers::Effects::Heartbeat {

class HeartbeatEffect : public engine::Component, public IEffect {
    ENGINE_TYPE_NAME("Managers.Effects.Heartbeat.HeartbeatEffect")
public:
    // ---- editor-set ----
    engine::Ref<Shared::Components::AudioComponent> audioComponent;
    engine::AssetRef<engine::audio::AudioClip> defaultAudioClip;

    // A heartbeat request restarts the requested heartbeat with it; `force` plays no part.
    void Execute(std::shared_ptr<IEffectSettings> settings, bool force) override;
    virtual void Register(engine::toolkit::EventReceiver* receiver);
    virtual void UnRegister(engine::toolkit::EventReceiver* receiver);
    // Tells every receiver about a beat, in registration order.
    void NotifyReceivers(const std::shared_ptr<HeartbeatSettings>& settings);
    // Stops everything and puts the sound back to pitch and volume 1.
    void Reset();

    // True while a requested heartbeat runs.
    bool IsForcedActive() const { return _isForcedActive; }
    const std::vector<engine::Ref<Actions::OnHeartbeatEvent>>& Receivers() const { return _receivers; }

    void EnableStep() override;
    void DisableStep() override;
    void FrameStep() override;

private:
    engine::Routine PlayForcedHeartbeat(std::shared_ptr<HeartbeatSettings> settings);
    void OnVisibilityChanged(bool visible);
    void OnPlayerPositionUpdated(engine::Vector3 position);

    float _naturalIntensity = 0.0f;
    float _intervalBeatTimer = 0.0f;
    bool _isForcedActive = false;
    engine::RoutineHandle _forcedRoutine;
    std::vector<engine::Ref<Actions::OnHeartbeatEvent>> _receivers;
    engine::Vector3 _lastPosition;
};

} // namespace Managers::Effects::Heartbeat
