#pragma once
// Projects a material onto the surface below it: drawn as a flat textured quad just above the
// bottom of its box (the projector's position minus half its height), turned with its yaw. It
// always draws with its own copy of the material, so tinting one decal leaves the others alone.

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialDescription.h"
#include "engine/render/Mesh.h"

#include <glm/mat4x4.hpp>

#include <memory>

namespace engine::render {

class DecalProjector : public Component {
    ENGINE_TYPE_NAME("Engine.Render.DecalProjector")
public:
    // A transparent "Decal" material until content says otherwise.
    DecalProjector();

    // The material content describes; built on creation when none was given (editor-set as "material").
    MaterialDescription materialDescription;
    // Width (x), projection depth (y) and length (z) of the projected box (editor-set).
    Vector3 size{1.0f, 1.0f, 1.0f};

    // Uses a copy of `material` (a clone at once when created, else on creation).
    void SetMaterial(std::shared_ptr<const Material> material);
    // This decal's own material, or null before creation.
    Material* GetMaterial() { return _material.get(); }
    const Material* GetMaterial() const { return _material.get(); }

    // The quad drawn (rebuilt when the size changes).
    const Mesh& DrawnMesh();
    // Where the quad is drawn in the world.
    glm::mat4 ModelMatrix() const;

    void CreationStep() override;

    void EnableStep() override;
    void DisableStep() override;

private:
    std::shared_ptr<const Material> _source;
    std::shared_ptr<Material> _material;
    Mesh _quad{"Decal"};
    Vector3 _builtSize{-1.0f, -1.0f, -1.0f};
};

} // namespace engine::render
