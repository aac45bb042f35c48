#include "GlbWriter.h"

#define TINYGLTF_IMPLEMENTATION
#include "TinyGltf.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>

namespace models {
namespace {

// Engine coordinates to glTF's: the mirror in X (see the header).
Vector3 ToGltf(const Vector3& v) {
    return {-v.x, v.y, v.z};
}

std::vector<double> Doubles(std::initializer_list<float> values) {
    return {values.begin(), values.end()};
}

// Appends typed arrays to the one binary buffer, each in a view of its own on a 4-byte boundary.
class BufferWriter {
public:
    explicit BufferWriter(tinygltf::Model& gltf) : _gltf(gltf) { _gltf.buffers.emplace_back(); }

    // Floats `width` to an element; with bounds, each component's least and greatest value too.
    // Vertex data goes in a view meant for vertex buffers, animation data in a plain one.
    int Floats(const std::vector<float>& flat, int width, bool withBounds, bool vertices = true) {
        static const int Types[] = {0, TINYGLTF_TYPE_SCALAR, TINYGLTF_TYPE_VEC2, TINYGLTF_TYPE_VEC3,
                                    TINYGLTF_TYPE_VEC4};
        const std::size_t count = flat.size() / static_cast<std::size_t>(width);
        tinygltf::Accessor accessor =
            Accessor(flat.data(), flat.size() * sizeof(float), vertices ? TINYGLTF_TARGET_ARRAY_BUFFER : 0,
                     TINYGLTF_COMPONENT_TYPE_FLOAT, Types[width], count);
        if (withBounds) {
            accessor.minValues.assign(static_cast<std::size_t>(width), std::numeric_limits<double>::max());
            accessor.maxValues.assign(static_cast<std::size_t>(width), -std::numeric_limits<double>::max());
            for (std::size_t i = 0; i < flat.size(); ++i) {
                double& low = accessor.minValues[i % static_cast<std::size_t>(width)];
                double& high = accessor.maxValues[i % static_cast<std::size_t>(width)];
                low = std::min(low, static_cast<double>(flat[i]));
                high = std::max(high, static_cast<double>(flat[i]));
            }
        }
        return Add(std::move(accessor));
    }

    // Points, normals and deltas, mirrored into glTF's coordinates.
    int Vec3(const std::vector<Vector3>& values, bool withBounds, bool vertices = true) {
        std::vector<float> flat;
        for (const Vector3& raw : values) {
            const Vector3 v = ToGltf(raw);
            flat.insert(flat.end(), {v.x, v.y, v.z});
        }
        return Floats(flat, 3, withBounds, vertices);
    }

    int Vec2(const std::vector<Vector2>& values) {
        std::vector<float> flat;
        for (const Vector2& v : values)
            flat.insert(flat.end(), {v.x, 1.0f - v.y});
        return Floats(flat, 2, false);
    }

    // Triangles with their winding reversed, as 16-bit indices when they fit.
    int Indices(const std::vector<std::uint32_t>& indices, int vertexCount) {
        std::vector<std::uint32_t> reversed(indices);
        for (std::size_t i = 0; i + 2 < reversed.size(); i += 3)
            std::swap(reversed[i + 1], reversed[i + 2]);
        if (vertexCount <= 0xFFFF) {
            const std::vector<std::uint16_t> narrow(reversed.begin(), reversed.end());
            return Add(Accessor(narrow.data(), narrow.size() * 2, TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER,
                                TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, TINYGLTF_TYPE_SCALAR, narrow.size()));
        }
        return Add(Accessor(reversed.data(), reversed.size() * 4, TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER,
                            TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, TINYGLTF_TYPE_SCALAR, reversed.size()));
    }

private:
    tinygltf::Accessor Accessor(const void* data, std::size_t bytes, int target, int componentType, int type,
                                std::size_t count) {
        std::vector<unsigned char>& buffer = _gltf.buffers[0].data;
        buffer.resize((buffer.size() + 3) / 4 * 4, 0);
        tinygltf::BufferView view;
        view.buffer = 0;
        view.byteOffset = buffer.size();
        view.byteLength = bytes;
        if (target != 0) view.target = target;
        const auto* begin = static_cast<const unsigned char*>(data);
        buffer.insert(buffer.end(), begin, begin + bytes);
        _gltf.bufferViews.push_back(view);

        tinygltf::Accessor accessor;
        accessor.bufferView = static_cast<int>(_gltf.bufferViews.size()) - 1;
        accessor.componentType = componentType;
        accessor.type = type;
        accessor.count = count;
        return accessor;
    }

    int Add(tinygltf::Accessor accessor) {
        _gltf.accessors.push_back(std::move(accessor));
        return static_cast<int>(_gltf.accessors.size()) - 1;
    }

