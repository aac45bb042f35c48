// The meshes of a glTF file: one engine mesh per file mesh, one submesh per triangle primitive,
// and the morph targets as named blend shapes (names from the mesh's extras "targetNames").

#include "engine/render/ModelImportParts.h"

#include <limits>
#include <stdexcept>

namespace engine::render::gltf {

namespace {

// The attributes a primitive may carry that the game draws with.
bool IsRead(const std::string& attribute) {
    return attribute == "POSITION" || attribute == "NORMAL" || attribute == "TEXCOORD_0";
}

// Gives the accessor index stored under the name, or -1 when the attribute is absent. Callers test
// the sign, so an optional attribute needs no separate lookup.
int AttributeOf(const std::map<std::string, int>& attributes, const char* name) {
    const auto found = attributes.find(name);
    return found == attributes.end() ? -1 : found->second;
}

// Takes the floats three at a time and mirrors X through EnginePoint. The mirror has no
// translation part, so the same call is right for positions, normals and morph deltas alike. A
// tail shorter than three floats is dropped: 7 floats give 2 points.
void AppendPoints(const std::vector<float>& flat, std::vector<Vector3>& out) {
    for (std::size_t i = 0; i + 2 < flat.size(); i += 3)
        out.push_back(EnginePoint(flat[i], flat[i + 1], flat[i + 2]));
}

// The result is matched to morph targets by position. An entry that is not a string therefore
// becomes an empty name instead of being skipped, or the names after it would slide onto the wrong
// targets.
std::vector<std::string> TargetNames(const tinygltf::Mesh& mesh) {
    std::vector<std::string> names;
    if (!mesh.extras.IsObject() || !mesh.extras.Has("targetNames")) return names;
    const tinygltf::Value& list = mesh.extras.Get("targetNames");
    for (std::size_t i = 0; i < list.ArrayLen(); ++i) {
        const tinygltf::Value& name = list.Get(static_cast<int>(i));
        names.push_back(name.IsString() ? name.Get<std::string>() : std::string());
    }
    return names;
}

// Gathers the primitives of one mesh into shared vertex arrays. After each Add the normals, UVs
// and every target's deltas are as long as the positions, with default entries where a primitive
// lacks the data; without that padding, the next primitive's values would land on the wrong
// vertices. Finish moves the arrays out, so it comes once, after the last Add.
class MeshBuilder {
public:
    MeshBuilder(const AccessorReader& reader, std::set<std::string>& ignored, std::string what)
        : _reader(reader), _ignored(ignored), _what(std::move(what)) {}

