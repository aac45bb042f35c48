// The .glb files as a glTF reader sees them: engine coordinates mirrored into glTF's, the
// importer's extras, named morph targets, and the same bytes every time.

#include "tools/models/GlbWriter.h"
#include "tools/models/Recipes.h"
#include "tools/models/TinyGltf.h"

#include <gtest/gtest.h>

#include <cstring>

namespace models {
namespace {

tinygltf::Model Read(const std::vector<std::uint8_t>& bytes) {
    tinygltf::Model gltf;
    tinygltf::TinyGLTF reader;
    std::string error, warning;
    EXPECT_TRUE(reader.LoadBinaryFromMemory(&gltf, &error, &warning, bytes.data(),
                                            static_cast<unsigned int>(bytes.size())))
        << error;
    EXPECT_EQ(warning, "");
    return gltf;
}

// The accessor's floats, however its view lies in the buffer.
std::vector<float> Floats(const tinygltf::Model& gltf, int accessorIndex) {
    const tinygltf::Accessor& accessor = gltf.accessors.at(static_cast<std::size_t>(accessorIndex));
    const tinygltf::BufferView& view = gltf.bufferViews.at(static_cast<std::size_t>(accessor.bufferView));
    const int width = tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(accessor.type));
    std::vector<float> out(accessor.count * static_cast<std::size_t>(width));
    std::memcpy(out.data(), gltf.buffers[0].data.data() + view.byteOffset + accessor.byteOffset,
                out.size() * 4);
    return out;
}

std::vector<int> Indices(const tinygltf::Model& gltf, int accessorIndex) {
    const tinygltf::Accessor& accessor = gltf.accessors.at(static_cast<std::size_t>(accessorIndex));
    const tinygltf::BufferView& view = gltf.bufferViews.at(static_cast<std::size_t>(accessor.bufferView));
    EXPECT_EQ(accessor.componentType, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT);
    std::vector<std::uint16_t> raw(accessor.count);
    std::memcpy(raw.data(), gltf.buffers[0].data.data() + view.byteOffset + accessor.byteOffset,
                raw.size() * 2);
    return {raw.begin(), raw.end()};
}

// A root with one turned, moved child holding one triangle with a morph target.
Model Tiny() {
    Model model;
    model.name = "Tiny";
    model.AddMaterial(
        {"Glow", ShaderKind::Additive, {1.0f, 0.5f, 0.25f, 1.0f}, {0.0f, 0.0f, 0.5f, 1.0f}, 0.25f});
    const int root = model.AddNode("Tiny", -1);
    const int child = model.AddNode("Child", root, {1.0f, 2.0f, 3.0f},
                                    Quaternion::AngleAxis(30.0f, Vector3::Up), {1.0f, 2.0f, 1.0f});
    Geometry g;
    g.positions = {{1.0f, 0.0f, 0.0f}, {2.0f, 1.0f, 0.0f}, {3.0f, 0.0f, 1.0f}};
    g.normals = {{0.5f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}};
    g.uvs = {{0.0f, 0.0f}, {1.0f, 0.25f}, {0.5f, 1.0f}};
    g.indices = {0, 1, 2};
    const int mesh = model.AddMesh(child, "Piece", {{0, g}});
    model.meshes[0].targetNames = {"Grow"};
    model.meshes[0].submeshes[0].positionDeltas = {
        {{0.5f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {0.0f, 0.25f, 0.0f}}};
    model.meshes[0].submeshes[0].normalDeltas = {
        {{0.0f, 0.0f, 0.0f}, {0.25f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}}};
    (void)mesh;
    model.AddNode("Point", child, {-0.5f, 0.0f, 0.0f});
    Channel turn;
    turn.node = child;
    turn.step = true;
    turn.times = {0.0f, 0.5f};
    turn.rotations = {Quaternion::Identity, Quaternion::AngleAxis(90.0f, Vector3::Up)};
    Channel weights;
    weights.node = child;
    weights.property = Channel::Property::Weights;
    weights.times = {0.0f, 1.0f};
    weights.weights = {0.0f, 50.0f};
    model.clips.push_back({"Wave", {turn, weights}});
    return model;
}

TEST(GlbWriter, MirrorsXReversesWindingAndFlipsV) {
    const tinygltf::Model gltf = Read(GlbBytes(Tiny()));
    ASSERT_EQ(gltf.nodes.size(), 3u);
    const tinygltf::Node& child = gltf.nodes[1];
    EXPECT_EQ(child.name, "Child");
    EXPECT_EQ(child.translation, (std::vector<double>{-1.0, 2.0, 3.0}));
    const Quaternion q = Quaternion::AngleAxis(30.0f, Vector3::Up);
    EXPECT_EQ(child.rotation, (std::vector<double>{q.x, -q.y, -q.z, q.w}));
    EXPECT_EQ(child.scale, (std::vector<double>{1.0, 2.0, 1.0}));
    EXPECT_EQ(gltf.nodes[0].translation, std::vector<double>{}) << "identity parts are left out";
    EXPECT_EQ(gltf.nodes[2].mesh, -1);
    EXPECT_EQ(gltf.nodes[2].translation, (std::vector<double>{0.5, 0.0, 0.0}));

    ASSERT_EQ(gltf.meshes.size(), 1u);
    const tinygltf::Primitive& primitive = gltf.meshes[0].primitives.at(0);
    EXPECT_EQ(primitive.mode, TINYGLTF_MODE_TRIANGLES);
    EXPECT_EQ(Floats(gltf, primitive.attributes.at("POSITION")),
              (std::vector<float>{-1.0f, 0.0f, 0.0f, -2.0f, 1.0f, 0.0f, -3.0f, 0.0f, 1.0f}));
    EXPECT_EQ(Floats(gltf, primitive.attributes.at("NORMAL")),
              (std::vector<float>{-0.5f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(Floats(gltf, primitive.attributes.at("TEXCOORD_0")),
              (std::vector<float>{0.0f, 1.0f, 1.0f, 0.75f, 0.5f, 0.0f}));
    EXPECT_EQ(Indices(gltf, primitive.indices), (std::vector<int>{0, 2, 1}));
    const tinygltf::Accessor& positions =
        gltf.accessors[static_cast<std::size_t>(primitive.attributes.at("POSITION"))];
    EXPECT_EQ(positions.minValues, (std::vector<double>{-3.0, 0.0, 0.0}));
    EXPECT_EQ(positions.maxValues, (std::vector<double>{-1.0, 1.0, 1.0}));
}

TEST(GlbWriter, CarriesTheImportersExtrasAndNamedMorphTargets) {
    const tinygltf::Model gltf = Read(GlbBytes(Tiny()));
    ASSERT_EQ(gltf.materials.size(), 1u);
    const tinygltf::Material& material = gltf.materials[0];
    EXPECT_EQ(material.name, "Glow");
    EXPECT_EQ(material.pbrMetallicRoughness.baseColorFactor, (std::vector<double>{1.0, 0.5, 0.25, 1.0}));
    EXPECT_EQ(material.alphaMode, "BLEND");
    EXPECT_EQ(material.extras.Get("shader").Get<std::string>(), "additive");
    const tinygltf::Value& outline = material.extras.Get("outlineColor");
    ASSERT_EQ(outline.ArrayLen(), 4u);
    EXPECT_EQ(outline.Get(2).GetNumberAsDouble(), 0.5);
    EXPECT_EQ(material.extras.Get("outlineWidth").GetNumberAsDouble(), 0.25);

    const tinygltf::Mesh& mesh = gltf.meshes.at(0);
    ASSERT_EQ(mesh.extras.Get("targetNames").ArrayLen(), 1u);
    EXPECT_EQ(mesh.extras.Get("targetNames").Get(0).Get<std::string>(), "Grow");
    EXPECT_EQ(mesh.weights, std::vector<double>{0.0});
    const auto& target = mesh.primitives.at(0).targets.at(0);
    EXPECT_EQ(Floats(gltf, target.at("POSITION")),
              (std::vector<float>{-0.5f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.25f, 0.0f}));
    EXPECT_EQ(Floats(gltf, target.at("NORMAL")),
              (std::vector<float>{0.0f, 0.0f, 0.0f, -0.25f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}));
}

TEST(GlbWriter, ClipsKeepTheirKeysMirroredAndWeightsAsFractions) {
    const tinygltf::Model gltf = Read(GlbBytes(Tiny()));
    ASSERT_EQ(gltf.animations.size(), 1u);
    const tinygltf::Animation& clip = gltf.animations[0];
    EXPECT_EQ(clip.name, "Wave");
    ASSERT_EQ(clip.channels.size(), 2u);
    EXPECT_EQ(clip.channels[0].target_node, 1);
    EXPECT_EQ(clip.channels[0].target_path, "rotation");
    EXPECT_EQ(clip.channels[1].target_path, "weights");
    const tinygltf::AnimationSampler& turn =
        clip.samplers.at(static_cast<std::size_t>(clip.channels[0].sampler));
    EXPECT_EQ(turn.interpolation, "STEP");
    EXPECT_EQ(Floats(gltf, turn.input), (std::vector<float>{0.0f, 0.5f}));
    EXPECT_EQ(gltf.accessors[static_cast<std::size_t>(turn.input)].maxValues, std::vector<double>{0.5});
    const Quaternion q = Quaternion::AngleAxis(90.0f, Vector3::Up);
    EXPECT_EQ(Floats(gltf, turn.output),
              (std::vector<float>{0.0f, -0.0f, -0.0f, 1.0f, q.x, -q.y, -q.z, q.w}));
    const tinygltf::AnimationSampler& weights =
        clip.samplers.at(static_cast<std::size_t>(clip.channels[1].sampler));
    EXPECT_EQ(weights.interpolation, "LINEAR");
    EXPECT_EQ(Floats(gltf, weights.output), (std::vector<float>{0.0f, 0.5f}));
}

// Every shipped model reads back whole, and writing it again gives the same bytes.
TEST(GlbWriter, ShippedModelsReadBackAndRepeatToTheByte) {
    for (const Recipe& recipe : Recipes()) {
        const Model model = recipe.make();
        const std::vector<std::uint8_t> bytes = GlbBytes(model);
        EXPECT_EQ(GlbBytes(recipe.make()), bytes) << recipe.path;
        const tinygltf::Model gltf = Read(bytes);
        EXPECT_EQ(gltf.nodes.size(), model.nodes.size()) << recipe.path;
        EXPECT_EQ(gltf.meshes.size(), model.meshes.size()) << recipe.path;
        EXPECT_EQ(gltf.materials.size(), model.materials.size()) << recipe.path;
        EXPECT_EQ(gltf.animations.size(), model.clips.size()) << recipe.path;
        ASSERT_EQ(gltf.scenes.size(), 1u);
        EXPECT_EQ(gltf.scenes[0].nodes, std::vector<int>{0});
        EXPECT_EQ(gltf.asset.generator, "cave-paws-models");
    }
}

} // namespace
} // namespace models
