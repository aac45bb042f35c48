#pragma once
// Small glTF binary files written from code for the model tests (and the fuzzing seeds): a
// builder over tinygltf's model that packs typed arrays into one buffer, and a cat-like fixture
// with a hierarchy, two submeshes, three materials, named morph targets and a clip. Tests damage
// the fixture's model before writing it to get broken files.

#include "engine/render/GltfInclude.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace engine::modeltest {

// A 2x2 PNG: red and green on the top row, blue and white below.
inline std::vector<std::uint8_t> TwoByTwoPng() {
    const unsigned char pixels[16] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    std::vector<std::uint8_t> out;
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            auto* bytes = static_cast<std::vector<std::uint8_t>*>(context);
            bytes->insert(bytes->end(), static_cast<std::uint8_t*>(data),
                          static_cast<std::uint8_t*>(data) + size);
        },
        &out, 2, 2, 4, pixels, 8);
    return out;
}

// A .glb of the given JSON alone (no binary chunk), for what tinygltf's writer would not write.
inline std::vector<std::uint8_t> GlbOfJson(std::string json) {
    while (json.size() % 4)
        json += ' ';
    std::vector<std::uint8_t> out(20 + json.size());
    const auto put = [&](std::size_t at, std::uint32_t value) { std::memcpy(out.data() + at, &value, 4); };
    std::memcpy(out.data(), "glTF", 4);
    put(4, 2);
    put(8, static_cast<std::uint32_t>(out.size()));
    put(12, static_cast<std::uint32_t>(json.size()));
    std::memcpy(out.data() + 16, "JSON", 4);
    std::memcpy(out.data() + 20, json.data(), json.size());
    return out;
}

class GlbBuilder {
public:
    GlbBuilder() {
        model.asset.version = "2.0";
        model.buffers.emplace_back();
    }

    // A float accessor of `type` (TINYGLTF_TYPE_VEC3, ...) over its own buffer view.
    int Floats(const std::vector<float>& values, int type) {
        const int components = type == TINYGLTF_TYPE_SCALAR ? 1 : type;
        return Accessor(values.data(), values.size() * sizeof(float),
                        values.size() / static_cast<std::size_t>(components), TINYGLTF_COMPONENT_TYPE_FLOAT,
                        type);
    }
    // An index accessor of 16-bit values.
    int Indices(const std::vector<std::uint16_t>& values) {
        return Accessor(values.data(), values.size() * 2, values.size(),
                        TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, TINYGLTF_TYPE_SCALAR);
    }
    // A buffer view holding raw bytes (embedded pictures).
    int View(const void* data, std::size_t size) {
        std::vector<unsigned char>& buffer = model.buffers[0].data;
        while (buffer.size() % 4)
            buffer.push_back(0);
        tinygltf::BufferView view;
        view.buffer = 0;
        view.byteOffset = buffer.size();
        view.byteLength = size;
        const auto* bytes = static_cast<const unsigned char*>(data);
        buffer.insert(buffer.end(), bytes, bytes + size);
        model.bufferViews.push_back(view);
        return static_cast<int>(model.bufferViews.size() - 1);
    }
    // A node; returns its index.
    int Node(const std::string& name, int parent = -1, int mesh = -1) {
        tinygltf::Node node;
        node.name = name;
        node.mesh = mesh;
        model.nodes.push_back(node);
        const int index = static_cast<int>(model.nodes.size() - 1);
        if (parent >= 0) model.nodes[static_cast<std::size_t>(parent)].children.push_back(index);
        return index;
    }
    // The file's bytes as a .glb.
    std::vector<std::uint8_t> Bytes() const {
        tinygltf::TinyGLTF writer;
        std::ostringstream out;
        writer.WriteGltfSceneToStream(&model, out, false, true);
        const std::string text = out.str();
        return {text.begin(), text.end()};
    }

    tinygltf::Model model;

private:
    int Accessor(const void* data, std::size_t size, std::size_t count, int componentType, int type) {
        tinygltf::Accessor accessor;
        accessor.bufferView = View(data, size);
        accessor.componentType = componentType;
        accessor.type = type;
        accessor.count = count;
        model.accessors.push_back(accessor);
        return static_cast<int>(model.accessors.size() - 1);
    }
};

