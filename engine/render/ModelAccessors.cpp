/*
 * Reads arrays of floats and indices out of a tinygltf model, checking the file's indices, sizes
 * and ranges before touching the bytes. Floats and Indices share one path: Checked finds the
 * accessor, ElementBytes works out the stride and range, ViewBytes gives the buffer view's bytes,
 * and the reader then decodes one element at a time. Failures throw std::runtime_error, opening
 * with the caller's words for what was being read.
 */
#include "engine/render/ModelAccessors.h"

#include <cstring>
#include <limits>
#include <stdexcept>

namespace engine::render::gltf {

namespace {

// 16,777,216 elements; exactly that many still pass. With four floats each, it keeps the output of
// Floats to 268,435,456 bytes.
constexpr std::size_t MaxElements = std::size_t{1} << 24;

[[noreturn]] void Fail(const std::string& what, const std::string& reason) {
    throw std::runtime_error(what + ": " + reason);
}

// Bytes per component. 0 marks a type that cannot be read, which Floats tests for before using the
// size.
std::size_t ComponentSize(int componentType) {
    switch (componentType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE:
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
        return 1;
    case TINYGLTF_COMPONENT_TYPE_SHORT:
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
        return 2;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
    case TINYGLTF_COMPONENT_TYPE_FLOAT:
        return 4;
    default:
        return 0;
    }
}

// Matrix types give 0, so Floats refuses them when asked for one to four components.
int ComponentsOf(int type) {
    switch (type) {
    case TINYGLTF_TYPE_SCALAR:
        return 1;
    case TINYGLTF_TYPE_VEC2:
        return 2;
    case TINYGLTF_TYPE_VEC3:
        return 3;
    case TINYGLTF_TYPE_VEC4:
        return 4;
    default:
        return 0;
    }
}

// Copies the bytes because offset and stride come from the file, so the address may not be aligned
// for T.
template <class T> T ReadAt(const std::uint8_t* at) {
    T value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

// A component as a float; normalised integers map to [0, 1] or [-1, 1] as glTF defines.
float ComponentValue(const std::uint8_t* at, int componentType) {
    switch (componentType) {
    case TINYGLTF_COMPONENT_TYPE_FLOAT:
        return ReadAt<float>(at);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
        return static_cast<float>(*at) / 255.0f;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
        return static_cast<float>(ReadAt<std::uint16_t>(at)) / 65535.0f;
    case TINYGLTF_COMPONENT_TYPE_BYTE: {
        // The signed range has one extra negative value: -127 gives exactly -1, but -128 gives
        // about -1.008 and is clamped.
        const float v = static_cast<float>(static_cast<std::int8_t>(*at)) / 127.0f;
        return v < -1.0f ? -1.0f : v;
    }
    // Only signed shorts reach this branch, since Floats refuses unsigned ints and unknown types
    // beforehand.
    default: {
        const float v = static_cast<float>(ReadAt<std::int16_t>(at)) / 32767.0f;
        return v < -1.0f ? -1.0f : v;
    }
    }
}

} // namespace

const tinygltf::Accessor& AccessorReader::Checked(int accessor, const std::string& what) const {
    if (accessor < 0 || static_cast<std::size_t>(accessor) >= _model.accessors.size())
        Fail(what, "no accessor " + std::to_string(accessor));
    const tinygltf::Accessor& found = _model.accessors[static_cast<std::size_t>(accessor)];
    // An accessor without a buffer view is all zeros of any count; no model needs this many.
    if (found.count > MaxElements)
        Fail(what, std::to_string(found.count) + " elements are more than a model may hold");
    // Not an error: the replacement values are skipped and the base values are read, or zeros
    // without a buffer view.
    if (found.sparse.isSparse) _ignored.insert("sparse accessors");
    return found;
}

std::size_t AccessorReader::Count(int accessor) const {
    return Checked(accessor, "accessor " + std::to_string(accessor)).count;
}

// Gives the bytes from the first element to the end of the view, and sets stride to the distance
// between element starts. An empty span means there is nothing to read, either for want of a
// buffer view or of elements; the callers then return their zero-filled output.
std::span<const std::uint8_t> AccessorReader::ElementBytes(const tinygltf::Accessor& accessor,
                                                           std::size_t elementSize, std::size_t& stride,
                                                           const std::string& what) const {
    stride = elementSize;
    if (accessor.bufferView < 0) return {};
    const std::span<const std::uint8_t> view = ViewBytes(accessor.bufferView, what);
    const tinygltf::BufferView& described = _model.bufferViews[static_cast<std::size_t>(accessor.bufferView)];
    // A stride of 0 means tightly packed elements, so the element size set above stands.
    if (described.byteStride != 0) {
        if (described.byteStride < elementSize)
            Fail(what, "the buffer view's stride " + std::to_string(described.byteStride) +
                           " is shorter than an element (" + std::to_string(elementSize) + " bytes)");
        stride = described.byteStride;
    }
    if (accessor.count == 0) return {};
    // Compared step by step so that no sum can wrap around.
    const std::size_t offset = accessor.byteOffset;
    if (offset > view.size() || (accessor.count - 1) > (view.size() - offset) / stride)
        Fail(what, "its " + std::to_string(accessor.count) + " elements reach past the buffer view");
    // The last element needs only its own size, not a full stride. Take 12-byte elements packed in
    // a 36-byte view: with three, the last starts at 24 and 12 bytes remain, which is enough. Four
    // get through the test above, as 3 is not more than 36 / 12, but the last would start at 36
    // with 0 bytes left, so the test below refuses them.
    const std::size_t lastStart = offset + (accessor.count - 1) * stride;
    if (elementSize > view.size() - lastStart)
        Fail(what, "its " + std::to_string(accessor.count) + " elements reach past the buffer view");
    return view.subspan(offset);
}

// The result is flat, element after element: with three components, component 1 of element 2 lands
// at 2 * 3 + 1 = 7.
std::vector<float> AccessorReader::Floats(int index, int components, const std::string& what) const {
    const tinygltf::Accessor& accessor = Checked(index, what);
    if (ComponentsOf(accessor.type) != components)
        Fail(what, "expected " + std::to_string(components) + " components per element");
    const int type = accessor.componentType;
    const std::size_t componentSize = ComponentSize(type);
    // Plain integers are refused because ComponentValue scales by the type's range and would turn
    // a raw 255 byte into 1. Unsigned ints have no branch there and would be read as signed
    // shorts.
    if (componentSize == 0 || type == TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT ||
        (type != TINYGLTF_COMPONENT_TYPE_FLOAT && !accessor.normalized))
        Fail(what, "expected floats or normalised integers");
    std::size_t stride = 0;
    const std::size_t elementSize = componentSize * static_cast<std::size_t>(components);
    const std::span<const std::uint8_t> bytes = ElementBytes(accessor, elementSize, stride, what);
    std::vector<float> out(accessor.count * static_cast<std::size_t>(components), 0.0f);
    if (bytes.empty()) return out;
    for (std::size_t i = 0; i < accessor.count; ++i)
        for (int c = 0; c < components; ++c)
            out[i * static_cast<std::size_t>(components) + static_cast<std::size_t>(c)] =
                ComponentValue(bytes.data() + i * stride + static_cast<std::size_t>(c) * componentSize, type);
    return out;
}

// Widens each index to 32 bits but does not compare it with a vertex count; Mesh::SetTriangles and
// Mesh::SwapGeometry make that check.
std::vector<std::uint32_t> AccessorReader::Indices(int index, const std::string& what) const {
    const tinygltf::Accessor& accessor = Checked(index, what);
    const int type = accessor.componentType;
    if (accessor.type != TINYGLTF_TYPE_SCALAR ||
        (type != TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE && type != TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT &&
         type != TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT))
        Fail(what, "expected unsigned integer scalars");
    std::size_t stride = 0;
    const std::span<const std::uint8_t> bytes = ElementBytes(accessor, ComponentSize(type), stride, what);
    std::vector<std::uint32_t> out(accessor.count, 0u);
    if (bytes.empty()) return out;
    for (std::size_t i = 0; i < accessor.count; ++i) {
        const std::uint8_t* at = bytes.data() + i * stride;
        out[i] = type == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE    ? *at
                 : type == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT ? ReadAt<std::uint16_t>(at)
                                                                  : ReadAt<std::uint32_t>(at);
    }
    return out;
}

// The span points into the model's buffer without copying, so it must not outlive that buffer's
// data.
std::span<const std::uint8_t> AccessorReader::ViewBytes(int bufferView, const std::string& what) const {
    if (bufferView < 0 || static_cast<std::size_t>(bufferView) >= _model.bufferViews.size())
        Fail(what, "no buffer view " + std::to_string(bufferView));
    const tinygltf::BufferView& view = _model.bufferViews[static_cast<std::size_t>(bufferView)];
    if (view.buffer < 0 || static_cast<std::size_t>(view.buffer) >= _model.buffers.size())
        Fail(what, "buffer view " + std::to_string(bufferView) + " names no buffer");
    const std::vector<unsigned char>& data = _model.buffers[static_cast<std::size_t>(view.buffer)].data;
    // The order matters: with an offset past the end, the unsigned subtraction would wrap to a
    // huge number and let almost any length through.
    if (view.byteOffset > data.size() || view.byteLength > data.size() - view.byteOffset)
        Fail(what, "buffer view " + std::to_string(bufferView) + " reaches past its buffer");
    return std::span<const std::uint8_t>(data.data(), data.size()).subspan(view.byteOffset, view.byteLength);
}

} // namespace engine::render::gltf