    void Add(const tinygltf::Primitive& primitive, const std::string& what) {
        const int positionAccessor = AttributeOf(primitive.attributes, "POSITION");
        if (positionAccessor < 0) throw std::runtime_error(what + ": no positions");
        const std::size_t count = _reader.Count(positionAccessor);
        // Taken before this primitive's positions are appended; it is the offset that turns the
        // primitive's own indices into mesh-wide ones. After a first primitive of 4 vertices the
        // second has base 4, and its index 2 means vertex 6.
        const std::size_t base = _positions.size();
        // Written as a subtraction so the test itself cannot overflow. It keeps base plus any
        // valid index within 32 bits.
        if (count > std::numeric_limits<std::uint32_t>::max() - base)
            throw std::runtime_error(what + ": too many vertices");
        // The counts are compared before anything is appended, since a shorter or longer array
        // would break the alignment with the positions. Attributes that are not drawn are only
        // noted, and the set keeps each name once.
        for (const auto& [attribute, accessor] : primitive.attributes) {
            if (!IsRead(attribute)) {
                _ignored.insert("vertex attribute " + attribute);
            } else if (_reader.Count(accessor) != count) {
                throw std::runtime_error(what + ": " + attribute + " has " +
                                         std::to_string(_reader.Count(accessor)) + " elements for " +
                                         std::to_string(count) + " positions");
            }
        }
        AppendPoints(_reader.Floats(positionAccessor, 3, what + " POSITION"), _positions);

        // The positions are in place by now, so resizing to their length adds exactly this
        // primitive's share of placeholders.
        const int normalAccessor = AttributeOf(primitive.attributes, "NORMAL");
        if (normalAccessor >= 0)
            AppendPoints(_reader.Floats(normalAccessor, 3, what + " NORMAL"), _normals);
        else
            _normals.resize(_positions.size());
        // One primitive without normals is enough to make Finish recalculate them for the whole
        // mesh, including the primitives that brought their own.
        _allNormals = _allNormals && normalAccessor >= 0;

        const int uvAccessor = AttributeOf(primitive.attributes, "TEXCOORD_0");
        if (uvAccessor >= 0) {
            // The flip turns a V of 0.25 into 0.75. U stays as it is.
            const std::vector<float> uv = _reader.Floats(uvAccessor, 2, what + " TEXCOORD_0");
            // The file counts picture rows from the top, our textures from the bottom.
            for (std::size_t i = 0; i + 1 < uv.size(); i += 2)
                _uvs.emplace_back(uv[i], 1.0f - uv[i + 1]);
            // A single primitive with UVs makes Finish hand over the whole array; vertices of the
            // others keep default coordinates.
            _anyUvs = true;
        } else {
            _uvs.resize(_positions.size());
        }

        std::vector<std::uint32_t> indices;
        if (primitive.indices >= 0) {
            indices = _reader.Indices(primitive.indices, what + " indices");
        } else {
            // Without an index accessor the vertices are used in order: 0, 1, 2 form the first
            // triangle, 3, 4, 5 the second.
            indices.resize(count);
            for (std::size_t i = 0; i < count; ++i)
                indices[i] = static_cast<std::uint32_t>(i);
        }
        // An empty list passes and gives an empty submesh, which still holds its place beside its
        // material.
        if (indices.size() % 3 != 0)
            throw std::runtime_error(what + ": " + std::to_string(indices.size()) +
                                     " indices do not make triangles");
        std::vector<std::uint32_t> triangles;
        triangles.reserve(indices.size());
        // Indices are checked against this primitive's own vertex count before the base is added.
        // Checked afterwards against the whole mesh, a bad index could quietly reach another
        // primitive's vertices.
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            for (std::size_t k = 0; k < 3; ++k)
                if (indices[i + k] >= count)
                    throw std::runtime_error(what + ": index " + std::to_string(indices[i + k]) +
                                             " past its " + std::to_string(count) + " vertices");
            // The mirrored axis turns the winding around.
            const auto at = static_cast<std::uint32_t>(base);
            // With base 4, the file's triangle 0, 1, 2 is stored as 4, 6, 5.
            triangles.insert(triangles.end(), {at + indices[i], at + indices[i + 2], at + indices[i + 1]});
        }
        // Exactly one submesh per call: ImportMeshes adds one material per call too, and the two
        // lists are matched by index.
        _submeshes.push_back(std::move(triangles));
        AddTargets(primitive, what, count);
    }

    // Turns the gathered arrays into the engine mesh and its blend shapes. Recalculated normals
    // depend on positions and triangles, so both are set before that step.
    ModelMesh Finish(std::string name, std::vector<int> materials, const tinygltf::Mesh& source) {
        ModelMesh out;
        out.name = std::move(name);
        out.materials = std::move(materials);
        out.mesh = std::make_shared<Mesh>(out.name);
        out.mesh->SetVertices(std::move(_positions));
        if (_anyUvs) out.mesh->SetUVs(std::move(_uvs));
        out.mesh->SetSubmeshCount(static_cast<int>(_submeshes.size()));
        for (std::size_t s = 0; s < _submeshes.size(); ++s)
            out.mesh->SetTriangles(static_cast<int>(s), std::move(_submeshes[s]));
        if (_allNormals)
            out.mesh->SetNormals(std::move(_normals));
        else
            out.mesh->RecalculateNormals();
        out.mesh->RecalculateBounds();

        const std::vector<std::string> names = TargetNames(source);
        for (std::size_t t = 0; t < _targets.size(); ++t) {
            ModelBlendShape shape;
            // A missing or empty name falls back to the target's number, so the third target
            // without a name becomes "Shape 2".
            shape.name = t < names.size() && !names[t].empty() ? names[t] : "Shape " + std::to_string(t);
            shape.positionDeltas = std::move(_targets[t].positions);
            // When no primitive had target normals the deltas stay empty, instead of being a full
            // array of placeholders.
            if (_anyTargetNormals) shape.normalDeltas = std::move(_targets[t].normals);
            out.blendShapes.push_back(std::move(shape));
            // File weights are fractions and engine weights are percentages: 0.5 becomes 50. A
            // target without a weight starts at 0.
            out.weights.push_back(t < source.weights.size() ? static_cast<float>(source.weights[t] * 100.0)
                                                            : 0.0f);
        }
        return out;
    }

private:
    // The deltas of one morph target over the whole mesh, one entry per vertex across all
    // primitives.
    struct Target {
        std::vector<Vector3> positions;
        std::vector<Vector3> normals;
    };

