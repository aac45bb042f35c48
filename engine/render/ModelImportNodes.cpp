// The node hierarchy of a glTF file: names, transforms (TRS or a matrix), meshes and the roots.

#include "engine/render/ModelImportParts.h"

#include <cmath>
#include <stdexcept>

namespace engine::render::gltf {

namespace {

// Hierarchies deeper than this are damaged files, not models; it also bounds the recursion of
// the code that builds objects from the nodes.
constexpr int MaxDepth = 128;

// Splits a column-major matrix into translation, rotation and scale (file coordinates).
void Decompose(const std::vector<double>& m, float t[3], float q[4], float s[3]) {
    // In column-major order the fourth column starts at element 12 and holds the translation.
    for (int i = 0; i < 3; ++i)
        t[i] = static_cast<float>(m[12 + i]);
    double c[3][3];
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row < 3; ++row)
            c[col][row] = m[static_cast<std::size_t>(col * 4 + row)];
    // The scale of an axis is the length of its column: a column of (0, 2, 0) gives 2.
    double scale[3];
    for (int col = 0; col < 3; ++col)
        scale[col] = std::sqrt(c[col][0] * c[col][0] + c[col][1] * c[col][1] + c[col][2] * c[col][2]);
    const double det = c[0][0] * (c[1][1] * c[2][2] - c[2][1] * c[1][2]) -
                       c[1][0] * (c[0][1] * c[2][2] - c[2][1] * c[0][2]) +
                       c[2][0] * (c[0][1] * c[1][2] - c[1][1] * c[0][2]);
    // A negative determinant means the matrix mirrors, which no rotation can express, so the sign
    // goes into the X scale. A matrix that only flips Z becomes scale (-1, 1, 1) with a half turn
    // about Y, which multiplies back to the same matrix.
    if (det < 0) scale[0] = -scale[0];
    for (int i = 0; i < 3; ++i)
        s[i] = static_cast<float>(scale[i]);
    q[0] = q[1] = q[2] = 0.0f;
    q[3] = 1.0f;
    // A flattened axis has no direction to recover and would divide by zero below. The rotation
    // stays the identity; translation and scale are already written.
    if (scale[0] == 0 || scale[1] == 0 || scale[2] == 0) return;
    // r[row][col] of the pure rotation.
    double r[3][3];
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row < 3; ++row)
            r[row][col] = c[col][row] / scale[col];
    const double trace = r[0][0] + r[1][1] + r[2][2];
    double x, y, z, w;
    // Four cases, so that the division is by a component well away from zero. This one serves when
    // w is large: the identity has trace 3, so k is 0.25 and w is 1.
    if (trace > 0) {
        const double k = 0.5 / std::sqrt(trace + 1.0);
        w = 0.25 / k;
        x = (r[2][1] - r[1][2]) * k;
        y = (r[0][2] - r[2][0]) * k;
        z = (r[1][0] - r[0][1]) * k;
    } else if (r[0][0] > r[1][1] && r[0][0] > r[2][2]) {
        // Here k is four times x. A half turn about X has the diagonal 1, -1, -1, so k is 4, x is
        // 1 and w is 0. The clamp keeps rounding from putting a negative number under the root;
        // the next two cases do the same for y and z.
        const double k = 2.0 * std::sqrt(std::max(0.0, 1.0 + r[0][0] - r[1][1] - r[2][2]));
        w = (r[2][1] - r[1][2]) / k;
        x = 0.25 * k;
        y = (r[0][1] + r[1][0]) / k;
        z = (r[0][2] + r[2][0]) / k;
    } else if (r[1][1] > r[2][2]) {
        const double k = 2.0 * std::sqrt(std::max(0.0, 1.0 + r[1][1] - r[0][0] - r[2][2]));
        w = (r[0][2] - r[2][0]) / k;
        x = (r[0][1] + r[1][0]) / k;
        y = 0.25 * k;
        z = (r[1][2] + r[2][1]) / k;
    } else {
        const double k = 2.0 * std::sqrt(std::max(0.0, 1.0 + r[2][2] - r[0][0] - r[1][1]));
        w = (r[1][0] - r[0][1]) / k;
        x = (r[0][2] + r[2][0]) / k;
        y = (r[1][2] + r[2][1]) / k;
        z = 0.25 * k;
    }
    // One NaN or infinity spoils the sum, so a single test covers all four; the identity set above
    // then stands.
    if (!std::isfinite(x + y + z + w)) return;
    q[0] = static_cast<float>(x);
    q[1] = static_cast<float>(y);
    q[2] = static_cast<float>(z);
    q[3] = static_cast<float>(w);
}

float Number(const std::vector<double>& values, std::size_t i, float fallback) {
    return i < values.size() ? static_cast<float>(values[i]) : fallback;
}

