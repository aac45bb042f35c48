#pragma once
// Reads the typed arrays of a parsed glTF file for the importer (ModelImport.cpp), checking every
// index, count, stride and byte range against the file first, so a damaged file fails with a
// reason instead of reading outside its buffers. Internal to the importer; includes tinygltf.

#include "engine/render/GltfInclude.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace engine::render::gltf {

class AccessorReader {
public:
    // Reads from `model`; what the importer leaves out is added to `ignored` (sparse accessors).
    AccessorReader(const tinygltf::Model& model, std::set<std::string>& ignored)
        : _model(model), _ignored(ignored) {}

    // The accessor's element count; throws std::runtime_error for a bad index.
    std::size_t Count(int accessor) const;
    // The values of a float accessor (or a normalised integer one) with `components` per element,
    // flat; throws std::runtime_error naming `what` when it is missing, of another shape or damaged.
    std::vector<float> Floats(int accessor, int components, const std::string& what) const;
    // The values of an unsigned integer scalar accessor (indices).
    std::vector<std::uint32_t> Indices(int accessor, const std::string& what) const;
    // The bytes of a buffer view (embedded pictures).
    std::span<const std::uint8_t> ViewBytes(int bufferView, const std::string& what) const;

private:
    const tinygltf::Accessor& Checked(int accessor, const std::string& what) const;
    // The accessor's bytes and stride, checked to hold every element; empty for an accessor
    // without a buffer view (all zeros).
    std::span<const std::uint8_t> ElementBytes(const tinygltf::Accessor& accessor, std::size_t elementSize,
                                               std::size_t& stride, const std::string& what) const;

    const tinygltf::Model& _model;
    std::set<std::string>& _ignored;
};

} // namespace engine::render::gltf
