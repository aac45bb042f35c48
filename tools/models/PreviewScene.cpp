/*
 * Turns a generated model into live scene objects and arranges them for one picture. Stage makes
 * the model, chooses a staging by the model's name, and that staging builds the objects and then
 * adds the camera, light and fog through Light. Node trees are rebuilt recursively with their
 * positions kept, while a stretch of path is laid from single meshes looked up by name. Both
 * routes share the mesh and material conversion, which keeps submeshes and materials in the
 * model's order so that plain indices stay valid. An unknown view name ends in false with a
 * message in error.
 */
#include "PreviewScene.h"

#include "engine/math/RandomSequence.h"
#include "engine/render/BlendShapeRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshHolder.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/SceneLighting.h"

#include <map>

namespace models::preview {
namespace {

using engine::SceneObject;
using engine::World;
using engine::render::Material;

// The engine's shader names are the importer's kinds, capitalised ("lit" is "Lit").
std::string EngineShader(ShaderKind kind) {
    // The shift below is plain ASCII arithmetic, so the name must be non-empty and start with a
    // lower-case letter.
    std::string name = ShaderKindName(kind);
    name[0] = static_cast<char>(name[0] - 'a' + 'A');
    return name;
}

// Callers convert the model's materials in order, so a submesh's material number indexes the
// resulting list directly.
std::shared_ptr<Material> EngineMaterial(const MaterialDef& def) {
    auto material = std::make_shared<Material>(EngineShader(def.shader), def.name);
    material->SetMainColor(def.color);
    material->SetColor("_OutlineColor", def.outlineColor);
    material->SetFloat("_OutlineWidth", def.outlineWidth);
    return material;
}

// Creates the object for one node, then recurses into its children with that object as their
// parent. `made` must already have one slot per node, and the children must form a tree, as a
// cycle would never end.
void Build(World& world, const Model& model, int index, SceneObject* parent,
           const std::vector<std::shared_ptr<Material>>& materials, std::vector<SceneObject*>& made) {
    const NodeDef& node = model.nodes[static_cast<std::size_t>(index)];
    SceneObject& object = world.CreateObject(node.name, parent);
    auto& transform = object.GetTransform();
    // The node's values are relative to its parent, so the local setters are needed here.
    transform.SetLocalPosition(node.position);
    transform.SetLocalRotation(node.rotation);
    transform.SetLocalScale(node.scale);
    // A negative mesh index marks a node that only places or groups its children; it gets no
    // renderer.
    if (node.mesh >= 0) {
        const MeshDef& def = model.meshes[static_cast<std::size_t>(node.mesh)];
        std::vector<std::shared_ptr<Material>> used;
        bool outlined = false;
        for (const Submesh& submesh : def.submeshes) {
            // One entry per submesh, repeats included: EngineMesh numbers its submeshes in the
            // same order, so entry i colours submesh i.
            used.push_back(materials[static_cast<std::size_t>(submesh.material)]);
            // One outlined submesh switches the outline on for the whole renderer: widths of 0 and
            // 0.02 give true.
            outlined =
                outlined || model.materials[static_cast<std::size_t>(submesh.material)].outlineWidth > 0.0f;
        }
        // Either branch ends in a ModelRenderer, so materials and outline are set once below. A
        // mesh with morph targets goes into the blend renderer itself and gets no MeshHolder.
        engine::render::ModelRenderer* renderer = nullptr;
        if (def.targetNames.empty()) {
            object.Attach<engine::render::MeshHolder>().SetSharedMesh(EngineMesh(def));
            renderer = &object.Attach<engine::render::ModelRenderer>();
        } else {
            auto& blend = object.Attach<engine::render::BlendShapeRenderer>();
            blend.SetBaseMesh(EngineMesh(def));
            for (std::size_t t = 0; t < def.targetNames.size(); ++t) {
                // Deltas are joined in the submesh order EngineMesh uses for vertices. With
                // submeshes of 10 and 6 vertices, the second one's first delta lands at 10 and
                // moves vertex 10. Each submesh therefore needs an entry for every target.
                std::vector<Vector3> positions, normals;
                for (const Submesh& submesh : def.submeshes) {
                    positions.insert(positions.end(), submesh.positionDeltas[t].begin(),
                                     submesh.positionDeltas[t].end());
                    normals.insert(normals.end(), submesh.normalDeltas[t].begin(),
                                   submesh.normalDeltas[t].end());
                }
                blend.AddBlendShape(def.targetNames[t], std::move(positions), std::move(normals));
            }
            renderer = &blend;
        }
        renderer->SetSharedMaterials(std::move(used));
        renderer->outlined = outlined;
    }
    made[static_cast<std::size_t>(index)] = &object;
    for (int child : node.children)
        Build(world, model, child, &object, materials, made);
}

SceneObject& Place(World& world, const std::string& name, const Vector3& eye, const Vector3& target) {
    SceneObject& object = world.CreateObject(name);
    object.GetTransform().SetPosition(eye);
    // The facing is the direction from eye to target, so the two points must differ.
    object.GetTransform().SetRotation(Quaternion::FacingRotation(target - eye));
    return object;
}

// The part of the lighting that varies between scenes; lens, fog colour and fog distances are
// fixed in Light.
struct Look {
    Color light;
    // Where the light object is placed; it is aimed at the world origin, whatever the camera looks
    // at.
    Vector3 lightFrom;
    Color ambient;
    bool fog;
};

void Light(World& world, const Vector3& eye, const Vector3& target, const Look& look) {
    // Background and fog share this colour, so distant pieces fade into the backdrop instead of
    // standing out against it.
    const Color deep{0.05f, 0.03f, 0.07f};
    auto& camera = Place(world, "Camera", eye, target).Attach<engine::render::Camera>();
    camera.fieldOfView = 40.0f;
    camera.clearColor = deep;
    auto& light = Place(world, "Light", look.lightFrom, Vector3::Zero).Attach<engine::render::Light>();
    light.color = look.light;
    light.intensity = 1.0f;
    auto& lighting = world.CreateObject("Lighting").Attach<engine::render::SceneLighting>();
    lighting.ambientColor = look.ambient;
    lighting.fog = look.fog;
    lighting.fogColor = deep;
    // From the run view's eye, 11.2 up at z -1, the last block at z 33 is about 36 away. That is
    // close to fogEnd, so the cut end of the path is mostly faded.
    lighting.fogStart = 12.0f;
    lighting.fogEnd = 38.0f;
}

const Look CaveLook{{1.0f, 0.8f, 0.62f}, {-0.5f, 1.0f, 0.9f}, {0.46f, 0.36f, 0.5f}, true};

// Checks the view before creating anything, so a refused name leaves the world as it was. Poses
// are written straight into the part transforms once; nothing here plays a clip.
bool StageCat(World& world, const Model& cat, const std::string& view, std::string& error) {
    // Each entry is the eye, then the point looked at. The cat faces +Z, so "front" stands at
    // positive z. "sit" and "trot" share a camera and differ only in pose.
    static const std::map<std::string, std::pair<Vector3, Vector3>> views{
        {"", {{0.95f, 0.75f, 1.55f}, {0.0f, 0.38f, 0.05f}}},
        {"front", {{0.0f, 0.5f, 1.9f}, {0.0f, 0.4f, 0.0f}}},
        {"side", {{2.0f, 0.45f, 0.0f}, {0.0f, 0.38f, 0.0f}}},
        {"back", {{-0.8f, 0.9f, -1.6f}, {0.0f, 0.4f, 0.0f}}},
        {"top", {{0.0f, 2.2f, 0.3f}, {0.0f, 0.3f, 0.0f}}},
        {"sit", {{1.9f, 0.5f, 0.6f}, {0.0f, 0.35f, 0.0f}}},
        {"trot", {{1.9f, 0.5f, 0.6f}, {0.0f, 0.35f, 0.0f}}},
        {"face", {{0.2f, 0.62f, 0.95f}, {0.0f, 0.52f, 0.3f}}}};
    const auto found = views.find(view);
    if (found == views.end()) {
        error = "the cat has no view " + view + " (front, side, back, top, face, sit, trot)";
        return false;
    }
    // Indexed by node number, which is also how a clip's channel names the part it moves.
    std::vector<SceneObject*> parts;
    SceneObject& root = Instantiate(world, cat, nullptr, &parts);
    // A clip's pose: the last key of sitting, a quarter into the trot.
    for (const Clip& clip : cat.clips)
        if ((view == "sit" && clip.name == "Sit") || (view == "trot" && clip.name == "Trot"))
            for (const Channel& channel : clip.channels) {
                // Counted per channel, which must have at least one key. For the trot, 9 evenly
                // spaced keys give 9 / 4 = 2, and key 2 of 0 to 8 is exactly a quarter of the way.
                const std::size_t key =
                    clip.name == "Sit" ? channel.times.size() - 1 : channel.times.size() / 4;
                auto& transform = parts[static_cast<std::size_t>(channel.node)]->GetTransform();
                // Rotation keys are read from `rotations`, the other two kinds from `vectors`. A
                // property without a channel keeps the value Build gave it.
                if (channel.property == Channel::Property::Rotation)
                    transform.SetLocalRotation(channel.rotations[key]);
                if (channel.property == Channel::Property::Translation)
                    transform.SetLocalPosition(channel.vectors[key]);
                if (channel.property == Channel::Property::Scale)
                    transform.SetLocalScale(channel.vectors[key]);
            }
    if (view == "face") {
        // Close up, with the lids shut on one eye and the body fully breathed in, to judge both.
        for (auto* part : root.FindAllInChildren<engine::render::BlendShapeRenderer>())
            for (int i = 0; i < part->BlendShapeCount(); ++i)
                part->SetBlendShapeWeight(i, 100.0f);
        // This lid is a plain mesh part, so it is closed by its scale and not by a blend weight.
        // It is found by the node name that Build gave its object.
        for (auto* holder : root.FindAllInChildren<engine::render::MeshHolder>())
            if (holder->Owner().Name() == "EyelidLeft") holder->GetTransform().SetLocalScale(Vector3::One);
    }
    // Only the cave's ambient colour is reused; the key light is the cat's own, and fog is off.
    Light(world, found->second.first, found->second.second,
          {{1.0f, 0.9f, 0.8f}, {-0.6f, 1.0f, 1.0f}, CaveLook.ambient, false});
    return true;
}

// The meshes of a biome file by name.
std::map<std::string, std::shared_ptr<engine::render::Mesh>> MeshesByName(const Model& model) {
    // Mesh names must be unique in a biome: a repeated name would keep the last mesh here, while
    // materialOf in StagePath takes the first one's material.
    std::map<std::string, std::shared_ptr<engine::render::Mesh>> out;
    for (const MeshDef& mesh : model.meshes)
        out[mesh.name] = EngineMesh(mesh);
    return out;
}

std::vector<std::string> Named(const Model& model, const std::string& prefix) {
    std::vector<std::string> out;
    // Searching backwards from position 0 can match only at the start of the name. So "Deco_" does
    // not pick up "WallDeco_" meshes, and neither does "Wall_".
    for (const MeshDef& mesh : model.meshes)
        if (mesh.name.rfind(prefix, 0) == 0) out.push_back(mesh.name);
    return out;
}

// Mesh and material arrive as shared pointers, so repeated pieces of a path use the same ones.
void Show(World& world, const std::string& name, const std::shared_ptr<engine::render::Mesh>& mesh,
          std::shared_ptr<Material> material, bool outlined, const Vector3& at, const Quaternion& rotation) {
    SceneObject& object = world.CreateObject(name);
    object.GetTransform().SetPosition(at);
    object.GetTransform().SetRotation(rotation);
    object.Attach<engine::render::MeshHolder>().SetSharedMesh(mesh);
    auto& renderer = object.Attach<engine::render::ModelRenderer>();
    renderer.SetSharedMaterial(std::move(material));
    renderer.outlined = outlined;
}

// A stretch of run path as the path system lays it: one platform a block in a random lane,
// walls on both sides every second block, decorations on some platforms and walls.
void StagePath(World& world, const Model& biome, int firstBlock) {
    // Meshes and materials are converted once, before the loop, however many times a piece is
    // placed.
    const auto meshes = MeshesByName(biome);
    std::vector<std::shared_ptr<Material>> materials;
    for (const MaterialDef& def : biome.materials)
        materials.push_back(EngineMaterial(def));
    // Show sets a single material, so the first submesh's one stands for the whole piece. An
    // unknown name falls back to material 0.
    auto materialOf = [&](const std::string& name) {
        for (const MeshDef& mesh : biome.meshes)
            if (mesh.name == name) return materials[static_cast<std::size_t>(mesh.submeshes[0].material)];
        return materials[0];
    };
    const auto platforms = Named(biome, "Platform");
    const auto walls = Named(biome, "Wall_");
    const auto decorations = Named(biome, "Deco_");
    const auto wallDecorations = Named(biome, "WallDeco_");
    // The fixed seed gives the same path on each run. All draws come from this one sequence, so
    // adding, removing or reordering one changes everything placed after it.
    engine::RandomSequence random(7);
    // The list must not be empty, as there would be no name to return.
    auto pick = [&](const std::vector<std::string>& names) {
        return names[random.NextBelow(static_cast<std::uint32_t>(names.size()))];
    };
    // Whole degrees from -range to range: yaw(15) draws one of 31 values, 0 to 30, and subtracts
    // 15.
    auto yaw = [&](int range) {
        return static_cast<float>(static_cast<int>(random.NextBelow(2u * range + 1u)) - range);
    };
    for (int z = firstBlock; z < firstBlock + 34; ++z) {
        const float x = random.NextUnitInclusive() > 0.5f ? 1.0f : -1.0f;
        const Quaternion turn = Quaternion::FromEuler(0.0f, yaw(15), 0.0f);
        const Vector3 at{x, 0.0f, static_cast<float>(z)};
        const std::string platform = pick(platforms);
        Show(world, platform, meshes.at(platform), materialOf(platform), true, at, turn);
        // About 35 platforms in 100 carry a decoration, set 4 above the platform's origin.
        if (random.NextUnitInclusive() <= 0.35f) {
            const std::string deco = pick(decorations);
            // Both turns are about Y, so their angles add: a platform at 10 degrees and a yaw of 5
            // leave the decoration at 105.
            Show(world, deco, meshes.at(deco), materialOf(deco), false, at + Vector3{0.0f, 4.0f, 0.0f},
                 turn * Quaternion::FromEuler(0.0f, 90.0f + yaw(20), 0.0f));
        }
        // Odd blocks get no walls.
        if (z % 2 != 0) continue;
        for (float side : {-1.0f, 1.0f}) {
            // Walls stand 3 to 3.5 from the centre line, drawn separately for each side.
            const float wx = side * (3.0f + 0.5f * random.NextUnitInclusive());
            // The sign follows the side, turning a piece's +Z face inward to the lane, give or
            // take 30 degrees.
            const Quaternion wallTurn =
                Quaternion::FromEuler(0.0f, (wx > 0.0f ? -90.0f : 90.0f) + yaw(30), 0.0f);
            const std::string wall = pick(walls);
            const Vector3 wallAt{wx, 0.0f, static_cast<float>(z)};
            Show(world, wall, meshes.at(wall), materialOf(wall), true, wallAt, wallTurn);
            // The test on z comes first, so the walls at blocks 0 and 2 stay bare and use up no
            // draw.
            if (z > 2 && random.NextUnitInclusive() <= 0.3f) {
                const std::string deco = pick(wallDecorations);
                Show(world, deco, meshes.at(deco), materialOf(deco), false,
                     wallAt + Vector3{0.0f, 2.0f, 0.0f},
                     wallTurn * Quaternion::FromEuler(0.0f, 90.0f + yaw(15), 0.0f));
            }
        }
    }
}

bool StagePathView(World& world, const Model& biome, const Look& look, const std::string& view,
                   std::string& error) {
    if (view == "" || view == "run") {
        StagePath(world, biome, 0);
        Light(world, {0.0f, 11.2f, -1.0f}, {0.0f, 4.0f, 8.0f}, look);
    } else if (view == "pieces") {
        // Every mesh of the file once, in a row, close up.
        Instantiate(world, biome, nullptr);
        // The eye is about 30 from the row, deep inside the fog range, so fog is switched off
        // here.
        Light(world, {11.0f, 5.0f, 30.0f}, {11.0f, 0.0f, 0.0f},
              {look.light, look.lightFrom, look.ambient, false});
    } else if (view == "low") {
        // Down in the lane, looking along the path: the walls' faces and the columns' sides.
        StagePath(world, biome, 0);
        Light(world, {0.0f, 5.0f, -3.0f}, {0.0f, 2.0f, 10.0f}, look);
    } else {
        error = "a biome has the views run, low and pieces";
        return false;
    }
    return true;
}

} // namespace

// The submeshes share one vertex list, and each keeps its own triangle list pointing into it.
std::shared_ptr<engine::render::Mesh> EngineMesh(const MeshDef& def) {
    Geometry all;
    std::vector<std::vector<std::uint32_t>> submeshes;
    for (const Submesh& submesh : def.submeshes) {
        // Must be read before Append grows the list. After a first submesh of 10 vertices the base
        // is 10, and the second one's index 2 becomes 12.
        const auto base = static_cast<std::uint32_t>(all.positions.size());
        all.Append(submesh.geometry);
        std::vector<std::uint32_t> triangles;
        for (std::uint32_t index : submesh.geometry.indices)
            triangles.push_back(base + index);
        submeshes.push_back(std::move(triangles));
    }
    auto mesh = std::make_shared<engine::render::Mesh>(def.name);
    mesh->SetVertices(all.positions);
    mesh->SetNormals(all.normals);
    mesh->SetUVs(all.uvs);
    // The count comes first, so that each slot exists when its triangles are set.
    mesh->SetSubmeshCount(static_cast<int>(submeshes.size()));
    for (std::size_t i = 0; i < submeshes.size(); ++i)
        mesh->SetTriangles(static_cast<int>(i), std::move(submeshes[i]));
    // Done last, once the vertices and triangles are in place.
    mesh->RecalculateBounds();
    return mesh;
}

// Node 0 is taken as the root, so the model needs at least one node. A node not reachable from it
// gets no object, and its entry in `objects` stays null.
SceneObject& Instantiate(World& world, const Model& model, SceneObject* parent,
                         std::vector<SceneObject*>* objects) {
    std::vector<std::shared_ptr<Material>> materials;
    for (const MaterialDef& def : model.materials)
        materials.push_back(EngineMaterial(def));
    std::vector<SceneObject*> made(model.nodes.size(), nullptr);
    Build(world, model, 0, parent, materials, made);
    if (objects) *objects = made;
    return *made[0];
}

// The scene is chosen by the name stored in the model, not by the recipe's path.
bool Stage(World& world, const Recipe& recipe, const std::string& view, std::string& error) {
    const Model model = recipe.make();
    if (model.name == "Cat") return StageCat(world, model, view, error);
    if (model.name == "CaveHome") {
        Instantiate(world, model, nullptr);
        // The cat is a separate root, so setting that root's position moves it as a whole and
        // replaces the position from its own node.
        SceneObject& cat = Instantiate(world, MakeCat(), nullptr);
        cat.GetTransform().SetPosition({0.0f, 4.1f, -9.8f});
        if (view == "" || view == "cave") {
            Light(world, {0.7f, 5.7f, -3.8f}, {0.0f, 4.7f, -9.8f}, CaveLook);
        } else if (view == "opening") {
            // From the back of the cave out through the mouth, with the first blocks beyond.
            StagePath(world, MakeAmberGrotto(), 0);
            // The eye is behind the cat, which sits at z -9.8, and looks toward +Z, where the
            // blocks begin at z 0.
            Light(world, {0.0f, 6.2f, -13.0f}, {0.0f, 4.6f, 0.0f}, CaveLook);
        } else if (view == "outside") {
            Light(world, {2.0f, 9.0f, 9.0f}, {0.0f, 5.0f, -6.0f},
                  {CaveLook.light, CaveLook.lightFrom, CaveLook.ambient, false});
        } else {
            error = "the cave has the views cave, opening and outside";
            return false;
        }
        return true;
    }
    const bool amber = model.name == "AmberGrotto";
    // Both looks place the light at negative z, so it shines forward along the run, unlike
    // CaveLook, whose light comes from positive z.
    const Look look = amber ? Look{{1.0f, 0.76f, 0.5f}, {-0.3f, 1.0f, -0.5f}, {0.34f, 0.26f, 0.36f}, true}
                            : Look{{0.6f, 0.8f, 1.0f}, {0.3f, 1.0f, -0.5f}, {0.26f, 0.26f, 0.4f}, true};
    return StagePathView(world, model, look, view, error);
}

} // namespace models::preview
