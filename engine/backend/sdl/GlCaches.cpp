/*
 * Turns meshes and textures into GL objects on first use and keeps them for later frames. Get
 * looks up an entry by the object's address, calls Upload when the entry is new or stale, and
 * stamps it with the frame number. Evict compares that stamp with a limit, and Clear is an Evict
 * with the highest limit. Uploads change GL bindings, so callers that track bindings have to
 * account for them. A context must be current for every call that reaches GL, including those made
 * by the destructors.
 */
#include "engine/backend/sdl/GlCaches.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine::gl {

namespace {
constexpr int FloatsPerVertex = 12; // position 3, normal 3, UV 2, colour 4
}

// ---------------------------------------------------------------- meshes

const GpuMesh& GlMeshCache::Get(const render::Mesh& mesh, std::uint64_t frame) {
    // Adds an empty entry for an unknown mesh. The reference handed back survives later
    // insertions, since unordered_map does not move its elements, but ends when the entry is
    // evicted.
    GpuMesh& gpu = _meshes[&mesh];
    // The array check is needed besides the version: a new entry starts at version 0, which could
    // equal the mesh's own.
    if (gpu.version != mesh.Version() || gpu.vertexArray == 0) Upload(mesh, gpu);
    gpu.lastUsed = frame;
    return gpu;
}

void GlMeshCache::Upload(const render::Mesh& mesh, GpuMesh& gpu) {
    if (!gpu.vertexArray) {
        _gl.GenVertexArrays(1, &gpu.vertexArray);
        _gl.GenBuffers(1, &gpu.vertices);
        _gl.GenBuffers(1, &gpu.indices);
        _gl.BindVertexArray(gpu.vertexArray);
        _gl.BindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
        // The vertex array records this index buffer binding, which is why the branch for an
        // existing array rebinds just the vertex buffer; GL_ARRAY_BUFFER is not part of that
        // state.
        _gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices);
        // 12 floats of 4 bytes give 48 bytes per vertex, with normals at byte 12, UVs at 24 and
        // colours at 32.
        constexpr GLsizei stride = FloatsPerVertex * sizeof(float);
        _gl.EnableVertexAttribArray(0);
        _gl.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
        _gl.EnableVertexAttribArray(1);
        _gl.VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                                reinterpret_cast<const void*>(3 * sizeof(float)));
        _gl.EnableVertexAttribArray(2);
        _gl.VertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                                reinterpret_cast<const void*>(6 * sizeof(float)));
        _gl.EnableVertexAttribArray(3);
        _gl.VertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride,
                                reinterpret_cast<const void*>(8 * sizeof(float)));
    } else {
        _gl.BindVertexArray(gpu.vertexArray);
        _gl.BindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
    }

    // Missing normals or UVs upload as zeros and missing colours as white, so one layout serves
    // every mesh.
    const auto& positions = mesh.Vertices();
    const auto& normals = mesh.Normals();
    const auto& uvs = mesh.UVs();
    const auto& colors = mesh.Colors();
    // An attribute counts only if it has one value per position, so a shorter array is ignored
    // instead of being read past its end.
    const bool hasNormals = normals.size() == positions.size();
    const bool hasUVs = uvs.size() == positions.size();
    const bool hasColors = colors.size() == positions.size();
    _scratch.assign(positions.size() * FloatsPerVertex, 0.0f);
    for (std::size_t i = 0; i < positions.size(); ++i) {
        float* v = &_scratch[i * FloatsPerVertex];
        v[0] = positions[i].x;
        v[1] = positions[i].y;
        v[2] = positions[i].z;
        if (hasNormals) {
            v[3] = normals[i].x;
            v[4] = normals[i].y;
            v[5] = normals[i].z;
        }
        if (hasUVs) {
            v[6] = uvs[i].x;
            v[7] = uvs[i].y;
        }
        const Color& color = hasColors ? colors[i] : Color::White;
        v[8] = color.r;
        v[9] = color.g;
        v[10] = color.b;
        v[11] = color.a;
    }
    _indexScratch.clear();
    gpu.submeshes.clear();
    for (int s = 0; s < mesh.SubmeshCount(); ++s) {
        const auto& triangles = mesh.Triangles(s);
        // Submeshes share one index buffer. Two with 6 and 3 indices get the ranges {0, 6} and {6,
        // 3}.
        gpu.submeshes.push_back(
            {static_cast<std::uint32_t>(_indexScratch.size()), static_cast<std::uint32_t>(triangles.size())});
        _indexScratch.insert(_indexScratch.end(), triangles.begin(), triangles.end());
    }
    _gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_scratch.size() * sizeof(float)), _scratch.data(),
                   GL_STATIC_DRAW);
    _gl.BufferData(GL_ELEMENT_ARRAY_BUFFER,
                   static_cast<GLsizeiptr>(_indexScratch.size() * sizeof(std::uint32_t)),
                   _indexScratch.data(), GL_STATIC_DRAW);
    // The new array stays bound: the caller draws this mesh next.
    gpu.version = mesh.Version();
}

