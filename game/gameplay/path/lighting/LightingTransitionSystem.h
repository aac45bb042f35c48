#pragma once
// Turns the cave's directional light by a fixed yaw step after every run block and, when a new
// biome begins ahead of the cat, blends the light colour and the outline colour of the biome's
// material over the last TransitionDistance units before the biome's first block. A plain object
// owned by PathController, which also owns (and runs) its routines; lives as long as it.
// Main thread; the routines resume at the end of frames.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/RingQueue.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"

#include <functional>
#include <memory>
#include <string>

namespace Objects::Cave::Path::Systems {

// One queued biome colour change.
struct ColorTransitionRequest {
    engine::Color TargetColor;
    float BiomeStartZ = 0.0f;
    std::string BiomeName;
    engine::Color TargetColorOutline;
    std::shared_ptr<engine::render::Material> BiomeMaterial;
};

class LightingTransitionSystem {
public:
    // Length of a colour blend in path units.
    static constexpr float TransitionDistance = 8.0f;
    // The yaw the light returns to on Reset.
    static constexpr float DefaultRotationAngle = 160.0f;

    // The material property id of "_OutlineColor".
    static int OutlineColorHash();

    // Takes the light's own yaw as the starting angle.
    LightingTransitionSystem(engine::Component& owner, engine::render::Light* light);
    ~LightingTransitionSystem();
    LightingTransitionSystem(const LightingTransitionSystem&) = delete;
    LightingTransitionSystem& operator=(const LightingTransitionSystem&) = delete;

    // The cat's current z (0 while unset).
    std::function<float()> GetPlayerZ;

    // Seconds per step of stepSize × 100 degrees; both at least 0.01.
    void SetTiming(float timePerStep, float stepSize);
    // Completes the colour, stops the turn, forgets the queue and the biome, yaw back to 160.
    void Reset();
    // Turns the light one step further (from where a running turn stands now).
    void TriggerLightRotation();
    // Queues a blend to a biome's colours that completes at biomeStartZ.
    void StartColorTransition(const engine::Color& targetColor, float biomeStartZ,
                              const std::string& currentName, const engine::Color& targetColorOutline,
                              std::shared_ptr<engine::render::Material> material);
    // The starting biome's outline, written at once.
    void SetDefaultColor(std::shared_ptr<engine::render::Material> defaultMaterial,
                         const engine::Color& targetColor);
    // Stops the blend and the queue; the light takes the last queued target at once.
    void ForceCompleteColor();

    // The light's yaw as this system keeps it, in [0, 360).
    float CurrentRotationAngle() const { return _currentRotationAngle; }
    // The biome now shown or being blended in; empty for none.
    const std::string& CurrentBiomeTag() const { return _currentBiomeTag; }
    // True while the queue processor runs.
    bool IsProcessingQueue() const { return _isProcessingQueue; }
    // Queued requests not yet taken.
    std::size_t QueuedCount() const { return _transitionQueue.size(); }

    // Angle modulo 360, in [0, 360).
    static float NormalizeAngle(float angle);
    // 2t² below one half, else 1 - (2 - 2t)² / 2.
    static float EaseInOutQuad(float t);

private:
    engine::Routine RotationRoutine(float target);
    engine::Routine ProcessQueue();
    engine::Routine ColorStep();
    // True when the blend reached its end (or cannot run).
    bool StepColor();
    void ApplyRotation(float yAngle);
    float PlayerZ() const { return GetPlayerZ ? GetPlayerZ() : 0.0f; }
    void StopRoutine(engine::RoutineHandle& handle);

    engine::Ref<engine::render::Light> _light;
    engine::Component& _owner;
    engine::RingQueue<ColorTransitionRequest> _transitionQueue;
    engine::RoutineHandle _colorStep;
    engine::RoutineHandle _queueProcessor;
    bool _isProcessingQueue = false;
    engine::Color _currentStartColor;
    engine::Color _currentTargetColor;
    float _currentBiomeStartZ = 0.0f;
    std::string _currentBiomeTag;
    engine::Color _currentStartColorOutline;
    engine::Color _currentTargetColorOutline;
    std::shared_ptr<engine::render::Material> _currentBiomeMaterial;
    engine::RoutineHandle _rotation;
    float _currentRotationAngle = DefaultRotationAngle;
    float _timePerStep = 0.4f;
    float _stepSize = 0.1f;
    float _rotationStepAngle = 10.0f;
};

} // namespace Objects::Cave::Path::Systems
