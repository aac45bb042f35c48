#pragma once
// Geometry: positions, normals, one UV set and submeshes of triangle lists. Every change, copy
// and move gives the mesh a version no mesh in the process had before, so a GPU copy keyed by
// the mesh's address and version is never mistaken for a newer mesh made at the same address.

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

namespace engine::render {

class Mesh {
public:
    Mesh() = default;
    explicit Mesh(std::string name) : _name(std::move(name)) {}

    // The mesh's name.
    const std::string& Name() const { return _name; }
    // Renames the mesh.
    void SetName(std::string name) { _name = std::move(name); }

    // Vertex positions.
    const std::vector<Vector3>& Vertices() const { return _vertices; }
    // Replaces the positions.
    void SetVertices(std::vector<Vector3> vertices);
    // Number of vertex positions.
    int VertexCount() const { return static_cast<int>(_vertices.size()); }
    // Exchanges the positions with `vertices` (same count), so a per-frame writer reuses its buffers.
    void SwapVertices(std::vector<Vector3>& vertices);
    // Vertex normals (same count as the positions, or empty).
    const std::vector<Vector3>& Normals() const { return _normals; }
    // Replaces the normals.
    void SetNormals(std::vector<Vector3> normals);
    // Exchanges the normals with `normals` (same count as the positions).
    void SwapNormals(std::vector<Vector3>& normals);
    // Texture coordinates (same count as the positions, or empty).
    const std::vector<Vector2>& UVs() const { return _uvs; }
    // Replaces the texture coordinates.
    void SetUVs(std::vector<Vector2> uvs);
    // Vertex colours, multiplying the material's colour (same count as the positions, or empty
    // for white).
    const std::vector<Color>& Colors() const { return _colors; }
    // Exchanges the colours with `colors` (same count as the positions, or empty), so geometry
    // rebuilt every frame keeps its buffers.
    void SwapColors(std::vector<Color>& colors);

    // Number of submeshes.
    int SubmeshCount() const { return static_cast<int>(_submeshes.size()); }
    // Sets the number of submeshes (new ones are empty).
    void SetSubmeshCount(int count);
    // The triangle list of a submesh (three indices per triangle).
    const std::vector<std::uint32_t>& Triangles(int submesh) const {
        return _submeshes.at(static_cast<std::size_t>(submesh));
    }
    // Replaces a submesh's triangles; indices must lie below the vertex count (else std::out_of_range).
    void SetTriangles(int submesh, std::vector<std::uint32_t> triangles);

    // Takes new positions, UVs (same count, or empty) and triangle lists by swapping buffers, and
    // drops the normals and colours: the caller gets the previous buffers back to refill, so geometry rebuilt
    // every frame allocates nothing once the buffers have grown. Checks as the setters do.
    void SwapGeometry(std::vector<Vector3>& vertices, std::vector<Vector2>& uvs,
                      std::vector<std::vector<std::uint32_t>>& submeshes);

    // Normals from the triangles, each vertex averaging its faces.
    void RecalculateNormals();
    // Bounds from the positions.
    void RecalculateBounds();
    // The bounds last calculated (empty at the origin before).
    const Bounds& GetBounds() const { return _bounds; }
    // The bounds of the positions as they are now, calculated again only after a change: what the
    // renderer culls by, so a mesh whose maker never asked for its bounds is not culled wrongly.
    // Main thread only (the first call after a change fills a cache).
    const Bounds& CurrentBounds() const;
    // Removes everything.
    void Clear();
    // Changes with every change; never the same for two states of any meshes in the process.
    std::uint64_t Version() const { return _version.value; }

private:
    // A version taken from one process-wide counter; a copy takes a new one, and a move gives
    // new ones to both sides (the emptied mesh changed too).
    struct Stamp {
        std::uint64_t value = Next();
        Stamp() = default;
        Stamp(const Stamp&) : value(Next()) {}
        Stamp(Stamp&& from) noexcept : value(Next()) { from.Renew(); }
        Stamp& operator=(const Stamp&) {
            Renew();
            return *this;
        }
        Stamp& operator=(Stamp&& from) noexcept {
            Renew();
            from.Renew();
            return *this;
        }
        void Renew() { value = Next(); }
        static std::uint64_t Next() {
            static std::atomic<std::uint64_t> counter{0};
            return ++counter;
        }
    };

    std::string _name;
    std::vector<Vector3> _vertices;
    std::vector<Vector3> _normals;
    std::vector<Vector2> _uvs;
    std::vector<Color> _colors;
    std::vector<std::vector<std::uint32_t>> _submeshes;
    Bounds _bounds;
    Stamp _version;
    mutable Bounds _currentBounds;
    mutable std::uint64_t _currentBoundsVersion = 0; // the version _currentBounds was taken at
};

} // namespace engine::render