    // Target t means the same shape in every primitive, so the first primitive fixes how many
    // there are and later ones must match. That includes zero: a primitive with 2 targets after
    // one with none is refused.
    void AddTargets(const tinygltf::Primitive& primitive, const std::string& what, std::size_t count) {
        if (_firstPrimitive) {
            _targets.resize(primitive.targets.size());
            _firstPrimitive = false;
        } else if (primitive.targets.size() != _targets.size()) {
            throw std::runtime_error(what + ": " + std::to_string(primitive.targets.size()) +
                                     " morph targets where the mesh's first primitive has " +
                                     std::to_string(_targets.size()));
        }
        for (std::size_t t = 0; t < _targets.size(); ++t) {
            const auto& attributes = primitive.targets[t];
            const std::string target = what + " target " + std::to_string(t);
            for (const auto& [attribute, accessor] : attributes) {
                if (attribute != "POSITION" && attribute != "NORMAL")
                    _ignored.insert("morph target attribute " + attribute);
                else if (_reader.Count(accessor) != count)
                    throw std::runtime_error(target + ": " + attribute + " has " +
                                             std::to_string(_reader.Count(accessor)) + " elements for " +
                                             std::to_string(count) + " vertices");
            }
            const int positions = AttributeOf(attributes, "POSITION");
            const int normals = AttributeOf(attributes, "NORMAL");
            if (positions >= 0)
                AppendPoints(_reader.Floats(positions, 3, target + " POSITION"), _targets[t].positions);
            else
                _targets[t].positions.resize(_targets[t].positions.size() + count);
            // Padding counts from the target's own length, so a target that moves only some
            // primitives still has a delta for each vertex of the mesh.
            if (normals >= 0)
                AppendPoints(_reader.Floats(normals, 3, target + " NORMAL"), _targets[t].normals);
            else
                _targets[t].normals.resize(_targets[t].normals.size() + count);
            _anyTargetNormals = _anyTargetNormals || normals >= 0;
        }
    }

    // Both references belong to the caller and must outlive the builder.
    const AccessorReader& _reader;
    std::set<std::string>& _ignored;
    std::string _what;
    std::vector<Vector3> _positions;
    std::vector<Vector3> _normals;
    std::vector<Vector2> _uvs;
    std::vector<std::vector<std::uint32_t>> _submeshes;
    std::vector<Target> _targets;
    // Starts true and is lowered by the first primitive without normals, while the two flags below
    // start false and are raised by the first primitive that has the data.
    bool _allNormals = true;
    bool _anyUvs = false;
    bool _anyTargetNormals = false;
    // Needed because an empty target list alone cannot tell "no primitive yet" from "the first
    // primitive had no targets".
    bool _firstPrimitive = true;
};

} // namespace

// Needs the file's materials in out.materials already, at their file indices, because the default
// one is appended behind them. Each file mesh yields one entry, even when all its primitives are
// skipped, so the mesh indices held by nodes stay valid.
void ImportMeshes(const tinygltf::Model& file, const AccessorReader& reader, std::set<std::string>& ignored,
                  ModelData& out) {
    // Shared by all meshes and created on first need. With 3 file materials it gets index 3, and
    // later primitives without a material reuse it.
    int defaultMaterial = -1;
    for (std::size_t m = 0; m < file.meshes.size(); ++m) {
        const tinygltf::Mesh& source = file.meshes[m];
        const std::string name = source.name.empty() ? "Mesh " + std::to_string(m) : source.name;
        MeshBuilder builder(reader, ignored, "mesh '" + name + "'");
        std::vector<int> materials;
        for (std::size_t p = 0; p < source.primitives.size(); ++p) {
            const tinygltf::Primitive& primitive = source.primitives[p];
            const std::string what = "mesh '" + name + "' primitive " + std::to_string(p);
            // A mode of -1 means the file gave none and counts as triangles. Skipping happens
            // before both Add and the material entry, which keeps submeshes and materials in step.
            if (primitive.mode != -1 && primitive.mode != TINYGLTF_MODE_TRIANGLES) {
                ignored.insert("primitives other than triangle lists");
                continue;
            }
            int material = primitive.material;
            // Compared with the file's own list, not out.materials; otherwise a bad index could
            // land on the appended default material.
            if (material >= static_cast<int>(file.materials.size()))
                throw std::runtime_error(what + ": no material " + std::to_string(material));
            if (material < 0) {
                // glTF's default material: plain white, lit.
                if (defaultMaterial < 0) {
                    defaultMaterial = static_cast<int>(out.materials.size());
                    out.materials.push_back(std::make_shared<Material>("Lit", "Default"));
                }
                material = defaultMaterial;
            }
            builder.Add(primitive, what);
            materials.push_back(material);
        }
        out.meshes.push_back(builder.Finish(name, std::move(materials), source));
    }
}

} // namespace engine::render::gltf
