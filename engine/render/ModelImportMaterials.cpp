// The materials of a glTF file: base colour factor and picture, and our own extras
// ("shader": lit | unlit | transparent | additive, "outlineColor": [r, g, b, a], "outlineWidth").

#include "engine/render/ModelImportParts.h"

#include "engine/assets/AssetKinds.h"

#include <map>
#include <stdexcept>

namespace engine::render::gltf {

namespace {

// Picks the engine shader by falling priority: our own extra, then the unlit extension, then the
// alpha mode. The extra is matched exactly, in lower case.
std::string ShaderOf(const tinygltf::Material& material, std::set<std::string>& ignored) {
    if (material.extras.IsObject() && material.extras.Has("shader")) {
        const tinygltf::Value& named = material.extras.Get("shader");
        const std::string kind = named.IsString() ? named.Get<std::string>() : std::string();
        if (kind == "lit") return "Lit";
        if (kind == "unlit") return "Unlit";
        if (kind == "transparent") return "Transparent";
        if (kind == "additive") return "Additive";
        // An unknown name, or a value that is not a string, is noted and then treated as if the
        // extra were absent, so the material still gets a shader from the rules below.
        ignored.insert("shader '" + kind + "' of material '" + material.name + "'");
    }
    if (material.extensions.count("KHR_materials_unlit")) return "Unlit";
    if (material.alphaMode == "BLEND") return "Transparent";
    return "Lit";
}

// A colour from three or four numbers (alpha 1 when left out); false for anything else.
bool ReadColor(const tinygltf::Value& value, Color& out) {
    // The length is limited to 3 or 4 first, which keeps the writes into c within its four places.
    if (!value.IsArray() || (value.ArrayLen() != 3 && value.ArrayLen() != 4)) return false;
    float c[4] = {0, 0, 0, 1};
    for (std::size_t i = 0; i < value.ArrayLen(); ++i) {
        const tinygltf::Value& number = value.Get(static_cast<int>(i));
        if (!number.IsNumber()) return false;
        c[i] = static_cast<float>(number.GetNumberAsDouble());
    }
    // Written only once every number has been read, so a refused value leaves the caller's colour
    // alone. The list [1, 0.5, 0] gives (1, 0.5, 0, 1).
    out = Color(c[0], c[1], c[2], c[3]);
    return true;
}

// Decodes the file's pictures once each, through the same loader as picture files.
class Pictures {
public:
    // Keeps references only, so the file and the reader must outlive this object.
    Pictures(const tinygltf::Model& file, const AccessorReader& reader) : _file(file), _reader(reader) {}

    // Follows texture to picture to decoded Texture, checking both indices on the way. A bad index
    // or an undecodable picture throws, which fails the whole model instead of leaving a material
    // without its texture.
    std::shared_ptr<const Texture> OfTexture(int index) {
        const std::string what = "texture " + std::to_string(index);
        if (index < 0 || static_cast<std::size_t>(index) >= _file.textures.size())
            throw std::runtime_error(what + ": no such texture");
        const int source = _file.textures[static_cast<std::size_t>(index)].source;
        if (source < 0 || static_cast<std::size_t>(source) >= _file.images.size())
            throw std::runtime_error(what + ": no picture " + std::to_string(source));
        // The cache goes by picture, not by texture, so two textures with the same source share
        // one Texture.
        if (auto found = _decoded.find(source); found != _decoded.end()) return found->second;
        const tinygltf::Image& image = _file.images[static_cast<std::size_t>(source)];
        AssetSource picture;
        picture.address = picture.name =
            image.name.empty() ? "picture " + std::to_string(source) : image.name;
        picture.kind = TextureAsset::KindName;
        picture.bytes.assign(image.image.begin(), image.image.end());
        // The parser's image callback normally leaves the encoded bytes in image.image; when that
        // is empty, they are read from the picture's buffer view.
        if (picture.bytes.empty() && image.bufferView >= 0) {
            const auto bytes = _reader.ViewBytes(image.bufferView, "picture " + std::to_string(source));
            picture.bytes.assign(bytes.begin(), bytes.end());
        }
        const AssetKindLoader decode = AssetKinds::Find(TextureAsset::KindName);
        std::shared_ptr<Asset> decoded;
        // Caught only to put the picture's number in front of the reason; ImportModel adds the
        // file's label later.
        try {
            decoded = decode(picture);
        } catch (const std::exception& e) {
            throw std::runtime_error("picture " + std::to_string(source) + ": " + e.what());
        }
        // The loader was looked up by the texture kind, which is what the cast to TextureAsset
        // relies on.
        const auto& pixels = static_cast<const TextureAsset&>(*decoded);
        // The decoded rows run from the top down, while the engine counts texture rows from the
        // bottom.
        auto texture = Texture::FromTopDown(pixels.Width(), pixels.Height(), pixels.Pixels(), picture.name);
        _decoded[source] = texture;
        return texture;
    }

private:
    const tinygltf::Model& _file;
    const AccessorReader& _reader;
    std::map<int, std::shared_ptr<const Texture>> _decoded;
};

} // namespace

// Adds exactly one material per file material, in file order, so a material index from the file
// can be used directly on out.materials. The ignored set collects what has no counterpart here.
void ImportMaterials(const tinygltf::Model& file, const AccessorReader& reader,
                     std::set<std::string>& ignored, ModelData& out) {
    // The property ids are looked up once, on the first call, and reused for later models.
    static const int OutlineColor = Material::PropertyId("_OutlineColor");
    static const int OutlineWidth = Material::PropertyId("_OutlineWidth");
    Pictures pictures(file, reader);
    for (std::size_t i = 0; i < file.materials.size(); ++i) {
        const tinygltf::Material& source = file.materials[i];
        const std::string name = source.name.empty() ? "Material " + std::to_string(i) : source.name;
        auto material = std::make_shared<Material>(ShaderOf(source, ignored), name);
        const std::vector<double>& factor = source.pbrMetallicRoughness.baseColorFactor;
        // Any other length leaves the main colour the new material started with.
        if (factor.size() == 4)
            material->SetMainColor(Color(static_cast<float>(factor[0]), static_cast<float>(factor[1]),
                                         static_cast<float>(factor[2]), static_cast<float>(factor[3])));
        const tinygltf::TextureInfo& base = source.pbrMetallicRoughness.baseColorTexture;
        // A negative index means that the material has no base picture. A texture that asks for
        // another coordinate set is still applied, and the difference is only noted for the
        // warning.
        if (base.index >= 0) {
            if (base.texCoord != 0) ignored.insert("texture coordinate sets but the first");
            material->SetMainTexture(pictures.OfTexture(base.index));
        }
        if (source.extras.IsObject()) {
            Color outline;
            // An outline value of the wrong type is passed over without a note, and the material
            // keeps its own default.
            if (source.extras.Has("outlineColor") && ReadColor(source.extras.Get("outlineColor"), outline))
                material->SetColor(OutlineColor, outline);
            if (source.extras.Has("outlineWidth") && source.extras.Get("outlineWidth").IsNumber())
                material->SetFloat(OutlineWidth,
                                   static_cast<float>(source.extras.Get("outlineWidth").GetNumberAsDouble()));
        }
        out.materials.push_back(std::move(material));
    }
}

} // namespace engine::render::gltf
