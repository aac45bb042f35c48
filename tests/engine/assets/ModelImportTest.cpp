/*
 * Builds small glTF models in memory, passes their bytes to ImportModel and checks the ModelData
 * that comes back or the error that is thrown. The model is serialised when Import is called, so a
 * test makes its changes to the builder first. Expected values are the fixture's own after
 * conversion: x negated, winding reversed, picture rows counted from the bottom, weights in
 * percent. Indices follow the order in which CatFixture adds its nodes, materials, views and
 * accessors, so reordering the fixture breaks expectations here. Warnings are read through a log
 * sink registered for the lifetime of a Captured object.
 */
#include "engine/render/ModelImport.h"

#include "engine/core/Log.h"

#include "ModelFixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using engine::Quaternion;
using engine::Vector3;
using engine::modeltest::CatFixture;
using engine::modeltest::GlbBuilder;
using engine::modeltest::TwoByTwoPng;
using engine::render::ImportModel;
using engine::render::Material;
using engine::render::ModelData;

constexpr float Near = 1e-4f;

// Uses EXPECT rather than ASSERT, so a wrong x does not hide y and z.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, Near);
    EXPECT_NEAR(actual.y, expected.y, Near);
    EXPECT_NEAR(actual.z, expected.z, Near);
}

// Leaves the builder unchanged, so a test can import, alter the same builder and import again. The
// label reappears in the warning and error texts compared below.
ModelData Import(const GlbBuilder& builder) {
    return ImportModel(builder.Bytes(), "Models/Cat.glb");
}

// Keeps the importer's warnings for a test.
class Captured {
public:
    // The sink is registered on construction, so the object has to exist before the import whose
    // warnings a test reads.
    Captured() : _sink(std::make_shared<engine::CaptureSink>()) { engine::Log::AddSink(_sink); }
    // Also runs when a failed ASSERT leaves the test early, so the sink does not stay registered
    // for later tests.
    ~Captured() { engine::Log::RemoveSink(_sink); }
    engine::CaptureSink& operator*() { return *_sink; }
    engine::CaptureSink* operator->() { return _sink.get(); }

private:
    std::shared_ptr<engine::CaptureSink> _sink;
};

TEST(ModelImportTest, NodesKeepNamesParentsAndMirroredTransforms) {
    GlbBuilder builder = CatFixture(TwoByTwoPng());
    // A node given by a matrix: 90 degrees about the file's +Y, scaled by 2, moved to (1, 2, 3).
    const int placed = builder.Node("Placed", 0);
    // glTF stores matrices column by column. The first column (0, 0, -2) sends +X to -Z and the
    // third (2, 0, 0) sends +Z to +X, both at double length; the last holds the translation. The
    // importer has to split this back into position, rotation and scale.
    builder.model.nodes[static_cast<std::size_t>(placed)].matrix = {0, 0, -2, 0, 0, 2, 0, 0,
                                                                    2, 0, 0,  0, 1, 2, 3, 1};
    const ModelData model = Import(builder);

    ASSERT_EQ(model.nodes.size(), 6u);
    EXPECT_EQ(model.roots, std::vector<int>{0});
    const std::vector<std::string> names{"Model", "Body", "Head", "HeadAttach", "Sparkle", "Placed"};
    // Parents and meshes are indices, with -1 for none: Sparkle is node 4, with parent 2 (Head)
    // and mesh 1.
    const std::vector<int> parents{-1, 0, 0, 2, 2, 0};
    const std::vector<int> meshes{-1, 0, -1, -1, 1, -1};
    for (std::size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(model.nodes[i].name, names[i]);
        EXPECT_EQ(model.nodes[i].parent, parents[i]);
        EXPECT_EQ(model.nodes[i].mesh, meshes[i]);
    }
    EXPECT_EQ(model.nodes[0].children, (std::vector<int>{1, 2, 5}));
    EXPECT_EQ(model.nodes[2].children, (std::vector<int>{3, 4}));

    // The file's +X is the engine's -X, so a turn that faces +Z toward the file's +X faces it to -X here.
    const auto& head = model.nodes[2];
    ExpectNear(head.position, {-0.25f, 0.5f, 0.4f});
    ExpectNear(head.rotation * Vector3::Forward, {-1, 0, 0});
    ExpectNear(head.scale, Vector3::One);
    // Mirroring changes the sign of x in positions but leaves scale alone.
    ExpectNear(model.nodes[1].scale, {1, 2, 1});
    const auto& byMatrix = model.nodes[5];
    ExpectNear(byMatrix.position, {-1, 2, 3});
    ExpectNear(byMatrix.rotation * Vector3::Forward, {-1, 0, 0});
    ExpectNear(byMatrix.scale, {2, 2, 2});
}

