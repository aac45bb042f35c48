#pragma once
// The camera shake: jolts the camera rig through its impulse source with a strength that falls
// off with the distance to the cat, plays a rumble at the shake point and lets the shake
// receivers near it react. Runs periodic shakes while `isEnabled`. Lives below EffectsManager for
// the whole process; main thread, its periodic check in the frame step.

#include "engine/animation/CameraShake.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/reflect/AssetRef.h"
#include "engine/toolkit/EventReceiver.h"
#include "game/foundation/media/AudioComponent.h"
#include "game/scene/effects/IEffect.h"
#include "game/scene/effects/shake/ShakeSettings.h"

#include <memory>
#include <vector>

namespace Managers {
class SettingsManager;
}

namespace Managers::Effects::Shake::Actions {
class OnShakeEvent;
}

namespace Managers::Effects::Shake {

class ShakeEffect : public engine::Component, public IEffect {
    ENGINE_TYPE_NAME("Managers.Effects.Shake.ShakeEffect")
public:
    ShakeEffect();

    // ---- editor-set ----
    engine::Ref<engine::animation::ImpulseSource> impulseSource;
    engine::Ref<Shared::Components::AudioComponent> audioComponent;
    // Rumbles used when a request brings none.
    std::vector<engine::AssetRef<engine::audio::AudioClip>> defaultAudioClips;
    bool enableAudio = true;
    bool logShakes = false;
    // Periodic shakes on.
    bool isEnabled = false;
    // Exponent of the receivers' distance fall-off.
    float attenuation = 0.5f;
    // Cooldown between unforced shakes; lower bound of the periodic interval (seconds).
    float minDelay = 0.5f;
    float maxDelay = 1.7f;
    // Full strength up to minDistance from the cat, none from maxDistance on.
    float minDistance = 5.0f;
    float maxDistance = 50.0f;
    // Corners of the periodic shakes' random requests (shared with ConfigureShakeAction).
    std::shared_ptr<ShakeSettings> minSettings;
    std::shared_ptr<ShakeSettings> maxSettings;

    // One shake; `force` skips the cooldown. Other request types are ignored.
    void Execute(std::shared_ptr<IEffectSettings> settings, bool force) override;
    // Adds a shake receiver once; null and other receivers are ignored.
    virtual void Register(engine::toolkit::EventReceiver* receiver);
    // Removes a shake receiver if it is there.
    virtual void UnRegister(engine::toolkit::EventReceiver* receiver);
    // The default rumble for the next shake, never the same one twice in a row.
    Shared::Components::AudioComponent::Clip ClipToPlay();
    // One periodic shake and its wait.
    engine::Routine PeriodicShake();

    // The registered receivers, in registration order.
    const std::vector<engine::Ref<Actions::OnShakeEvent>>& Receivers() const { return _receivers; }

    void FrameStep() override;

    // Receivers this far from the shake point or farther do not react.
    static constexpr float ReceiverReach = 80.0f;

private:
    float _lastShakeTime = 0.0f;
    engine::RoutineHandle _shakeCoroutine;
    std::vector<engine::Ref<Actions::OnShakeEvent>> _receivers;
    // The receivers a shake goes through, stacked by depth (a reaction may shake again).
    std::vector<engine::Ref<Actions::OnShakeEvent>> _receiverScratch;
    // The periodic shakes' requests, each used again once no reaction holds it any more.
    std::vector<std::shared_ptr<ShakeSettings>> _periodicRequests;
    int _lastPlayedClipIndex = -1;
    engine::Ref<SettingsManager> _settingsManager;
};

} // namespace Managers::Effects::Shake
