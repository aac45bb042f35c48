/*
 * Registers particle presets and their controller with reflection, and writes a preset's modules
 * into a live particle system. Applying a preset is a read, merge and write back: the system's
 * present modules are copied out, the switched-on groups are replaced from the preset, and the
 * whole set is returned in one call. The preset is only read, so many decorations can share one.
 */
#include "game/gameplay/path/effects/ParticleEffectController.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"

namespace Objects::Cave::Logic {

// The same module names as a particle system's, so a preset file reads like one.
ENGINE_REFLECT(ParticlePreset, "Objects.Cave.Logic.ParticlePreset", engine::DataRecord) {
    // These members come from the ParticleModuleSet base and are registered on the preset itself.
    // A module added to the set needs a line here to be settable from content, and a switch and a
    // copy line in the controller to reach a particle system.
    type.Field("main", &ParticlePreset::main);
    type.Field("emission", &ParticlePreset::emission);
    type.Field("shape", &ParticlePreset::shape);
    type.Field("velocityOverLifetime", &ParticlePreset::velocityOverLifetime);
    type.Field("colorOverLifetime", &ParticlePreset::colorOverLifetime);
    type.Field("sizeOverLifetime", &ParticlePreset::sizeOverLifetime);
    type.Field("rotationOverLifetime", &ParticlePreset::rotationOverLifetime);
    type.Field("forceOverLifetime", &ParticlePreset::forceOverLifetime);
    type.Field("textureSheetAnimation", &ParticlePreset::textureSheetAnimation);
    type.Field("trails", &ParticlePreset::trails);
    type.Field("lights", &ParticlePreset::lights);
    type.Field("noise", &ParticlePreset::noise);
    type.Field("collision", &ParticlePreset::collision);
    type.Field("trigger", &ParticlePreset::trigger);
    type.Field("subEmitters", &ParticlePreset::subEmitters);
    type.Field("renderer", &ParticlePreset::renderer);
}

// The switches mostly carry their module's name, with two exceptions to watch for: copyMainModule
// governs main, and copyTrail governs trails.
ENGINE_REFLECT(ParticleEffectController, "Objects.Cave.Logic.ParticleEffectController", engine::Component) {
    type.Field("reference", &ParticleEffectController::reference);
    type.Field("copyMainModule", &ParticleEffectController::copyMainModule);
    type.Field("copyEmission", &ParticleEffectController::copyEmission);
    type.Field("copyShape", &ParticleEffectController::copyShape);
    type.Field("copyVelocityOverLifetime", &ParticleEffectController::copyVelocityOverLifetime);
    type.Field("copyColorOverLifetime", &ParticleEffectController::copyColorOverLifetime);
    type.Field("copySizeOverLifetime", &ParticleEffectController::copySizeOverLifetime);
    type.Field("copyRotationOverLifetime", &ParticleEffectController::copyRotationOverLifetime);
    type.Field("copyForceOverLifetime", &ParticleEffectController::copyForceOverLifetime);
    type.Field("copyTextureSheetAnimation", &ParticleEffectController::copyTextureSheetAnimation);
    type.Field("copyTrail", &ParticleEffectController::copyTrail);
    type.Field("copyLights", &ParticleEffectController::copyLights);
    type.Field("copyNoise", &ParticleEffectController::copyNoise);
    type.Field("copyCollision", &ParticleEffectController::copyCollision);
    type.Field("copyTrigger", &ParticleEffectController::copyTrigger);
    type.Field("copySubEmitters", &ParticleEffectController::copySubEmitters);
    type.Field("copyRenderer", &ParticleEffectController::copyRenderer);
}

namespace {
// Trigger colliders name scene objects of the preset's own scene; they cannot travel with it.
constexpr const char* TriggerCollidersNotCopied =
    "Триггер-коллайдеры не могут быть скопированы через API — назначьте вручную.";
} // namespace

// A reference that is already set is kept. If this object has no particle system either, the
// reference stays empty and ApplyPreset returns without doing anything.
void ParticleEffectController::CreationStep() {
    if (!reference) reference = Owner().Get<engine::render::ParticleSystem>();
}

// Can be called again with another preset: groups that are switched on are overwritten whole,
// never blended with what an earlier preset left.
void ParticleEffectController::ApplyPreset(const ParticlePreset* preset) {
    engine::render::ParticleSystem* target = reference.Get();
    if (!preset || !target) return;
    // Our module records hold exactly the settings a preset may carry, so each group copies whole;
    // the system then takes the set at once, so its capacity follows and the new look shows now.
    engine::render::ParticleModuleSet modules = target->Modules();
    // Starting from the system's own modules is what protects the switched-off groups. With
    // copyEmission off and copyShape on, for example, the emission read above goes back unchanged
    // while the shape comes from the preset.
    if (copyMainModule) modules.main = preset->main;
    if (copyEmission) modules.emission = preset->emission;
    if (copyShape) modules.shape = preset->shape;
    if (copyVelocityOverLifetime) modules.velocityOverLifetime = preset->velocityOverLifetime;
    if (copyColorOverLifetime) modules.colorOverLifetime = preset->colorOverLifetime;
    if (copySizeOverLifetime) modules.sizeOverLifetime = preset->sizeOverLifetime;
    if (copyRotationOverLifetime) modules.rotationOverLifetime = preset->rotationOverLifetime;
    if (copyForceOverLifetime) modules.forceOverLifetime = preset->forceOverLifetime;
    if (copyTextureSheetAnimation) modules.textureSheetAnimation = preset->textureSheetAnimation;
    if (copyTrail) modules.trails = preset->trails;
    if (copyLights) modules.lights = preset->lights;
    if (copyNoise) modules.noise = preset->noise;
    if (copyCollision) modules.collision = preset->collision;
    // The trigger settings are still copied; the warning tells whoever set up the effect that the
    // colliders must be assigned by hand. It is logged on each call with this switch on, whatever
    // the trigger module holds.
    if (copyTrigger) {
        modules.trigger = preset->trigger;
        engine::Log::Warning(TriggerCollidersNotCopied, this);
    }
    if (copySubEmitters) modules.subEmitters = preset->subEmitters;
    if (copyRenderer) modules.renderer = preset->renderer;
    target->ApplyModules(modules);
}

} // namespace Objects::Cave::Logic
