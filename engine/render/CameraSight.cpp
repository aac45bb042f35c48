#include "engine/render/CameraSight.h"

#include "engine/render/Material.h"
#include "engine/render/RenderMath.h"

#include <cmath>

namespace engine::render {

namespace {

// Half an 8-bit step tells two colours apart.
bool SameColour(const Color& a, const Color& b) {
    constexpr float Step = 0.5f / 255.0f;
    return std::abs(a.r - b.r) <= Step && std::abs(a.g - b.g) <= Step && std::abs(a.b - b.b) <= Step;
}

} // namespace

CameraSight::CameraSight(const RenderFrame& frame, float fieldOfView) {
    const CameraView& camera = frame.camera;
    const float aspect =
        frame.height > 0 ? static_cast<float>(frame.width) / static_cast<float>(frame.height) : 1.0f;
    auto frustum = [&](float far) {
        return ViewFrustum(PerspectiveMatrix(fieldOfView, aspect, camera.nearPlane, far) * camera.view);
    };
    const FogData& fog = frame.fog;
    // The fog goes by the distance from the eye, never less than the depth the far plane cuts at.
    const bool fogEnds = fog.enabled && fog.end > camera.nearPlane && fog.end < camera.farPlane;
    _frustum = frustum(fogEnds && SameColour(camera.clearColor, fog.color) ? fog.end : camera.farPlane);
    _fogged = fogEnds ? frustum(fog.end) : _frustum;
}

bool CameraSight::Sees(const Bounds& world, const Material& material) const {
    return (material.Kind() == ShaderKind::Additive ? _fogged : _frustum).Sees(world);
}

} // namespace engine::render
