/*
 * Turns the bytes of a binary glTF file into ModelData, or throws one labelled error. ImportModel
 * first checks the picture ranges in the raw JSON, then lets tinygltf parse with callbacks that
 * keep pictures encoded and refuse outside files. The importers for nodes, materials, meshes and
 * animations then fill the same ModelData in that order, since later ones use what earlier ones
 * stored. A shared set gathers the names of unused features along the way and ends up as a single
 * warning.
 */
#include "engine/render/ModelImport.h"

#include "engine/core/Log.h"
#include "engine/render/ModelImportParts.h"

#include <nlohmann/json.hpp>

#include <cstring>
#include <limits>
#include <stdexcept>

namespace engine::render {

namespace {

// Copies four bytes in the machine's own byte order, whatever their alignment. The caller must
// make sure that at + 4 does not pass the end.
std::uint32_t Word(std::span<const std::uint8_t> bytes, std::size_t at) {
    std::uint32_t value = 0;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

// Parsed non-negative integers are stored as unsigned, but a json made from the int 0, as the
// byteOffset default below, is signed, hence the second test. Fractions, strings and null fail, so
// the unsigned reads that follow a pass cannot change the value.
bool WholeNumber(const nlohmann::json& value) {
    return value.is_number_unsigned() || (value.is_number_integer() && value.get<std::int64_t>() >= 0);
}

// tinygltf hands an embedded picture's buffer view to the picture loader before it checks the
// view's range, so those ranges are checked here, from the file's own JSON, before it parses.
void CheckPictureViews(std::span<const std::uint8_t> bytes) {
    // Twenty bytes are the 12-byte file header plus the length and type of the first chunk.
    // Testing this first keeps the read at 12 and the subtraction of 20 below within range.
    if (bytes.size() < 20 || std::memcmp(bytes.data(), "glTF", 4) != 0)
        throw std::runtime_error("not a glTF binary file");
    const std::size_t jsonLength = Word(bytes, 12);
    if (jsonLength > bytes.size() - 20) throw std::runtime_error("truncated: the JSON chunk is cut short");
    // With exceptions turned off, malformed JSON yields a discarded value, which is not an object
    // and so leaves at the next line.
    const auto json = nlohmann::json::parse(
        bytes.begin() + 20, bytes.begin() + 20 + static_cast<std::ptrdiff_t>(jsonLength), nullptr, false);
    if (!json.is_object() || !json.contains("images")) return; // tinygltf reports the rest
    const auto& images = json["images"];
    if (!images.is_array()) return;
    const auto viewsAt = json.find("bufferViews");
    const auto buffersAt = json.find("buffers");
    for (std::size_t i = 0; i < images.size(); ++i) {
        const auto& image = images[i];
        if (!image.is_object() || !image.contains("bufferView")) continue;
        const std::string what = "image " + std::to_string(i);
        const auto& index = image["bufferView"];
        // The order matters: the index must be a whole number before it is read, and the view list
        // must exist and be an array before its size means anything.
        if (!WholeNumber(index) || viewsAt == json.end() || !viewsAt->is_array() ||
            index.get<std::uint64_t>() >= viewsAt->size())
            throw std::runtime_error(what + ": no such buffer view");
        const auto& view = (*viewsAt)[index.get<std::size_t>()];
        // A missing member becomes null and fails the test, except byteOffset, which glTF lets a
        // file leave out and which then counts as 0. Passing also proves that "buffer" and
        // "byteLength" exist, which the const lookups below need.
        if (!view.is_object() || !WholeNumber(view.value("buffer", nlohmann::json())) ||
            !WholeNumber(view.value("byteLength", nlohmann::json())) ||
            !WholeNumber(view.value("byteOffset", nlohmann::json(0))) || buffersAt == json.end() ||
            !buffersAt->is_array() || view["buffer"].get<std::uint64_t>() >= buffersAt->size())
            throw std::runtime_error(what + ": its buffer view is damaged");
        const auto& buffer = (*buffersAt)[view["buffer"].get<std::size_t>()];
        if (!buffer.is_object() || !WholeNumber(buffer.value("byteLength", nlohmann::json())))
            throw std::runtime_error(what + ": its buffer is damaged");
        const std::uint64_t length = buffer["byteLength"].get<std::uint64_t>();
        const std::uint64_t offset = view.value("byteOffset", std::uint64_t{0});
        const std::uint64_t size = view["byteLength"].get<std::uint64_t>();
        // Compared by subtraction because offset + size could wrap around. With length 100, offset
        // 90 and size 20, the first test passes over and the second finds 20 > 10 and throws.
        if (offset > length || size > length - offset)
            throw std::runtime_error(what + ": its buffer view reaches past its buffer");
    }
}

// Keeps a picture's encoded bytes; the material import decodes the ones it uses.
bool KeepPictureBytes(tinygltf::Image* image, const int, std::string*, std::string*, int, int,
                      const unsigned char* bytes, int size, void*) {
    // A negative size counts as zero, giving an empty picture rather than a reversed range.
    image->image.assign(bytes, bytes + (size > 0 ? size : 0));
    image->as_is = true;
    return true;
}

// A model is one self-contained file: nothing is read from beside it.
tinygltf::FsCallbacks NoFiles() {
    tinygltf::FsCallbacks callbacks{};
    // Said to exist, so that the read below gives our reason instead of "not found".
    callbacks.FileExists = [](const std::string&, void*) { return true; };
    callbacks.ExpandFilePath = [](const std::string& path, void*) { return path; };
    callbacks.ReadWholeFile = [](std::vector<unsigned char>*, std::string* err, const std::string& path,
                                 void*) {
        if (err) *err += "refers to the outside file '" + path + "'; models keep everything in one .glb";
        return false;
    };
    callbacks.WriteWholeFile = [](std::string*, const std::string&, const std::vector<unsigned char>&,
                                  void*) { return false; };
    return callbacks;
}

// tinygltf ends its messages with line breaks; the log wants one line.
std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

// Names go into a set, so a feature noted several times is listed once, in sorted order. The unlit
// extension is left out because the material import acts on it.
void NoteIgnored(const tinygltf::Model& file, std::set<std::string>& ignored) {
    if (!file.skins.empty()) ignored.insert("skins");
    if (!file.cameras.empty()) ignored.insert("cameras");
    if (!file.lights.empty()) ignored.insert("lights");
    for (const std::string& extension : file.extensionsUsed)
        if (extension != "KHR_materials_unlit") ignored.insert("extension " + extension);
    if (file.scenes.size() > 1) ignored.insert("scenes but the first");
}

} // namespace

ModelData ImportModel(std::span<const std::uint8_t> bytes, const std::string& label) {
    try {
        // tinygltf takes the length as an unsigned int, so a larger size would be cut down
        // silently by the cast below.
        if (bytes.size() > std::numeric_limits<unsigned int>::max())
            throw std::runtime_error("the file is too large");
        CheckPictureViews(bytes);
        tinygltf::TinyGLTF parser;
        parser.SetImageLoader(&KeepPictureBytes, nullptr);
        parser.SetFsCallbacks(NoFiles());
        tinygltf::Model file;
        std::string error, warning;
        if (!parser.LoadBinaryFromMemory(&file, &error, &warning, bytes.data(),
                                         static_cast<unsigned int>(bytes.size())))
            throw std::runtime_error(OneLine(error.empty() ? "unreadable" : error));

        std::set<std::string> ignored;
        NoteIgnored(file, ignored);
        // The reader keeps references to both file and ignored, so they are declared before it and
        // outlive it.
        const gltf::AccessorReader reader(file, ignored);
        ModelData data;
        gltf::ImportNodes(file, data);
        gltf::ImportMaterials(file, reader, ignored, data);
        gltf::ImportMeshes(file, reader, ignored, data);
        // Nodes are imported before the meshes they name, so their mesh indices can only be
        // checked here. ImportAnimations then indexes the meshes by node.mesh with no upper check
        // of its own.
        for (const ModelNode& node : data.nodes)
            if (node.mesh >= static_cast<int>(data.meshes.size()))
                throw std::runtime_error("node '" + node.name + "' names mesh " + std::to_string(node.mesh) +
                                         " of " + std::to_string(data.meshes.size()));
        gltf::ImportAnimations(file, reader, ignored, data);

        if (!ignored.empty()) {
            std::string list;
            for (const std::string& what : ignored)
                list += (list.empty() ? "" : ", ") + what;
            Log::Warning(label + ": ignored " + list);
        }
        return data;
    } catch (const std::exception& e) {
        // Failures from every step above, the library's exceptions included, leave with the file's
        // label in front.
        throw std::runtime_error(label + ": " + e.what());
    }
}

} // namespace engine::render