TEST(ModelImportTest, PrimitivesBecomeSubmeshesOfOneMirroredMesh) {
    const ModelData model = Import(CatFixture(TwoByTwoPng()));
    ASSERT_EQ(model.meshes.size(), 2u);
    const auto& body = *model.meshes[0].mesh;
    EXPECT_EQ(body.Name(), "Body");
    // The quad's 4 vertices and the triangle's 3 share one list, the quad's first.
    ASSERT_EQ(body.VertexCount(), 7);
    ASSERT_EQ(body.SubmeshCount(), 2);
    // Winding reversed, the second primitive's indices moved past the first one's vertices.
    EXPECT_EQ(body.Triangles(0), (std::vector<std::uint32_t>{0, 2, 1, 0, 3, 2}));
    // The file's {0, 1, 2} moved by 4 is {4, 5, 6}; swapping the last two corners gives {4, 6, 5}.
    EXPECT_EQ(body.Triangles(1), (std::vector<std::uint32_t>{4, 6, 5}));
    ExpectNear(body.Vertices()[1], {-1, 0, 0});
    ExpectNear(body.Vertices()[5], {-3, 0, 0});
    ExpectNear(body.Normals()[0], {0, 0, 1});
    // Mirroring and reversing together keep each face turned the way its normals say.
    for (int s = 0; s < body.SubmeshCount(); ++s) {
        const auto& t = body.Triangles(s);
        for (std::size_t i = 0; i < t.size(); i += 3) {
            const Vector3 a = body.Vertices()[t[i]], b = body.Vertices()[t[i + 1]],
                          c = body.Vertices()[t[i + 2]];
            // For the quad's first triangle (0, 2, 1) the edges are (-1, 1, 0) and (-1, 0, 0),
            // their cross product is (0, 0, 1) and the dot product is 1. With x mirrored but the
            // winding kept it would be -1.
            EXPECT_GT(Vector3::Dot(Vector3::Cross(b - a, c - a), body.Normals()[t[i]]), 0.0f);
        }
    }
    // Picture rows count from the bottom here; vertices without coordinates get (0, 0).
    ASSERT_EQ(body.UVs().size(), 7u);
    // The file's v = 0 becomes 1 - 0 = 1, and vertex 2's (1, 1) becomes (1, 0).
    EXPECT_EQ(body.UVs()[0].y, 1.0f);
    EXPECT_EQ(body.UVs()[2].x, 1.0f);
    EXPECT_EQ(body.UVs()[2].y, 0.0f);
    // Vertex 4 belongs to the triangle, which has no coordinates. Its filler is a plain 0; a
    // flipped 0 would show up as 1.
    EXPECT_EQ(body.UVs()[4].y, 0.0f);
    EXPECT_EQ(model.meshes[0].materials, (std::vector<int>{0, 1}));

    // Without indices the vertices are the triangles; without normals they are calculated.
    const auto& sparkle = *model.meshes[1].mesh;
    EXPECT_EQ(sparkle.Triangles(0), (std::vector<std::uint32_t>{0, 2, 1}));
    ASSERT_EQ(sparkle.Normals().size(), 3u);
    // The absolute value leaves open which way the calculated normal points along z.
    EXPECT_NEAR(std::fabs(sparkle.Normals()[0].z), 1.0f, Near);
    // No primitive of this mesh has coordinates, so the list stays empty instead of being filled
    // with zeros as in Body.
    EXPECT_TRUE(sparkle.UVs().empty());
}

