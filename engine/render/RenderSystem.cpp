#include "engine/render/RenderSystem.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraSight.h"
#include "engine/render/DecalProjector.h"
#include "engine/render/Light.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderLists.h"
#include "engine/render/RenderMath.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SceneLighting.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenGlitch.h"
#include "engine/render/ViewFrustum.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine::render {

namespace {

float DistanceSquared(const DrawItem& item, const glm::vec3& eye) {
    const glm::vec3 d = glm::vec3(item.model[3]) - eye;
    return glm::dot(d, d);
}

// Appends one item per submesh that has a material and triangles, when the camera can see it.
void AddRendererItems(ModelRenderer& renderer, const CameraSight& sight, RenderFrame& frame) {
    const Mesh* mesh = renderer.DrawnMesh();
    if (!mesh) return;
    const auto& materials = renderer.SharedMaterials();
    const int count = std::min(mesh->SubmeshCount(), static_cast<int>(materials.size()));
    if (count == 0) return;
    const glm::mat4 model = ModelMatrix(renderer.GetTransform());
    const Bounds bounds = WorldBounds(mesh->CurrentBounds(), model);
    if (!sight.SeesAny(bounds)) return;
    const bool outlined = renderer.outlined && sight.SeesOutline(bounds);
    for (int s = 0; s < count; ++s) {
        const Material* material = materials[static_cast<std::size_t>(s)].get();
        if (!material || mesh->Triangles(s).empty() || !sight.Sees(bounds, *material)) continue;
        auto& list = material->Blended() ? frame.transparent : frame.opaque;
        list.push_back({mesh, s, material, model, outlined});
    }
}

// Captures asked for and not yet completed, in asking order; any render system serves them.
std::vector<std::shared_ptr<FrameCapture>>& PendingCaptures() {
    static std::vector<std::shared_ptr<FrameCapture>> pending;
    return pending;
}

// Blends one volume over what the lighter ones left: the exposure moves toward the volume's own by
// its weight, so a light volume nudges the picture under a full-weight one that says nothing of it.
void ApplyVolume(const PostProcessVolume& volume, PostData& post) {
    const float weight = std::clamp(volume.weight, 0.0f, 1.0f);
    if (const PostProcessOverride* colour = volume.profile.Find(PostEffects::ColorAdjustments);
        colour && colour->active)
        post.postExposure = std::lerp(post.postExposure, colour->Get(PostEffects::PostExposure), weight);
    if (const PostProcessOverride* focus = volume.profile.Find(PostEffects::DepthOfField);
        focus && focus->active && weight > 0.0f) {
        post.depthOfField = weight > 0.0f;
        post.focusDistance = focus->Get(PostEffects::FocusDistance, post.focusDistance);
        post.blurStrength = focus->Get(PostEffects::BlurStrength, post.blurStrength) * weight;
    }
}

} // namespace

void RenderSystem::AddItems(const Camera* camera, RenderFrame& frame) {
    RenderLists& lists = RenderLists::Running();
    // What lies outside the camera's sight is never sent: the device would transform every vertex
    // of it (and shade its pixels, when they are lost in the fog) for nothing.
    const CameraSight sight = camera ? CameraSight(frame, camera->fieldOfView) : CameraSight();
    lists.renderers.ForEach([&](ModelRenderer& renderer) { AddRendererItems(renderer, sight, frame); });
    // Models front to back, so the depth test turns away hidden surfaces (and the outline hulls
    // behind them) before they are shaded: a software rasterizer pays for every shaded pixel.
    // Particles and decals stay after them, in their own order, as they may lie on a surface. A
    // model's submeshes share its distance and keep their order; std::sort needs no scratch buffer.
    const glm::vec3 eye(frame.camera.position.x, frame.camera.position.y, frame.camera.position.z);
    std::sort(frame.opaque.begin(), frame.opaque.end(), [&](const DrawItem& a, const DrawItem& b) {
        const float da = DistanceSquared(a, eye), db = DistanceSquared(b, eye);
        if (da != db) return da < db;
        if (a.mesh != b.mesh) return std::less<const Mesh*>()(a.mesh, b.mesh);
        return a.submesh < b.submesh;
    });
    // Particles face the drawing camera, so their quads are built only once it is known.
    const Vector3 right = camera ? camera->GetTransform().Right() : Vector3::Right;
    const Vector3 up = camera ? camera->GetTransform().Up() : Vector3::Up;
    lists.particleSystems.ForEach([&](ParticleSystem& system) {
        if (!system.renderer.enabled || system.ParticleCount() == 0) return;
        system.BuildMesh(right, up);
        const Mesh& mesh = system.DrawnMesh();
        const glm::mat4 model =
            ModelMatrix(system.GetTransform().Position(), Quaternion::Identity, Vector3::One);
        const Material* material = system.DrawnMaterial();
        if (!material || !sight.Sees(WorldBounds(mesh.CurrentBounds(), model), *material)) return;
        auto& list = material->Blended() ? frame.transparent : frame.opaque;
        list.push_back({&mesh, 0, material, model, false});
    });
    lists.decals.ForEach([&](DecalProjector& decal) {
        const Material* material = decal.GetMaterial();
        if (!material) return;
        const Mesh& mesh = decal.DrawnMesh();
        const glm::mat4 model = decal.ModelMatrix();
        if (!sight.Sees(WorldBounds(mesh.CurrentBounds(), model), *material)) return;
        auto& list = material->Blended() ? frame.transparent : frame.opaque;
        list.push_back({&mesh, 0, material, model, false});
    });
}

