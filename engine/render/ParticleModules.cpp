/*
 * Registers each particle module record and its settings with the type registry, under names that
 * content and tools use. Each block ties a quoted setting name to a member of the plain struct, so
 * reading or writing by name reaches the same memory the simulation uses. ParticleSystem registers
 * the modules themselves as its own fields, which makes these records the second level of a path
 * such as main, then duration. The quoted names are separate from the C++ names: renaming a member
 * leaves content alone, while changing a string changes what content must say.
 */
#include "engine/render/ParticleModules.h"

#include "engine/reflect/Reflect.h"

using namespace engine::render;

// Simulate treats a duration below 0.0001 as 0.0001, and a negative maxParticles gives room for
// none. The start values are copied into a particle at birth, so changing them later affects new
// particles only.
ENGINE_REFLECT(ParticleMainModule, "Engine.Render.ParticleMainModule") {
    type.Field("duration", &ParticleMainModule::duration);
    type.Field("looping", &ParticleMainModule::looping);
    type.Field("playOnCreation", &ParticleMainModule::playOnCreation);
    type.Field("startLifetime", &ParticleMainModule::startLifetime);
    type.Field("startSpeed", &ParticleMainModule::startSpeed);
    type.Field("startSize", &ParticleMainModule::startSize);
    type.Field("startColor", &ParticleMainModule::startColor);
    type.Field("startRotation", &ParticleMainModule::startRotation);
    type.Field("gravityModifier", &ParticleMainModule::gravityModifier);
    type.Field("maxParticles", &ParticleMainModule::maxParticles);
    type.Field("simulationSpace", &ParticleMainModule::simulationSpace);
}

// A burst fires when the cycle's clock passes its time. With a duration of 5, a burst at 5 fires
// as the cycle ends and one at 6 never fires.
ENGINE_REFLECT(ParticleBurst, "Engine.Render.ParticleBurst") {
    type.Field("time", &ParticleBurst::time);
    type.Field("count", &ParticleBurst::count);
}

// Turning this off silences both the rate and the bursts, but a direct call to Emit still makes
// particles.
ENGINE_REFLECT(ParticleEmissionModule, "Engine.Render.ParticleEmissionModule") {
    type.Field("enabled", &ParticleEmissionModule::enabled);
    type.Field("rateOverTime", &ParticleEmissionModule::rateOverTime);
    type.Field("bursts", &ParticleEmissionModule::bursts);
}

// With the shape off, particles start at the object's origin and head forward. The box also sends
// them forward; sphere and cone choose a direction for each particle.
ENGINE_REFLECT(ParticleShapeModule, "Engine.Render.ParticleShapeModule") {
    type.Field("enabled", &ParticleShapeModule::enabled);
    type.Field("shape", &ParticleShapeModule::shape);
    type.Field("radius", &ParticleShapeModule::radius);
    type.Field("angle", &ParticleShapeModule::angle);
    type.Field("boxSize", &ParticleShapeModule::boxSize);
}

// This velocity moves particles without being stored in their own velocity, so switching it off
// stops the extra motion at once.
ENGINE_REFLECT(ParticleVelocityModule, "Engine.Render.ParticleVelocityModule") {
    type.Field("enabled", &ParticleVelocityModule::enabled);
    type.Field("velocity", &ParticleVelocityModule::velocity);
    type.Field("space", &ParticleVelocityModule::space);
}

// The blend runs over the particle's age as a share of its lifetime. With the default colours a
// particle halfway through its life has half its alpha.
ENGINE_REFLECT(ParticleColorModule, "Engine.Render.ParticleColorModule") {
    type.Field("enabled", &ParticleColorModule::enabled);
    type.Field("startColor", &ParticleColorModule::startColor);
    type.Field("endColor", &ParticleColorModule::endColor);
}

ENGINE_REFLECT(ParticleSizeModule, "Engine.Render.ParticleSizeModule") {
    type.Field("enabled", &ParticleSizeModule::enabled);
    type.Field("startMultiplier", &ParticleSizeModule::startMultiplier);
    type.Field("endMultiplier", &ParticleSizeModule::endMultiplier);
}

// The turn adds up in the particle: 45 degrees per second for two seconds leaves it 90 degrees
// further, and it keeps that angle if the module is switched off.
ENGINE_REFLECT(ParticleRotationModule, "Engine.Render.ParticleRotationModule") {
    type.Field("enabled", &ParticleRotationModule::enabled);
    type.Field("angularVelocity", &ParticleRotationModule::angularVelocity);
}

// Unlike the velocity module, this one builds up in each particle's own velocity, so its effect
// stays after it is switched off.
ENGINE_REFLECT(ParticleForceModule, "Engine.Render.ParticleForceModule") {
    type.Field("enabled", &ParticleForceModule::enabled);
    type.Field("force", &ParticleForceModule::force);
    type.Field("space", &ParticleForceModule::space);
}

