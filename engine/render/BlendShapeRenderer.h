#pragma once
// A renderer whose mesh bends: a base mesh plus morph targets (position deltas, optionally
// normal deltas), blended on the CPU into a mesh of its own by one weight per target.
// Weights are in percent: 100 moves every vertex by its full delta; values outside 0..100
// extrapolate.

#include "engine/render/ModelRenderer.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::render {

class BlendShapeRenderer : public ModelRenderer {
    ENGINE_TYPE_NAME("Engine.Render.BlendShapeRenderer")
public:
    // One morph target.
    struct BlendShape {
        std::string name;
        std::vector<Vector3> positionDeltas;
        std::vector<Vector3> normalDeltas; // empty: the normals stay as the base has them
        float weight = 0.0f;
    };

    // The undeformed mesh; its triangles, UVs and submeshes are taken over as they are.
    const std::shared_ptr<Mesh>& BaseMesh() const { return _base; }
    // Sets the undeformed mesh (null: nothing is drawn).
    void SetBaseMesh(std::shared_ptr<Mesh> mesh);
    // Adds a target, its index returned; throws std::invalid_argument without a base mesh or
    // when a delta list's count differs from the base's vertex count.
    int AddBlendShape(std::string name, std::vector<Vector3> positionDeltas,
                      std::vector<Vector3> normalDeltas = {});
    // How many targets there are.
    int BlendShapeCount() const { return static_cast<int>(_shapes.size()); }
    // The index of a target by name, or -1.
    int BlendShapeIndex(std::string_view name) const;
    // The name of a target; throws std::out_of_range for a bad index.
    const std::string& BlendShapeName(int index) const { return Shape(index).name; }
    // Sets a target's weight in percent; throws std::out_of_range for a bad index.
    void SetBlendShapeWeight(int index, float weight);
    // A target's weight in percent; throws std::out_of_range for a bad index.
    float GetBlendShapeWeight(int index) const { return Shape(index).weight; }

    // The blended mesh, brought up to date with the weights and the base first.
    const Mesh* DeformedMesh();
    const Mesh* DrawnMesh() override { return DeformedMesh(); }

private:
    const BlendShape& Shape(int index) const;
    void Rebuild();

    std::shared_ptr<Mesh> _base;
    std::vector<BlendShape> _shapes;
    Mesh _deformed;
    std::uint64_t _baseVersion = 0; // the base's version the deformed copy was made from
    bool _dirty = true;
    bool _normalsBent = false; // the deformed normals differ from the base's
    std::vector<Vector3> _scratchPositions;
    std::vector<Vector3> _scratchNormals;
};

} // namespace engine::render
