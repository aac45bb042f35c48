#include "game/scene/shatter/MeshDestroyComponent.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/physics/ConvexMeshCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshHolder.h"
#include "engine/render/ModelRenderer.h"
#include "engine/toolkit/ManagerRegistry.h"
#include "game/foundation/media/AudioComponent.h"
#include "game/foundation/media/AudioManager.h"

#include <stdexcept>

namespace Objects::Components {

using engine::Vector3;

ENGINE_REFLECT(MeshDestroyComponent, "Objects.Components.MeshDestroyComponent", engine::Component) {
    type.Field("destroyAudioClips", &MeshDestroyComponent::destroyAudioClips);
    type.Field("CutCascades", &MeshDestroyComponent::CutCascades);
    type.Field("ExplodeForce", &MeshDestroyComponent::ExplodeForce);
    type.Operation("DestroyMesh", &MeshDestroyComponent::DestroyMesh);
}

void MeshDestroyComponent::DestroyMesh() {
    DestroyMeshAsync().Detach();
}

std::vector<PartMesh> MeshDestroyComponent::CutFragments(const PartMesh& whole) const {
    std::vector<PartMesh> parts{whole};
    for (int pass = 0; pass < CutCascades; ++pass) {
        std::vector<PartMesh> next;
        next.reserve(parts.size() * 2);
        for (const PartMesh& part : parts) {
            engine::Bounds box = part.Bounds;
            box.extents = box.extents + Vector3{0.25f, 0.25f, 0.25f};
            const Vector3 normal = engine::Random::InsideUnitSphere().Normalized();
            const Vector3 low = box.Min();
            const Vector3 high = box.Max();
            const float x = engine::Random::Range(low.x, high.x);
            const float y = engine::Random::Range(low.y, high.y);
            const float z = engine::Random::Range(low.z, high.z);
            const engine::Plane plane(normal, Vector3{x, y, z});
            next.push_back(MeshCutter::GenerateMesh(part, plane, true));
            next.push_back(MeshCutter::GenerateMesh(part, plane, false));
        }
        parts = std::move(next);
    }
    return parts;
}

engine::Task<> MeshDestroyComponent::DestroyMeshAsync() {
    auto* holder = Owner().Get<engine::render::MeshHolder>();
    if (!holder || !holder->HasMesh())
        throw std::runtime_error("MeshDestroyComponent: the object has no mesh");
    std::vector<PartMesh> parts = CutFragments(PartMesh::FromMesh(*holder->SharedMesh()));

    if (auto* audio = engine::toolkit::Managers::Find<Managers::AudioManager>();
        audio && !destroyAudioClips.empty())
        audio->PlayRandomSoundAtPoint(Shared::Components::AudioComponent::ClipsOf(destroyAudioClips),
                                      GetTransform().Position(), Managers::AudioChannelType::Effect);

    const Vector3 origin = GetTransform().Position();
    for (PartMesh& part : parts) {
        engine::SceneObject* fragment = MakeFragmentObject(part);
        if (!fragment) continue;
        if (auto* body = fragment->Get<engine::physics::RigidBody>())
            body->ApplyForceAt(part.Bounds.center * ExplodeForce, origin);
    }
    GetWorld().Destroy(Owner());
    co_return;
}

engine::SceneObject* MeshDestroyComponent::MakeFragmentObject(PartMesh& fragment) {
    // A side of the cut that kept nothing would make an object without a shape to collide with.
    if (fragment.IsEmpty()) return nullptr;
    engine::SceneObject& source = Owner();
    const auto* sourceHolder = source.Get<engine::render::MeshHolder>();
    const std::string meshName =
        sourceHolder && sourceHolder->HasMesh() ? sourceHolder->SharedMesh()->Name() : source.Name();

    engine::SceneObject& object = GetWorld().CreateInactiveObject(source.Name());
    engine::Transform& transform = object.GetTransform();
    transform.SetPositionAndRotation(source.GetTransform().Position(), source.GetTransform().Rotation());
    transform.SetLocalScale(source.GetTransform().LossyScale());

    auto mesh = fragment.ToMesh(meshName);
    fragment.Bounds = mesh->GetBounds();
    object.Attach<engine::render::MeshHolder>().SetSharedMesh(mesh);
    auto& renderer = object.Attach<engine::render::ModelRenderer>();
    if (const auto* sourceRenderer = source.Get<engine::render::ModelRenderer>()) {
        renderer.SetSharedMaterials(sourceRenderer->SharedMaterials());
        renderer.outlined = sourceRenderer->outlined;
    }
    object.Attach<engine::physics::ConvexMeshCollider>().SetMesh(mesh);
    object.Attach<engine::physics::RigidBody>();
    auto& again = object.Attach<MeshDestroyComponent>();
    again.CutCascades = CutCascades;
    again.ExplodeForce = ExplodeForce;
    object.SetActive(true);
    return &object;
}

} // namespace Objects::Components