TEST(ModelImportTest, MaterialsTakeShaderColoursOutlineAndPicture) {
    GlbBuilder builder = CatFixture(TwoByTwoPng());
    // -1 means no material. The importer then appends a default after the file's three, so the
    // count becomes 4 and this mesh refers to index 3. Glow stays in the list although no mesh
    // uses it now.
    builder.model.meshes[1].primitives[0].material = -1;
    const ModelData model = Import(builder);
    ASSERT_EQ(model.materials.size(), 4u);

    struct Case {
        const char* name;
        const char* shader;
        engine::Color color;
        bool outlined;
    };
    const Case cases[] = {
        {"Fur", "Lit", {0.9f, 0.5f, 0.2f, 1.0f}, true},
        {"White", "Unlit", {1, 1, 1, 1}, false},
        {"Glow", "Additive", {0.5f, 0.8f, 1.0f, 0.5f}, false},
        {"Default", "Lit", {1, 1, 1, 1}, false}, // glTF's default for a primitive without material
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        const Material& material = *model.materials[i];
        EXPECT_EQ(material.Name(), c.name);
        EXPECT_EQ(material.Shader(), c.shader);
        EXPECT_EQ(material.MainColor(), c.color);
        // Without outline extras the properties must be absent, not present with a default value.
        EXPECT_EQ(material.HasProperty("_OutlineColor"), c.outlined);
        EXPECT_EQ(material.HasProperty("_OutlineWidth"), c.outlined);
    }
    EXPECT_EQ(model.materials[0]->GetColor("_OutlineColor"), engine::Color(0.1f, 0.05f, 0.0f, 1.0f));
    EXPECT_FLOAT_EQ(model.materials[0]->GetFloat("_OutlineWidth"), 0.03f);
    EXPECT_EQ(model.meshes[1].materials, std::vector<int>{3});

    // Material 2 is Glow; its texture takes the name of the image, not of the material.
    const auto texture = model.materials[2]->MainTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Name(), "Sparkle");
    ASSERT_EQ(texture->Width(), 2);
    ASSERT_EQ(texture->Height(), 2);
    // The picture's bottom row (blue, white) comes first.
    EXPECT_EQ(std::vector<std::uint8_t>(texture->Pixels().begin(), texture->Pixels().begin() + 8),
              (std::vector<std::uint8_t>{0, 0, 255, 255, 255, 255, 255, 255}));
}

TEST(ModelImportTest, MorphTargetsBecomeNamedBlendShapesWithDefaultWeights) {
    GlbBuilder builder = CatFixture(TwoByTwoPng());
    const ModelData model = Import(builder);
    const auto& body = model.meshes[0];
    ASSERT_EQ(body.blendShapes.size(), 2u);
    EXPECT_EQ(body.blendShapes[0].name, "Breathe");
    EXPECT_EQ(body.blendShapes[1].name, "Belly");
    // The file's default weight 0.6 becomes 60 percent.
    EXPECT_EQ(body.weights, (std::vector<float>{60.0f, 0.0f}));
    // One delta per vertex of the whole mesh, both primitives' in order, mirrored like positions.
    const auto& breathe = body.blendShapes[0].positionDeltas;
    // Entry 2 is the quad's third vertex; entry 4 is the triangle's first, whose x delta of 0.5
    // turns into -0.5.
    ASSERT_EQ(breathe.size(), 7u);
    ExpectNear(breathe[2], {0, 0.1f, 0});
    ExpectNear(breathe[4], {-0.5f, 0, 0});
    ExpectNear(body.blendShapes[1].positionDeltas[0], {0, 0, 0.2f});
    EXPECT_TRUE(body.blendShapes[0].normalDeltas.empty());

    // Without names in the extras the shapes are numbered.
    builder.model.meshes[0].extras = tinygltf::Value();
    // Numbering starts at 0, so the second shape is "Shape 1".
    EXPECT_EQ(Import(builder).meshes[0].blendShapes[1].name, "Shape 1");
}

