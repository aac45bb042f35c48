#pragma once
// GPU copies of meshes and textures, keyed by the object and re-uploaded when its version moves.

#include "engine/backend/sdl/GlApi.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine::render {
class Mesh;
class Texture;
} // namespace engine::render

namespace engine::gl {

// One uploaded mesh: interleaved position, normal, UV and colour, and one index range per submesh.
struct GpuMesh {
    GLuint vertexArray = 0;
    GLuint vertices = 0;
    GLuint indices = 0;
    struct Range {
        std::uint32_t first = 0; // in indices
        std::uint32_t count = 0;
    };
    std::vector<Range> submeshes;
    std::uint64_t version = 0;
    std::uint64_t lastUsed = 0;
};

class GlMeshCache {
public:
    explicit GlMeshCache(const GlApi& gl) : _gl(gl) {}
    ~GlMeshCache() { Clear(); }
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    // The GPU copy of the mesh, uploaded now if it is new or changed since.
    const GpuMesh& Get(const render::Mesh& mesh, std::uint64_t frame);
    // Drops copies not drawn since `oldest`.
    void Evict(std::uint64_t oldest);
    // Deletes every copy.
    void Clear();
    // Number of meshes held.
    std::size_t Size() const { return _meshes.size(); }

private:
    void Upload(const render::Mesh& mesh, GpuMesh& gpu);

    const GlApi& _gl;
    std::unordered_map<const render::Mesh*, GpuMesh> _meshes;
    std::vector<float> _scratch;
    std::vector<std::uint32_t> _indexScratch;
};

class GlTextureCache {
public:
    explicit GlTextureCache(const GlApi& gl) : _gl(gl) {}
    ~GlTextureCache() { Clear(); }
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    // The texture object for this texture, uploaded now if it is new or changed since.
    GLuint Get(const std::shared_ptr<const render::Texture>& texture, std::uint64_t frame);
    // Drops textures whose owners are gone or that were not used since `oldest`.
    void Evict(std::uint64_t oldest);
    // Deletes every texture.
    void Clear();
    // Uploads made so far (an upload leaves its texture bound).
    std::uint64_t Uploads() const { return _uploads; }

private:
    struct Entry {
        GLuint id = 0;
        std::uint64_t version = 0;
        std::uint64_t lastUsed = 0;
        // Tells a texture apart from a later one that happens to reuse its address.
        std::weak_ptr<const render::Texture> owner;
    };
    void Upload(const render::Texture& texture, Entry& entry);

    const GlApi& _gl;
    std::unordered_map<const render::Texture*, Entry> _textures;
    std::uint64_t _uploads = 0;
};

} // namespace engine::gl