void GlMeshCache::Evict(std::uint64_t oldest) {
    for (auto it = _meshes.begin(); it != _meshes.end();) {
        if (it->second.lastUsed < oldest) {
            GpuMesh& gpu = it->second;
            _gl.DeleteVertexArrays(1, &gpu.vertexArray);
            _gl.DeleteBuffers(1, &gpu.vertices);
            _gl.DeleteBuffers(1, &gpu.indices);
            it = _meshes.erase(it);
        } else {
            ++it;
        }
    }
}

void GlMeshCache::Clear() {
    Evict(UINT64_MAX);
}

// ---------------------------------------------------------------- textures

GLuint GlTextureCache::Get(const std::shared_ptr<const render::Texture>& texture, std::uint64_t frame) {
    Entry& entry = _textures[texture.get()];
    // Neither pointer ordering before the other means both share one control block. That
    // comparison still works after the old owner has expired, so a new texture at a reused address
    // is uploaded again.
    const bool sameOwner = !entry.owner.owner_before(texture) && !texture.owner_before(entry.owner);
    if (!entry.id || !sameOwner || entry.version != texture->Version()) {
        entry.owner = texture;
        Upload(*texture, entry);
    }
    entry.lastUsed = frame;
    return entry.id;
}

void GlTextureCache::Upload(const render::Texture& texture, Entry& entry) {
    if (!entry.id) _gl.GenTextures(1, &entry.id);
    _gl.BindTexture(GL_TEXTURE_2D, entry.id);
    ++_uploads;
    // Four bytes per pixel: 64 by 64 needs 16,384. Widening before the multiplication keeps large
    // sizes from overflowing int.
    const bool complete = texture.Width() > 0 && texture.Height() > 0 &&
                          texture.Pixels().size() >= static_cast<std::size_t>(texture.Width()) *
                                                         static_cast<std::size_t>(texture.Height()) * 4;
    // A texture without its pixels draws as white rather than reading past the buffer.
    static const std::uint8_t white[4] = {255, 255, 255, 255};
    _gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    _gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, complete ? texture.Width() : 1,
                   complete ? texture.Height() : 1, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   complete ? texture.Pixels().data() : white);
    // The minifying filter below reads mipmaps, and without them the texture would be incomplete
    // and not sample properly.
    _gl.GenerateMipmap(GL_TEXTURE_2D);
    _gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    _gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    _gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    _gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    entry.version = texture.Version();
}

void GlTextureCache::Evict(std::uint64_t oldest) {
    for (auto it = _textures.begin(); it != _textures.end();) {
        // An expired owner is enough to drop the entry, even if it was drawn this frame.
        if (it->second.lastUsed < oldest || it->second.owner.expired()) {
            if (it->second.id) _gl.DeleteTextures(1, &it->second.id);
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
}

void GlTextureCache::Clear() {
    Evict(UINT64_MAX);
}

} // namespace engine::gl