TEST(ModelImportTest, AnimationsBecomeClipsOverNodePaths) {
    const ModelData model = Import(CatFixture(TwoByTwoPng()));
    ASSERT_EQ(model.clips.size(), 1u);
    EXPECT_EQ(model.clips[0].name, "Idle");
    const auto& clip = model.clips[0].clip;
    // The head's keys end at 1 and the weights' at 0.5; the later end sets the length.
    EXPECT_FLOAT_EQ(clip.Length(), 1.0f);
    // Looks a curve up by node path, property and index, where the index picks the blend shape. A
    // missing curve is recorded as a failure and an empty one returned, because ASSERT cannot be
    // used in a function that returns a value.
    const auto curve = [&](const std::string& path, const std::string& property, int index = 0) {
        for (const auto& binding : clip.curves)
            if (binding.path == path && binding.property == property && binding.index == index)
                return binding.curve;
        ADD_FAILURE() << "no curve " << path << " " << property << " " << index;
        return engine::Curve();
    };
    // Linear moves, mirrored.
    EXPECT_NEAR(curve("Model/Head", "position.x").Evaluate(0.5f), -0.5f, Near);
    // A quarter of the way to z = 3 is 0.75: the keys replace the head's resting z of 0.4 and are
    // not added to it.
    EXPECT_NEAR(curve("Model/Head", "position.z").Evaluate(0.25f), 0.75f, Near);
    // Turns follow the slerp between the keys closely.
    const Quaternion end(0, -0.70710678f, 0, 0.70710678f);
    for (float t : {0.25f, 0.5f, 0.9f}) {
        SCOPED_TRACE(t);
        // Compared as rotations, since different Euler angles can describe the same turn.
        const Quaternion sampled = Quaternion::FromEuler(curve("Model/Head", "euler.x").Evaluate(t),
                                                         curve("Model/Head", "euler.y").Evaluate(t),
                                                         curve("Model/Head", "euler.z").Evaluate(t));
        EXPECT_LT(Quaternion::Angle(sampled, Quaternion::Slerp(Quaternion::Identity, end, t)), 0.5f);
    }
    // Stepped weights hold until the next key, in percent.
    const engine::Curve breathe = curve("Model/Body", "blendShape", 0);
    // The sampler's outputs are grouped by key: Breathe 0 and Belly 1 at time 0, then Breathe 1
    // and Belly 0.5 at time 0.5.
    const engine::Curve belly = curve("Model/Body", "blendShape", 1);
    EXPECT_NEAR(breathe.Evaluate(0.49f), 0.0f, Near);
    EXPECT_NEAR(breathe.Evaluate(0.5f), 100.0f, Near);
    EXPECT_NEAR(belly.Evaluate(0.3f), 100.0f, Near);
    // 0.75 lies past the last weight key, whose value goes on holding.
    EXPECT_NEAR(belly.Evaluate(0.75f), 50.0f, Near);
}