RenderSystem::RenderSystem(RenderDevice* device, RenderSettings* settings, Screen* screen)
    : _device(device ? device : &_headless), _settings(settings ? settings : &RenderSettings::Current()),
      _screen(screen ? screen : &Screen::Current()) {}

void RenderSystem::SetDevice(RenderDevice* device) {
    _device = device ? device : &_headless;
}

void RenderSystem::SetOverlaySource(OverlaySource source) {
    _overlaySource = std::move(source);
}

std::shared_ptr<const FrameCapture> RenderSystem::CaptureFrame() {
    auto capture = std::make_shared<FrameCapture>();
    PendingCaptures().push_back(capture);
    return capture;
}

void RenderSystem::OnRender(World& world) {
    _device->Render(Build(world, _device->WantsDrawLists()));
    auto& pending = PendingCaptures();
    if (pending.empty()) return;
    // Every capture of this frame shares one read-back.
    const Image picture = _device->ReadBack();
    for (const auto& capture : pending)
        capture->Complete(picture);
    pending.clear();
}

const RenderFrame& RenderSystem::BuildFrame(World& world) {
    return Build(world, true);
}

const RenderFrame& RenderSystem::Build(World& world, bool drawLists) {
    RenderFrame& frame = _frame;
    frame.opaque.clear();
    frame.transparent.clear();
    frame.overlay.Clear();

    RenderLists& lists = RenderLists::Running();
    Camera* camera = Camera::Drawing(world);
    const Light* light = lists.lights.Best([](const Light& l, const Light& best) {
        return l.kind == LightKind::Directional && best.kind != LightKind::Directional;
    });
    if (light && light->kind != LightKind::Directional) light = nullptr;
    const auto first = [](const auto&, const auto&) { return false; };
    const SceneLighting* lighting = lists.lightings.Best(first);
    const ScreenGlitch* glitch = lists.glitches.Best(first);
    // Lightest first, so the heaviest volume has the last word; equal weights keep their enable order.
    // An insertion sort: stable, with no scratch buffer, and the volumes are few.
    std::vector<const PostProcessVolume*>& volumes = _volumes;
    volumes.clear();
    lists.volumes.ForEach([&](PostProcessVolume& v) {
        auto at = volumes.end();
        while (at != volumes.begin() && v.weight < (*(at - 1))->weight)
            --at;
        volumes.insert(at, &v);
    });

    frame.width = _screen->Width();
    frame.height = _screen->Height();
    frame.renderScale = _settings->RenderScale();
    frame.msaaSamples = _settings->EffectiveMsaaSamples(_device->MaxSamples());
    frame.vSyncCount = _settings->VSyncCount();
    frame.targetFrameRate = _settings->TargetFrameRate();
    const bool dynamic = camera && camera->allowDynamicResolution;
    frame.bufferWidthScale = dynamic ? _settings->BufferWidthScale() : 1.0f;
    frame.bufferHeightScale = dynamic ? _settings->BufferHeightScale() : 1.0f;

    frame.hasCamera = camera != nullptr;
    frame.camera = CameraView();
    if (camera) {
        const Transform& transform = camera->GetTransform();
        const float aspect =
            frame.height > 0 ? static_cast<float>(frame.width) / static_cast<float>(frame.height) : 1.0f;
        frame.camera.view = ViewMatrix(transform.Position(), transform.Rotation());
        frame.camera.projection =
            PerspectiveMatrix(camera->fieldOfView, aspect, camera->nearPlane, camera->farPlane);
        frame.camera.position = transform.Position();
        frame.camera.clearColor = camera->clearColor;
        frame.camera.nearPlane = camera->nearPlane;
        frame.camera.farPlane = camera->farPlane;
    }

    frame.light = LightData();
    if (light) {
        frame.light.direction = light->GetTransform().Forward();
        frame.light.color = light->color;
        frame.light.intensity = light->intensity;
    } else {
        // Without a directional light only the ambient light shows.
        frame.light.intensity = 0.0f;
    }

    if (lighting) {
        frame.ambient = lighting->ambientColor;
        frame.fog = {lighting->fog, lighting->fogColor, lighting->fogStart, lighting->fogEnd};
    } else {
        static const RenderFrame defaults;
        frame.ambient = defaults.ambient;
        frame.fog = defaults.fog;
    }

    frame.post = PostData();
    for (const PostProcessVolume* volume : volumes)
        ApplyVolume(*volume, frame.post);
    if (glitch) {
        frame.post.glitchView = glitch->ViewMaterial();
        frame.post.glitchGlobal = glitch->GlobalMaterial();
    }

    if (!drawLists) return frame;
    AddItems(camera, frame);
    // Back to front from the camera, so blending sees what lies behind first.
    const glm::vec3 eye(frame.camera.position.x, frame.camera.position.y, frame.camera.position.z);
    std::sort(frame.transparent.begin(), frame.transparent.end(), [&](const DrawItem& a, const DrawItem& b) {
        return DistanceSquared(a, eye) > DistanceSquared(b, eye);
    });
    PaintOverlay(frame);
    return frame;
}

void RenderSystem::PaintOverlay(RenderFrame& frame) {
    if (!_overlaySource) return;
    try {
        _overlaySource(frame.overlay, frame.width, frame.height);
    } catch (const std::exception& e) {
        // A failing painter costs the UI this frame, never the scene under it.
        Log::Exception(e);
        frame.overlay.Clear();
    } catch (...) {
        Log::Exception("Unknown failure while drawing the UI overlay");
        frame.overlay.Clear();
    }
}

} // namespace engine::render
