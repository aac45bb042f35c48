#include "game/gameplay/path/effects/ParticleEffectController.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"

namespace Objects::Cave::Logic {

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

void ParticleEffectController::CreationStep() {
    if (!reference) reference = Owner().Get<engine::render::ParticleSystem>();
}

void ParticleEffectController::ApplyPreset(const ParticlePreset* preset) {
    engine::render::ParticleSystem* target = reference.Get();
    if (!preset || !target) return;
    // Our module records hold exactly the settings a preset may carry, so each group copies whole.
    if (copyMainModule) target->main = preset->main;
    if (copyEmission) target->emission = preset->emission;
    if (copyShape) target->shape = preset->shape;
    if (copyVelocityOverLifetime) target->velocityOverLifetime = preset->velocityOverLifetime;
    if (copyColorOverLifetime) target->colorOverLifetime = preset->colorOverLifetime;
    if (copySizeOverLifetime) target->sizeOverLifetime = preset->sizeOverLifetime;
    if (copyRotationOverLifetime) target->rotationOverLifetime = preset->rotationOverLifetime;
    if (copyForceOverLifetime) target->forceOverLifetime = preset->forceOverLifetime;
    if (copyTextureSheetAnimation) target->textureSheetAnimation = preset->textureSheetAnimation;
    if (copyTrail) target->trails = preset->trails;
    if (copyLights) target->lights = preset->lights;
    if (copyNoise) target->noise = preset->noise;
    if (copyCollision) target->collision = preset->collision;
    if (copyTrigger) {
        target->trigger = preset->trigger;
        engine::Log::Warning(TriggerCollidersNotCopied, this);
    }
    if (copySubEmitters) target->subEmitters = preset->subEmitters;
    if (copyRenderer) target->renderer = preset->renderer;
}

} // namespace Objects::Cave::Logic
