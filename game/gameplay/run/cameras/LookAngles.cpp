#include "game/gameplay/run/cameras/LookAngles.h"

#include "engine/math/Scalar.h"
#include "engine/reflect/Reflect.h"

namespace Objects::Cave {

ENGINE_REFLECT(IntClamp, "Objects.Cave.IntClamp") {
    type.Field("min", &IntClamp::min);
    type.Field("max", &IntClamp::max);
}

ENGINE_REFLECT(FloatClamp, "Objects.Cave.FloatClamp") {
    type.Field("min", &FloatClamp::min);
    type.Field("max", &FloatClamp::max);
}

void LookAngles::Drag(const engine::Vector2& look, float rotationSpeed, float ySign, float xMin, float xMax,
                      float yMin, float yMax) {
    if (!screenPressed) return;
    targetX = engine::math::Clamp(targetX + look.x * rotationSpeed, xMin, xMax);
    targetY = engine::math::Clamp(targetY + ySign * look.y * rotationSpeed, yMin, yMax);
}

void LookAngles::Smooth(float smoothSpeed, float dt, float xMin, float xMax, float yMin, float yMax) {
    const float t = engine::math::Clamp01(smoothSpeed * dt);
    currentX = engine::math::Clamp(engine::math::LerpAngle(currentX, targetX, t), xMin, xMax);
    currentY = engine::math::Clamp(engine::math::LerpAngle(currentY, targetY, t), yMin, yMax);
}

} // namespace Objects::Cave