TEST(ModelImportTest, WhatTheGameDoesNotUseIsNamedInOneWarning) {
    GlbBuilder builder = CatFixture(TwoByTwoPng());
    builder.model.skins.emplace_back();
    builder.model.skins.back().joints = {1};
    builder.model.skins.back().inverseBindMatrices =
        builder.Floats({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}, TINYGLTF_TYPE_SCALAR);
    // Floats divides by the type constant, which is not 16 for MAT4, so the 16 floats go in as
    // scalars and the accessor is rewritten as one matrix. This has to precede the next Floats
    // call, after which back() would be another accessor.
    builder.model.accessors.back().type = TINYGLTF_TYPE_MAT4;
    builder.model.accessors.back().count = 1;
    builder.model.cameras.emplace_back();
    builder.model.cameras.back().type = "perspective";
    builder.model.cameras.back().perspective.yfov = 0.8;
    builder.model.cameras.back().perspective.znear = 0.1;
    builder.model.extensionsUsed.push_back("KHR_lights_punctual");
    builder.model.meshes[0].primitives[0].attributes["COLOR_0"] =
        builder.Floats({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, TINYGLTF_TYPE_VEC3);
    Captured logs;
    const ModelData model = Import(builder);
    EXPECT_EQ(model.meshes.size(), 2u);
    // Four ignored features share one warning, listed alphabetically and not in the order they
    // were added above.
    ASSERT_EQ(logs->Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(logs->Contains(engine::LogLevel::Warning,
                               "Models/Cat.glb: ignored cameras, extension KHR_lights_punctual, skins, "
                               "vertex attribute COLOR_0"));
}

TEST(ModelImportTest, ADamagedFileFailsWithOneReasonNamingIt) {
    struct Case {
        const char* name;
        std::function<void(GlbBuilder&)> damage;
        std::string reason; // the whole text after the label; empty: tinygltf's own words
    };
    // The explicit reference return type matters: with a deduced one the lambda would return a
    // copy and the damage would never reach the builder.
    const auto primitive = [](GlbBuilder& b) -> tinygltf::Primitive& {
        return b.model.meshes[0].primitives[0];
    };
    // View 0 holds the picture; view 1 and accessor 0 hold the quad's positions, 4 elements of 12
    // bytes. An offset of 40 therefore needs 88 bytes from a 48-byte view. The node loop runs 0,
    // 2, 3 and back to 0, and node 3 already has Head as its parent before Body claims it too.
    const Case cases[] = {
        {"index past the vertices",
         [&](GlbBuilder& b) {
             primitive(b).indices = b.Indices({0, 1, 9});
         },
         "mesh 'Body' primitive 0: index 9 past its 4 vertices"},
        {"indices that make no triangles",
         [&](GlbBuilder& b) {
             primitive(b).indices = b.Indices({0, 1});
         },
         "mesh 'Body' primitive 0: 2 indices do not make triangles"},
        {"elements past their view", [](GlbBuilder& b) { b.model.accessors[0].byteOffset = 40; },
         "mesh 'Body' primitive 0 POSITION: its 4 elements reach past the buffer view"},
        {"a view past its buffer", [](GlbBuilder& b) { b.model.bufferViews[1].byteLength += 4000; },
         "mesh 'Body' primitive 0 POSITION: buffer view 1 reaches past its buffer"},
        {"a stride shorter than an element", [](GlbBuilder& b) { b.model.bufferViews[1].byteStride = 8; },
         "mesh 'Body' primitive 0 POSITION: the buffer view's stride 8 is shorter than an element (12 "
         "bytes)"},
        {"attributes of different counts",
         [&](GlbBuilder& b) {
             primitive(b).attributes["NORMAL"] = b.Floats({0, 0, 1}, TINYGLTF_TYPE_VEC3);
         },
         "mesh 'Body' primitive 0: NORMAL has 1 elements for 4 positions"},
        {"a missing material", [&](GlbBuilder& b) { primitive(b).material = 7; },
         "mesh 'Body' primitive 0: no material 7"},
        {"morph targets differing between primitives",
         [](GlbBuilder& b) { b.model.meshes[0].primitives[1].targets.pop_back(); },
         "mesh 'Body' primitive 1: 1 morph targets where the mesh's first primitive has 2"},
        {"a node loop", [](GlbBuilder& b) { b.model.nodes[3].children.push_back(0); },
         "node 0 is its own ancestor"},
        {"a node with two parents", [](GlbBuilder& b) { b.model.nodes[1].children.push_back(3); },
         "node 3 has more than one parent"},
        {"a picture past its buffer", [](GlbBuilder& b) { b.model.bufferViews[0].byteLength = 1u << 20; },
         "image 0: its buffer view reaches past its buffer"},
        {"a picture that is no picture",
         [](GlbBuilder& b) { b.model.images[0].bufferView = b.View("not a png", 9); },
         "picture 0: cannot decode the picture (unknown image type)"},
        {"key times that do not rise",
         [&](GlbBuilder& b) {
             b.model.animations[0].samplers[0].input = b.Floats({1, 0}, TINYGLTF_TYPE_SCALAR);
         },
         "animation 'Idle' channel 0: its key times do not rise"},
        {"weights that do not fit the shapes",
         [&](GlbBuilder& b) {
             // Two keys for two shapes need 2 * 2 = 4 weights.
             b.model.animations[0].samplers[2].output = b.Floats({0, 1, 1}, TINYGLTF_TYPE_SCALAR);
         },
         "animation 'Idle' channel 2: 3 weights for 2 keys of 2 blend shapes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case damages a fresh fixture, so no damage carries over to the next.
        GlbBuilder builder = CatFixture(TwoByTwoPng());
        c.damage(builder);
        try {
            Import(builder);
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            // The whole text is compared, so rewording an importer message means changing its case
            // here.
            EXPECT_EQ(std::string(e.what()), "Models/Cat.glb: " + c.reason);
        }
    }
}

TEST(ModelImportTest, TruncatedForeignOrOutsideReachingBytesFailWithoutCrashing) {
    const std::vector<std::uint8_t> whole = CatFixture(TwoByTwoPng()).Bytes();
    const std::vector<std::uint8_t> outside = engine::modeltest::GlbOfJson(
        R"({"asset": {"version": "2.0"}, "buffers": [{"uri": "../secret.bin", "byteLength": 4}]})");
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        std::string fragment;
    };
    // A named string, because both iterators of the range must come from the same object.
    const std::string text = "solid cube";
    // Twelve bytes keep the magic, version and total length but lose the chunk header that starts
    // at byte 12.
    const Case cases[] = {
        {"cut in half", {whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(whole.size() / 2)}, ""},
        {"cut in the header", {whole.begin(), whole.begin() + 12}, "not a glTF binary file"},
        {"another format", {text.begin(), text.end()}, "not a glTF binary file"},
        {"a buffer beside the file", outside, "refers to the outside file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            ImportModel(c.bytes, "Models/Cat.glb");
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            const std::string what = e.what();
            // Searching backwards from position 0 can match only at the very start, which makes
            // this a prefix check.
            EXPECT_EQ(what.rfind("Models/Cat.glb: ", 0), 0u) << what;
            EXPECT_NE(what.find(c.fragment), std::string::npos) << what;
            EXPECT_EQ(what.find('\n'), std::string::npos) << what;
        }
    }
}

} // namespace