inline tinygltf::Value Strings(const std::vector<std::string>& items) {
    tinygltf::Value::Array array;
    for (const std::string& item : items)
        array.emplace_back(item);
    return tinygltf::Value(array);
}

inline tinygltf::Value Numbers(const std::vector<double>& items) {
    tinygltf::Value::Array array;
    for (double item : items)
        array.emplace_back(item);
    return tinygltf::Value(array);
}

// A material with our extras; an empty shader leaves the extra out.
inline tinygltf::Material FixtureMaterial(const std::string& name, const std::string& shader,
                                          std::vector<double> color) {
    tinygltf::Material material;
    material.name = name;
    material.pbrMetallicRoughness.baseColorFactor = std::move(color);
    tinygltf::Value::Object extras;
    if (!shader.empty()) extras["shader"] = tinygltf::Value(shader);
    material.extras = tinygltf::Value(extras);
    return material;
}

// "Model" > "Body" (mesh "Body": a quad in material Fur and a triangle in White, morph targets
// "Breathe" and "Belly") and "Head" > "HeadAttach" (empty); "Glow" shows a 2x2 picture,
// additively; clip "Idle" moves and turns the head (linear) and steps the body's weights.
// `png` is the picture file embedded for Glow.
inline GlbBuilder CatFixture(const std::vector<std::uint8_t>& png) {
    GlbBuilder b;
    tinygltf::Model& m = b.model;

    tinygltf::Material fur = FixtureMaterial("Fur", "lit", {0.9, 0.5, 0.2, 1.0});
    tinygltf::Value::Object furExtras = fur.extras.Get<tinygltf::Value::Object>();
    furExtras["outlineColor"] = Numbers({0.1, 0.05, 0.0, 1.0});
    furExtras["outlineWidth"] = tinygltf::Value(0.03);
    fur.extras = tinygltf::Value(furExtras);
    m.materials.push_back(fur);
    m.materials.push_back(FixtureMaterial("White", "unlit", {1, 1, 1, 1}));
    tinygltf::Material glow = FixtureMaterial("Glow", "additive", {0.5, 0.8, 1.0, 0.5});
    tinygltf::Image image;
    image.name = "Sparkle";
    image.mimeType = "image/png";
    image.bufferView = b.View(png.data(), png.size());
    m.images.push_back(image);
    tinygltf::Texture texture;
    texture.source = 0;
    m.textures.push_back(texture);
    glow.pbrMetallicRoughness.baseColorTexture.index = 0;
    m.materials.push_back(glow);

    // The quad lies in z = 0 facing +Z in the file; the triangle sits to its right (+X).
    tinygltf::Primitive quad;
    quad.attributes["POSITION"] = b.Floats({0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0}, TINYGLTF_TYPE_VEC3);
    quad.attributes["NORMAL"] = b.Floats({0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1}, TINYGLTF_TYPE_VEC3);
    quad.attributes["TEXCOORD_0"] = b.Floats({0, 0, 1, 0, 1, 1, 0, 1}, TINYGLTF_TYPE_VEC2);
    quad.indices = b.Indices({0, 1, 2, 0, 2, 3});
    quad.material = 0;
    quad.mode = TINYGLTF_MODE_TRIANGLES;
    std::map<std::string, int> breatheQuad{
        {"POSITION", b.Floats({0, 0, 0, 0, 0, 0, 0, 0.1f, 0, 0, 0.1f, 0}, TINYGLTF_TYPE_VEC3)}};
    std::map<std::string, int> bellyQuad{
        {"POSITION", b.Floats({0, 0, 0.2f, 0, 0, 0.2f, 0, 0, 0, 0, 0, 0}, TINYGLTF_TYPE_VEC3)}};
    quad.targets = {breatheQuad, bellyQuad};

    tinygltf::Primitive triangle;
    triangle.attributes["POSITION"] = b.Floats({2, 0, 0, 3, 0, 0, 2, 1, 0}, TINYGLTF_TYPE_VEC3);
    triangle.attributes["NORMAL"] = b.Floats({0, 0, 1, 0, 0, 1, 0, 0, 1}, TINYGLTF_TYPE_VEC3);
    triangle.indices = b.Indices({0, 1, 2});
    triangle.material = 1;
    triangle.mode = TINYGLTF_MODE_TRIANGLES;
    std::map<std::string, int> breatheTriangle{
        {"POSITION", b.Floats({0.5f, 0, 0, 0, 0, 0, 0, 0, 0}, TINYGLTF_TYPE_VEC3)}};
    std::map<std::string, int> bellyTriangle{
        {"POSITION", b.Floats({0, 0, 0, 0, 0, 0, 0, 0, 0}, TINYGLTF_TYPE_VEC3)}};
    triangle.targets = {breatheTriangle, bellyTriangle};

    tinygltf::Mesh body;
    body.name = "Body";
    body.primitives = {quad, triangle};
    body.weights = {0.6, 0.0};
    tinygltf::Value::Object meshExtras;
    meshExtras["targetNames"] = Strings({"Breathe", "Belly"});
    body.extras = tinygltf::Value(meshExtras);
    m.meshes.push_back(body);

    tinygltf::Primitive sparkle;
    sparkle.attributes["POSITION"] = b.Floats({0, 0, 0, 1, 0, 0, 0, 1, 0}, TINYGLTF_TYPE_VEC3);
    sparkle.material = 2;
    sparkle.mode = TINYGLTF_MODE_TRIANGLES;
    tinygltf::Mesh glowMesh;
    glowMesh.name = "Sparkle";
    glowMesh.primitives = {sparkle};
    m.meshes.push_back(glowMesh);

    const int root = b.Node("Model");
    const int bodyNode = b.Node("Body", root, 0);
    const int head = b.Node("Head", root);
    b.Node("HeadAttach", head);
    b.Node("Sparkle", head, 1);
    m.nodes[static_cast<std::size_t>(head)].translation = {0.25, 0.5, 0.4};
    // 90 degrees about the file's +Y.
    m.nodes[static_cast<std::size_t>(head)].rotation = {0, 0.70710678, 0, 0.70710678};
    m.nodes[static_cast<std::size_t>(bodyNode)].scale = {1, 2, 1};
    tinygltf::Scene scene;
    scene.nodes = {root};
    m.scenes.push_back(scene);
    m.defaultScene = 0;

    tinygltf::Animation idle;
    idle.name = "Idle";
    tinygltf::AnimationSampler move;
    move.input = b.Floats({0, 1}, TINYGLTF_TYPE_SCALAR);
    move.output = b.Floats({0, 0, 0, 1, 2, 3}, TINYGLTF_TYPE_VEC3);
    move.interpolation = "LINEAR";
    tinygltf::AnimationSampler turn;
    turn.input = b.Floats({0, 1}, TINYGLTF_TYPE_SCALAR);
    // Identity to 90 degrees about the file's +Y.
    turn.output = b.Floats({0, 0, 0, 1, 0, 0.70710678f, 0, 0.70710678f}, TINYGLTF_TYPE_VEC4);
    turn.interpolation = "LINEAR";
    tinygltf::AnimationSampler weights;
    weights.input = b.Floats({0, 0.5f}, TINYGLTF_TYPE_SCALAR);
    weights.output = b.Floats({0, 1, 1, 0.5f}, TINYGLTF_TYPE_SCALAR);
    weights.interpolation = "STEP";
    idle.samplers = {move, turn, weights};
    tinygltf::AnimationChannel channel;
    channel.sampler = 0;
    channel.target_node = head;
    channel.target_path = "translation";
    idle.channels.push_back(channel);
    channel.sampler = 1;
    channel.target_path = "rotation";
    idle.channels.push_back(channel);
    channel.sampler = 2;
    channel.target_node = bodyNode;
    channel.target_path = "weights";
    idle.channels.push_back(channel);
    m.animations.push_back(idle);
    return b;
}

} // namespace engine::modeltest