    tinygltf::Model& _gltf;
};

tinygltf::Value ColorValue(const Color& c) {
    return tinygltf::Value(tinygltf::Value::Array{
        tinygltf::Value(static_cast<double>(c.r)), tinygltf::Value(static_cast<double>(c.g)),
        tinygltf::Value(static_cast<double>(c.b)), tinygltf::Value(static_cast<double>(c.a))});
}

tinygltf::Material MaterialOf(const MaterialDef& def) {
    tinygltf::Material material;
    material.name = def.name;
    material.pbrMetallicRoughness.baseColorFactor =
        Doubles({def.color.r, def.color.g, def.color.b, def.color.a});
    material.pbrMetallicRoughness.metallicFactor = 0.0;
    material.pbrMetallicRoughness.roughnessFactor = 1.0;
    if (def.shader == ShaderKind::Transparent || def.shader == ShaderKind::Additive)
        material.alphaMode = "BLEND";
    tinygltf::Value::Object extras;
    extras["shader"] = tinygltf::Value(std::string(ShaderKindName(def.shader)));
    extras["outlineColor"] = ColorValue(def.outlineColor);
    extras["outlineWidth"] = tinygltf::Value(static_cast<double>(def.outlineWidth));
    material.extras = tinygltf::Value(std::move(extras));
    return material;
}

tinygltf::Mesh MeshOf(const MeshDef& def, BufferWriter& buffers) {
    tinygltf::Mesh mesh;
    mesh.name = def.name;
    for (const Submesh& submesh : def.submeshes) {
        const Geometry& g = submesh.geometry;
        tinygltf::Primitive primitive;
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        primitive.material = submesh.material;
        primitive.attributes["POSITION"] = buffers.Vec3(g.positions, true);
        primitive.attributes["NORMAL"] = buffers.Vec3(g.normals, false);
        primitive.attributes["TEXCOORD_0"] = buffers.Vec2(g.uvs);
        primitive.indices = buffers.Indices(g.indices, g.VertexCount());
        for (std::size_t t = 0; t < def.targetNames.size(); ++t) {
            std::map<std::string, int> target;
            target["POSITION"] = buffers.Vec3(submesh.positionDeltas[t], true);
            if (t < submesh.normalDeltas.size())
                target["NORMAL"] = buffers.Vec3(submesh.normalDeltas[t], false);
            primitive.targets.push_back(std::move(target));
        }
        mesh.primitives.push_back(std::move(primitive));
    }
    if (!def.targetNames.empty()) {
        mesh.weights.assign(def.targetNames.size(), 0.0);
        tinygltf::Value::Array names;
        for (const std::string& name : def.targetNames)
            names.emplace_back(name);
        tinygltf::Value::Object extras;
        extras["targetNames"] = tinygltf::Value(std::move(names));
        mesh.extras = tinygltf::Value(std::move(extras));
    }
    return mesh;
}

tinygltf::Node NodeOf(const NodeDef& def) {
    tinygltf::Node node;
    node.name = def.name;
    node.mesh = def.mesh;
    node.children = def.children;
    // Identity parts are left out, as glTF allows, so the files stay short and readable.
    if (def.position != Vector3::Zero) {
        const Vector3 t = ToGltf(def.position);
        node.translation = Doubles({t.x, t.y, t.z});
    }
    const Quaternion& q = def.rotation;
    if (q.x != 0.0f || q.y != 0.0f || q.z != 0.0f || q.w != 1.0f)
        node.rotation = Doubles({q.x, -q.y, -q.z, q.w});
    if (def.scale != Vector3::One) node.scale = Doubles({def.scale.x, def.scale.y, def.scale.z});
    return node;
}

tinygltf::Animation AnimationOf(const Clip& clip, BufferWriter& buffers) {
    tinygltf::Animation animation;
    animation.name = clip.name;
    for (const Channel& channel : clip.channels) {
        tinygltf::AnimationSampler sampler;
        sampler.interpolation = channel.step ? "STEP" : "LINEAR";
        sampler.input = buffers.Floats(channel.times, 1, true, false);
        std::vector<float> flat;
        const char* path = "rotation";
        switch (channel.property) {
        case Channel::Property::Translation:
            path = "translation";
            sampler.output = buffers.Vec3(channel.vectors, false, false);
            break;
        case Channel::Property::Scale:
            path = "scale";
            for (const Vector3& v : channel.vectors)
                flat.insert(flat.end(), {v.x, v.y, v.z});
            sampler.output = buffers.Floats(flat, 3, false, false);
            break;
        case Channel::Property::Rotation:
            for (const Quaternion& q : channel.rotations)
                flat.insert(flat.end(), {q.x, -q.y, -q.z, q.w});
            sampler.output = buffers.Floats(flat, 4, false, false);
            break;
        case Channel::Property::Weights:
            path = "weights";
            for (float w : channel.weights)
                flat.push_back(w / 100.0f);
            sampler.output = buffers.Floats(flat, 1, false, false);
            break;
        }
        animation.samplers.push_back(std::move(sampler));
        tinygltf::AnimationChannel target;
        target.sampler = static_cast<int>(animation.samplers.size()) - 1;
        target.target_node = channel.node;
        target.target_path = path;
        animation.channels.push_back(std::move(target));
    }
    return animation;
}

} // namespace

std::vector<std::uint8_t> GlbBytes(const Model& model) {
    tinygltf::Model gltf;
    gltf.asset.version = "2.0";
    gltf.asset.generator = "cave-paws-models";
    BufferWriter buffers(gltf);
    for (const MaterialDef& material : model.materials)
        gltf.materials.push_back(MaterialOf(material));
    for (const MeshDef& mesh : model.meshes)
        gltf.meshes.push_back(MeshOf(mesh, buffers));
    for (const NodeDef& node : model.nodes)
        gltf.nodes.push_back(NodeOf(node));
    for (const Clip& clip : model.clips)
        gltf.animations.push_back(AnimationOf(clip, buffers));
    tinygltf::Scene scene;
    scene.name = model.name;
    scene.nodes = {0};
    gltf.scenes.push_back(scene);
    gltf.defaultScene = 0;

    std::ostringstream out;
    tinygltf::TinyGLTF writer;
    writer.WriteGltfSceneToStream(&gltf, out, false, true);
    const std::string bytes = out.str();
    return {bytes.begin(), bytes.end()};
}

bool WriteGlb(const Model& model, const std::filesystem::path& path, std::string& error) {
    const std::vector<std::uint8_t> bytes = GlbBytes(model);
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

} // namespace models
