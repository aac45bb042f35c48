/*
 * Turns the bytes of a material file into a MaterialAsset, and registers that loader for the asset
 * kind during static initialisation. The JSON is read through reflection into a
 * MaterialDescription, whose Build makes the material. The picture's address is taken out first
 * and the picture is loaded here, so a picture that cannot be held fails the whole load.
 */
#include "engine/render/MaterialAsset.h"

#include "engine/assets/AssetKinds.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ContentAssets.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/MaterialDescription.h"
#include "engine/render/PictureTexture.h"
#include "engine/serialize/ContentFiles.h"
#include "engine/serialize/JsonRead.h"

#include <stdexcept>

namespace engine::render {

namespace {

std::shared_ptr<Asset> LoadMaterial(const AssetSource& source) {
    const std::string label =
        serialize::ContentFiles(Assets::ContentRoot()).Label("assets/" + source.address);
    // With exceptions turned off, malformed text gives a discarded value, which the test below
    // reports under the file's label.
    const auto document = serialize::Json::parse(source.bytes.begin(), source.bytes.end(), nullptr, false);
    if (document.is_discarded() || !document.is_object())
        throw std::runtime_error(label + ": a material file is one JSON object");
    MaterialDescription description;
    serialize::ReadOptions options;
    options.strict = true;
    try {
        serialize::ReadFields(document, reflect::TypeOf<MaterialDescription>(), &description, options, "",
                              {"$type"});
    } catch (const std::exception& e) {
        throw std::runtime_error(label + ": " + e.what());
    }
    // Build would return that other file's shared material, and setting the texture below would
    // then change it for all its users.
    if (description.asset) throw std::runtime_error(label + ": /asset: a material file cannot name another");
    if (description.name.empty()) description.name = source.name;
    // Build starts a load of its own for a non-empty address and only logs a failure, so the
    // address is cleared before the call.
    const std::string texture = description.texture;
    description.texture.clear();
    std::shared_ptr<Material> material = description.Build();
    std::shared_ptr<void> held;
    if (!texture.empty()) {
        // Loaded now, so a material asset is whole once its load completes.
        std::string error;
        held = detail::HoldAsset<TextureAsset>(texture, error);
        if (!held) throw std::runtime_error(label + ": /texture: " + error);
        const auto* picture = static_cast<const TextureAsset*>(held.get());
        // The aliasing constructor makes a typed pointer that shares ownership with held, so both
        // stand for the same use of the picture.
        material->SetMainTexture(TextureOfPicture(std::shared_ptr<const TextureAsset>(held, picture)));
    }
    return std::make_shared<MaterialAsset>(std::move(material), std::move(held));
}

[[maybe_unused]] const bool registered = [] {
    AssetKinds::Register(std::string(MaterialAsset::KindName), LoadMaterial);
    RegisterAssetClass<MaterialAsset>();
    return true;
}();

} // namespace

} // namespace engine::render
