#pragma once
// The background music, played from the camera: random default tracks one after another, and
// the music of the audio zone (a trigger volume tagged "Audio" with an AudioZoneComponent) the
// camera is in. The camera's object needs a collider of its own to receive the zones' contacts.
// Placed by the scene on the camera; main thread only; its routines live on the camera's object
// and follow the sound component's clocks (scaled game time).

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/reflect/AssetRef.h"
#include "engine/render/Camera.h"
#include "game/foundation/media/AudioComponent.h"
#include "game/foundation/media/AudioZoneComponent.h"

#include <vector>

namespace Entities::Player {

class CameraController : public engine::Component {
    ENGINE_TYPE_NAME("Entities.Player.CameraController")
public:
    using Clip = Shared::Components::AudioComponent::Clip;

    // Plays the music (editor-set).
    engine::Ref<Shared::Components::AudioComponent> audioComponent;
    // The camera; the one on this object when left empty (editor-set).
    engine::Ref<engine::render::Camera> localCamera;
    // The default tracks (editor-set).
    std::vector<engine::AssetRef<engine::audio::AudioClip>> defaultAudioClips;

    // The camera.
    engine::render::Camera* GetCamera() const { return localCamera.Get(); }
    // The zone the camera is in, or null.
    Shared::Components::AudioZoneComponent* CurrentZone() const { return _currentZone.Get(); }
    // A zone's fade-out is under way.
    bool IsFadingOut() const { return _isFadingOut; }
    // A zone waits for that fade-out to end.
    bool IsWaiting() const { return _isWaiting; }

    // Fades a random default track in and restarts the music loop.
    void PlayRandomDefaultAudio();

    // Takes the camera of its object when none was set.
    void CreationStep() override;
    // Starts the default music.
    void FirstFrameStep() override;
    // A zone the camera enters.
    void TriggerBegin(engine::Collider& other) override;
    // A zone the camera leaves.
    void TriggerEnd(engine::Collider& other) override;

private:
    static Shared::Components::AudioZoneComponent* ZoneOf(engine::Collider& other);
    void PlayZone(Shared::Components::AudioZoneComponent& zone);
    // Ends a running fade-out and gives the source back the volume it had before it.
    void StopFadeOut();
    void RestartMusicLoop();
    void StartFadeIn(Clip clip, float seconds, bool loop);

    engine::Routine MusicLoop();
    engine::Routine FadeOutZone(float seconds);
    engine::Routine PlayZoneAfterFadeOut(engine::Ref<Shared::Components::AudioZoneComponent> zone);
    engine::Routine ZoneFadeIn(Clip clip, float seconds);

    engine::Ref<Shared::Components::AudioZoneComponent> _currentZone;
    bool _isFadingOut = false;
    bool _isWaiting = false;
    double _trackStartTime = 0.0;
    float _trackLength = 0.0f;
    float _volumeBeforeFadeOut = 1.0f;
    engine::RoutineHandle _fadeOutRoutine;
    engine::RoutineHandle _fadeInRoutine;
    engine::RoutineHandle _musicLoopRoutine;
};

} // namespace Entities::Player
