#pragma once
// Looking at generated models in the tests: vertices carried up the node hierarchy into the
// model's own space, and the bounds of what a node draws.

#include "tools/models/Model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace models::testing {

struct Box3 {
    Vector3 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                std::numeric_limits<float>::max()};
    Vector3 max{-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
                -std::numeric_limits<float>::max()};
    void Add(const Vector3& p) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
    }
};

// Where a node-local point lands in the model's space.
using Placement = std::function<Vector3(const Vector3&)>;

// Calls `visit` with every node and the function that places its local points in model space.
inline void WalkNodes(const Model& model,
                      const std::function<void(const NodeDef&, const Placement&)>& visit) {
    std::function<void(int, const Placement&)> walk = [&](int index, const Placement& parent) {
        const NodeDef& node = model.nodes[static_cast<std::size_t>(index)];
        const Placement place = [&node, parent](const Vector3& p) {
            return parent(node.rotation * Vector3::Scale(p, node.scale) + node.position);
        };
        visit(node, place);
        for (int child : node.children)
            walk(child, place);
    };
    walk(0, [](const Vector3& p) { return p; });
}

// The model-space bounds of everything drawn.
inline Box3 ModelBounds(const Model& model) {
    Box3 box;
    WalkNodes(model, [&](const NodeDef& node, const Placement& place) {
        if (node.mesh < 0) return;
        for (const Submesh& submesh : model.meshes[static_cast<std::size_t>(node.mesh)].submeshes)
            for (const Vector3& p : submesh.geometry.positions)
                box.Add(place(p));
    });
    return box;
}

// The bounds of one mesh in its own space.
inline Box3 MeshBounds(const MeshDef& mesh) {
    Box3 box;
    for (const Submesh& submesh : mesh.submeshes)
        for (const Vector3& p : submesh.geometry.positions)
            box.Add(p);
    return box;
}

// A test fixture holding one generated model, with its nodes found by name.
template <Model (*Make)()> class ModelFixture : public ::testing::Test {
protected:
    const Model model = Make();
    const NodeDef& Node(const std::string& name) const {
        const int index = model.FindNode(name);
        EXPECT_GE(index, 0) << name;
        return model.nodes.at(static_cast<std::size_t>(std::max(index, 0)));
    }
};

inline const MeshDef* FindMesh(const Model& model, const std::string& name) {
    for (const MeshDef& mesh : model.meshes)
        if (mesh.name == name) return &mesh;
    return nullptr;
}

// The meshes whose names start with `prefix`.
inline std::vector<const MeshDef*> MeshesStartingWith(const Model& model, const std::string& prefix) {
    std::vector<const MeshDef*> out;
    for (const MeshDef& mesh : model.meshes)
        if (mesh.name.rfind(prefix, 0) == 0) out.push_back(&mesh);
    return out;
}

} // namespace models::testing