ENGINE_REFLECT(ParticleTextureSheetModule, "Engine.Render.ParticleTextureSheetModule") {
    type.Field("enabled", &ParticleTextureSheetModule::enabled);
    type.Field("tilesX", &ParticleTextureSheetModule::tilesX);
    type.Field("tilesY", &ParticleTextureSheetModule::tilesY);
    type.Field("cycleCount", &ParticleTextureSheetModule::cycleCount);
    type.Field("startFrame", &ParticleTextureSheetModule::startFrame);
    type.Field("sprites", &ParticleTextureSheetModule::sprites);
}

ENGINE_REFLECT(ParticleTrailsModule, "Engine.Render.ParticleTrailsModule") {
    type.Field("enabled", &ParticleTrailsModule::enabled);
    type.Field("ratio", &ParticleTrailsModule::ratio);
    type.Field("lifetime", &ParticleTrailsModule::lifetime);
    type.Field("minVertexDistance", &ParticleTrailsModule::minVertexDistance);
    type.Field("widthMultiplier", &ParticleTrailsModule::widthMultiplier);
    type.Field("dieWithParticles", &ParticleTrailsModule::dieWithParticles);
    type.Field("color", &ParticleTrailsModule::color);
}

ENGINE_REFLECT(ParticleLightsModule, "Engine.Render.ParticleLightsModule") {
    type.Field("enabled", &ParticleLightsModule::enabled);
    type.Field("ratio", &ParticleLightsModule::ratio);
    type.Field("rangeMultiplier", &ParticleLightsModule::rangeMultiplier);
    type.Field("intensityMultiplier", &ParticleLightsModule::intensityMultiplier);
    type.Field("useParticleColor", &ParticleLightsModule::useParticleColor);
    type.Field("maxLights", &ParticleLightsModule::maxLights);
}

ENGINE_REFLECT(ParticleNoiseModule, "Engine.Render.ParticleNoiseModule") {
    type.Field("enabled", &ParticleNoiseModule::enabled);
    type.Field("strength", &ParticleNoiseModule::strength);
    type.Field("frequency", &ParticleNoiseModule::frequency);
    type.Field("scrollSpeed", &ParticleNoiseModule::scrollSpeed);
    type.Field("octaves", &ParticleNoiseModule::octaves);
    type.Field("damping", &ParticleNoiseModule::damping);
}

ENGINE_REFLECT(ParticleCollisionModule, "Engine.Render.ParticleCollisionModule") {
    type.Field("enabled", &ParticleCollisionModule::enabled);
    type.Field("dampen", &ParticleCollisionModule::dampen);
    type.Field("bounce", &ParticleCollisionModule::bounce);
    type.Field("lifetimeLoss", &ParticleCollisionModule::lifetimeLoss);
    type.Field("radiusScale", &ParticleCollisionModule::radiusScale);
    type.Field("sendCollisionMessages", &ParticleCollisionModule::sendCollisionMessages);
}

ENGINE_REFLECT(ParticleTriggerModule, "Engine.Render.ParticleTriggerModule") {
    type.Field("enabled", &ParticleTriggerModule::enabled);
    type.Field("inside", &ParticleTriggerModule::inside);
    type.Field("outside", &ParticleTriggerModule::outside);
    type.Field("enter", &ParticleTriggerModule::enter);
    type.Field("exit", &ParticleTriggerModule::exit);
    type.Field("radiusScale", &ParticleTriggerModule::radiusScale);
}

// The emitter is held as a name, not as a reference to an object, so it is plain text for content
// and tools.
ENGINE_REFLECT(ParticleSubEmitter, "Engine.Render.ParticleSubEmitter") {
    type.Field("emitter", &ParticleSubEmitter::emitter);
    type.Field("event", &ParticleSubEmitter::event);
    type.Field("inheritColor", &ParticleSubEmitter::inheritColor);
    type.Field("emitProbability", &ParticleSubEmitter::emitProbability);
}

ENGINE_REFLECT(ParticleSubEmittersModule, "Engine.Render.ParticleSubEmittersModule") {
    type.Field("enabled", &ParticleSubEmittersModule::enabled);
    type.Field("emitters", &ParticleSubEmittersModule::emitters);
}

// BuildMesh compares shader, sprite and materialColor with the material on each call, so an edit
// shows at the next build. A new shader name makes a new material; the other two are set on the
// existing one.
ENGINE_REFLECT(ParticleRendererModule, "Engine.Render.ParticleRendererModule") {
    type.Field("enabled", &ParticleRendererModule::enabled);
    type.Field("shader", &ParticleRendererModule::shader);
    type.Field("sprite", &ParticleRendererModule::sprite);
    type.Field("materialColor", &ParticleRendererModule::materialColor);
    type.Field("minParticleSize", &ParticleRendererModule::minParticleSize);
    type.Field("maxParticleSize", &ParticleRendererModule::maxParticleSize);
    type.Field("sortingFudge", &ParticleRendererModule::sortingFudge);
}