// Roots count as depth 1, so 128 levels pass and the 129th throws. It runs after the ancestor
// check, when the children are known to form trees.
void CheckDepth(const ModelData& out, int node, int depth) {
    if (depth > MaxDepth) throw std::runtime_error("the nodes nest deeper than " + std::to_string(MaxDepth));
    for (int child : out.nodes[static_cast<std::size_t>(node)].children)
        CheckDepth(out, child, depth + 1);
}

} // namespace

void ImportNodes(const tinygltf::Model& file, ModelData& out) {
    const std::size_t count = file.nodes.size();
    // Sized up front because a node may list a child that comes later in the file, and that
    // child's parent is written before its own turn. The references taken in the loop also rely on
    // the vector not growing.
    out.nodes.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const tinygltf::Node& source = file.nodes[i];
        ModelNode& node = out.nodes[i];
        node.name = source.name.empty() ? "Node " + std::to_string(i) : source.name;
        float t[3] = {0, 0, 0}, q[4] = {0, 0, 0, 1}, s[3] = {1, 1, 1};
        // A full matrix takes the place of the separate values. Without one, absent values fall
        // back to no translation, no rotation and a scale of 1.
        if (source.matrix.size() == 16) {
            Decompose(source.matrix, t, q, s);
        } else {
            for (std::size_t k = 0; k < 3; ++k) {
                t[k] = Number(source.translation, k, 0.0f);
                s[k] = Number(source.scale, k, 1.0f);
            }
            for (std::size_t k = 0; k < 4; ++k)
                q[k] = Number(source.rotation, k, k == 3 ? 1.0f : 0.0f);
        }
        node.position = EnginePoint(t[0], t[1], t[2]);
        node.rotation = EngineRotation(q[0], q[1], q[2], q[3]);
        // The scale needs no mapping: mirroring X before and after a scale along the axes cancels
        // out.
        node.scale = Vector3(s[0], s[1], s[2]);
        node.mesh = source.mesh;
        // -1 stands for no mesh and is allowed.
        if (node.mesh < -1)
            throw std::runtime_error("node " + std::to_string(i) + " names mesh " +
                                     std::to_string(node.mesh));
        // Percentages, as for the mesh weights. A node without weights keeps an empty list, which
        // lets the mesh's own weights apply when objects are built.
        for (double weight : source.weights)
            node.weights.push_back(static_cast<float>(weight * 100.0));
        for (int child : source.children) {
            if (child < 0 || static_cast<std::size_t>(child) >= count)
                throw std::runtime_error("node " + std::to_string(i) + " has no child " +
                                         std::to_string(child));
            ModelNode& below = out.nodes[static_cast<std::size_t>(child)];
            // Also catches a child listed twice by the same node, since its parent is set by the
            // first mention.
            if (below.parent != -1 || static_cast<std::size_t>(child) == i)
                throw std::runtime_error("node " + std::to_string(child) + " has more than one parent");
            below.parent = static_cast<int>(i);
            node.children.push_back(child);
        }
    }
    // One parent each and a root above every chain make a forest, unless a chain loops back.
    for (std::size_t i = 0; i < count; ++i) {
        // A chain without a loop has fewer than count ancestors, so more steps than that prove a
        // loop. For two nodes that are each other's child, the third step throws.
        std::size_t steps = 0;
        for (int up = out.nodes[i].parent; up != -1; up = out.nodes[static_cast<std::size_t>(up)].parent)
            if (++steps > count)
                throw std::runtime_error("node " + std::to_string(i) + " is its own ancestor");
    }
    // An absent or out-of-range default scene falls back to the first one.
    if (!file.scenes.empty()) {
        const std::size_t scene =
            file.defaultScene >= 0 && static_cast<std::size_t>(file.defaultScene) < file.scenes.size()
                ? static_cast<std::size_t>(file.defaultScene)
                : 0;
        for (int root : file.scenes[scene].nodes) {
            if (root < 0 || static_cast<std::size_t>(root) >= count)
                throw std::runtime_error("the scene has no node " + std::to_string(root));
            // A root that also has a parent could be built twice, once on its own and once below
            // that parent.
            if (out.nodes[static_cast<std::size_t>(root)].parent != -1)
                throw std::runtime_error("the scene's node " + std::to_string(root) + " has a parent");
            out.roots.push_back(root);
        }
    } else {
        // Without scenes, each node that has no parent becomes a root, in file order.
        for (std::size_t i = 0; i < count; ++i)
            if (out.nodes[i].parent == -1) out.roots.push_back(static_cast<int>(i));
    }
    for (int root : out.roots)
        CheckDepth(out, root, 1);
}

} // namespace engine::render::gltf
