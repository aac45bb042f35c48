#pragma once
// The settings of a particle system, one plain record per module, so content and tools can read
// and write them setting by setting through the type registry. The first group is simulated;
// texture-sheet animation, trails, lights, noise, collision, trigger and sub-emitters are kept
// for content that names them but do not change the simulation.

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <string>
#include <vector>

namespace engine::render {

// Where live particles are kept: moving with the system's object, or left behind in the world.
enum class ParticleSpace { Local = 0, World = 1 };

// The volume new particles start from.
enum class EmitterShape { Sphere = 0, Cone = 1, Box = 2 };

struct ParticleMainModule {
    float duration = 5.0f;      // seconds of one emission cycle
    bool looping = true;        // the cycle starts again when it ends
    bool playOnCreation = true; // starts playing when the component is created
    float startLifetime = 5.0f; // seconds a particle lives
    float startSpeed = 5.0f;    // units per second along the shape's direction
    float startSize = 1.0f;     // quad edge length
    Color startColor = Color::White;
    float startRotation = 0.0f;   // degrees
    float gravityModifier = 0.0f; // multiples of 9.81 downward
    int maxParticles = 1000;      // capacity of the particle array
    ParticleSpace simulationSpace = ParticleSpace::Local;
};

// A number of particles emitted at once at a time within the cycle.
struct ParticleBurst {
    float time = 0.0f;
    int count = 30;
};

struct ParticleEmissionModule {
    bool enabled = true;
    float rateOverTime = 10.0f; // particles per second
    std::vector<ParticleBurst> bursts;
};

struct ParticleShapeModule {
    bool enabled = true;
    EmitterShape shape = EmitterShape::Cone;
    float radius = 1.0f;               // sphere and cone base
    float angle = 25.0f;               // cone half-angle in degrees
    Vector3 boxSize{1.0f, 1.0f, 1.0f}; // box edge lengths
};

struct ParticleVelocityModule {
    bool enabled = false;
    Vector3 velocity; // added to every particle's own velocity
    ParticleSpace space = ParticleSpace::Local;
};

struct ParticleColorModule {
    bool enabled = false;
    Color startColor = Color::White;        // multiplies the start colour at birth...
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f}; // ...and at death
};

struct ParticleSizeModule {
    bool enabled = false;
    float startMultiplier = 1.0f;
    float endMultiplier = 1.0f;
};

struct ParticleRotationModule {
    bool enabled = false;
    float angularVelocity = 45.0f; // degrees per second
};

struct ParticleForceModule {
    bool enabled = false;
    Vector3 force; // acceleration in units per second squared
    ParticleSpace space = ParticleSpace::Local;
};

struct ParticleTextureSheetModule {
    bool enabled = false;
    int tilesX = 1;
    int tilesY = 1;
    float cycleCount = 1.0f;
    float startFrame = 0.0f;
    std::vector<std::string> sprites; // sprite addresses, in frame order
};

struct ParticleTrailsModule {
    bool enabled = false;
    float ratio = 1.0f;
    float lifetime = 1.0f;
    float minVertexDistance = 0.2f;
    float widthMultiplier = 1.0f;
    bool dieWithParticles = true;
    Color color = Color::White;
};

struct ParticleLightsModule {
    bool enabled = false;
    float ratio = 0.0f;
    float rangeMultiplier = 1.0f;
    float intensityMultiplier = 1.0f;
    bool useParticleColor = true;
    int maxLights = 20;
};

struct ParticleNoiseModule {
    bool enabled = false;
    float strength = 1.0f;
    float frequency = 0.5f;
    float scrollSpeed = 0.0f;
    int octaves = 1;
    bool damping = true;
};

struct ParticleCollisionModule {
    bool enabled = false;
    float dampen = 0.0f;
    float bounce = 1.0f;
    float lifetimeLoss = 0.0f;
    float radiusScale = 1.0f;
    bool sendCollisionMessages = false;
};

// What happens to a particle relative to the trigger colliders.
enum class ParticleTriggerAction { Ignore = 0, Kill = 1, Callback = 2 };

struct ParticleTriggerModule {
    bool enabled = false;
    ParticleTriggerAction inside = ParticleTriggerAction::Ignore;
    ParticleTriggerAction outside = ParticleTriggerAction::Ignore;
    ParticleTriggerAction enter = ParticleTriggerAction::Ignore;
    ParticleTriggerAction exit = ParticleTriggerAction::Ignore;
    float radiusScale = 1.0f;
};

// When a sub-emitter fires.
enum class SubEmitterEvent { Birth = 0, Collision = 1, Death = 2, Trigger = 3, Manual = 4 };

struct ParticleSubEmitter {
    std::string emitter; // the child object holding the sub-emitter's system
    SubEmitterEvent event = SubEmitterEvent::Birth;
    bool inheritColor = false;
    float emitProbability = 1.0f;
};

struct ParticleSubEmittersModule {
    bool enabled = false;
    std::vector<ParticleSubEmitter> emitters;
};

// The picture on each particle's quad: the whole square, or a round spot fading out to its rim.
enum class ParticleSprite { Square = 0, SoftRound = 1 };

struct ParticleRendererModule {
    bool enabled = true;
    std::string shader = "Additive"; // "Additive" or "Transparent"
    ParticleSprite sprite = ParticleSprite::Square;
    Color materialColor = Color::White;
    float minParticleSize = 0.0f;
    float maxParticleSize = 0.5f;
    float sortingFudge = 0.0f;
};

// Every module of a particle system, as a whole: what a preset hands over (see
// ParticleSystem::ApplyModules). The system itself is one of these, so the two cannot drift apart.
struct ParticleModuleSet {
    ParticleMainModule main;
    ParticleEmissionModule emission;
    ParticleShapeModule shape;
    ParticleVelocityModule velocityOverLifetime;
    ParticleColorModule colorOverLifetime;
    ParticleSizeModule sizeOverLifetime;
    ParticleRotationModule rotationOverLifetime;
    ParticleForceModule forceOverLifetime;
    ParticleTextureSheetModule textureSheetAnimation;
    ParticleTrailsModule trails;
    ParticleLightsModule lights;
    ParticleNoiseModule noise;
    ParticleCollisionModule collision;
    ParticleTriggerModule trigger;
    ParticleSubEmittersModule subEmitters;
    ParticleRendererModule renderer;
};

} // namespace engine::render
