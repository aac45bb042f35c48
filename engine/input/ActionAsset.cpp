#include "engine/input/ActionAsset.h"

#include <algorithm>
#include <initializer_list>
#include <set>
#include <stdexcept>

namespace engine::input {

namespace {

using Json = nlohmann::ordered_json;

// Reads one asset document, naming the JSON path of the first fault it meets.
class AssetReader {
public:
    explicit AssetReader(std::string_view source) : _source(source) {}

    std::unique_ptr<ActionAsset> Read(const Json& json) {
        ExpectObject(json, "");
        OnlyMembers(json, "", {"name", "controlSchemes", "maps"});
        auto asset = std::make_unique<ActionAsset>(Text(json, "name", "", false));
        const Json& schemes = Array(json, "controlSchemes", "");
        for (std::size_t i = 0; i < schemes.size(); ++i)
            asset->AddControlScheme(ReadScheme(schemes[i], "/controlSchemes/" + std::to_string(i), *asset));
        const Json& maps = Array(json, "maps", "");
        for (std::size_t i = 0; i < maps.size(); ++i)
            ReadMap(maps[i], "/maps/" + std::to_string(i), *asset);
        return asset;
    }

private:
    [[noreturn]] void Fail(const std::string& where, const std::string& what) const {
        throw std::runtime_error(std::string(_source) + ": " + (where.empty() ? "/" : where) + ": " + what);
    }

    void ExpectObject(const Json& json, const std::string& where) const {
        if (!json.is_object()) Fail(where, "expected an object");
    }

    void OnlyMembers(const Json& json, const std::string& where,
                     std::initializer_list<std::string_view> known) const {
        for (const auto& [key, value] : json.items())
            if (std::find(known.begin(), known.end(), key) == known.end())
                Fail(where, "unknown member '" + key + "'");
    }

    std::string Text(const Json& json, const char* member, const std::string& where, bool required) const {
        const auto found = json.find(member);
        if (found == json.end()) {
            if (required) Fail(where, std::string("missing member '") + member + "'");
            return {};
        }
        if (!found->is_string()) Fail(where + "/" + member, "expected a text");
        return found->get<std::string>();
    }

    // An array member; a missing one reads as empty.
    const Json& Array(const Json& json, const char* member, const std::string& where) const {
        static const Json empty = Json::array();
        const auto found = json.find(member);
        if (found == json.end()) return empty;
        if (!found->is_array()) Fail(where + "/" + member, "expected an array");
        return *found;
    }

    std::vector<std::string> Texts(const Json& json, const char* member, const std::string& where) const {
        const Json& array = Array(json, member, where);
        std::vector<std::string> texts;
        for (std::size_t i = 0; i < array.size(); ++i) {
            if (!array[i].is_string())
                Fail(where + "/" + member + "/" + std::to_string(i), "expected a text");
            texts.push_back(array[i].get<std::string>());
        }
        return texts;
    }

    ControlScheme ReadScheme(const Json& json, const std::string& where, const ActionAsset& asset) const {
        ExpectObject(json, where);
        OnlyMembers(json, where, {"name", "devices"});
        ControlScheme scheme;
        scheme.name = Text(json, "name", where, true);
        if (asset.FindScheme(scheme.name))
            Fail(where + "/name", "control scheme '" + scheme.name + "' twice");
        const std::vector<std::string> devices = Texts(json, "devices", where);
        for (std::size_t i = 0; i < devices.size(); ++i) {
            const auto device = DeviceFromName(devices[i]);
            if (!device) Fail(where + "/devices/" + std::to_string(i), "unknown device '" + devices[i] + "'");
            scheme.devices.push_back(*device);
        }
        return scheme;
    }

    void ReadMap(const Json& json, const std::string& where, ActionAsset& asset) {
        ExpectObject(json, where);
        OnlyMembers(json, where, {"name", "actions"});
        const std::string name = Text(json, "name", where, true);
        if (asset.FindMap(name)) Fail(where + "/name", "map '" + name + "' twice");
        ActionMap& map = asset.AddMap(name);
        const Json& actions = Array(json, "actions", where);
        for (std::size_t i = 0; i < actions.size(); ++i)
            ReadAction(actions[i], where + "/actions/" + std::to_string(i), asset, map);
    }

    void ReadAction(const Json& json, const std::string& where, const ActionAsset& asset, ActionMap& map) {
        ExpectObject(json, where);
        OnlyMembers(json, where, {"name", "kind", "valueType", "bindings"});
        const std::string name = Text(json, "name", where, true);
        if (map.FindAction(name)) Fail(where + "/name", "action '" + name + "' twice in its map");

        const std::string kindText = Text(json, "kind", where, true);
        ActionKind kind;
        if (kindText == "button")
            kind = ActionKind::Button;
        else if (kindText == "value")
            kind = ActionKind::Value;
        else
            Fail(where + "/kind", "expected \"button\" or \"value\", got '" + kindText + "'");

        const std::string typeText = Text(json, "valueType", where, kind == ActionKind::Value);
        ActionValueType valueType = ActionValueType::Bool;
        if (typeText == "float")
            valueType = ActionValueType::Float;
        else if (typeText == "vector2")
            valueType = ActionValueType::Vector2;
        else if (!typeText.empty() && typeText != "bool")
            Fail(where + "/valueType", "expected \"bool\", \"float\" or \"vector2\", got '" + typeText + "'");

        std::vector<Binding> bindings;
        const Json& array = Array(json, "bindings", where);
        for (std::size_t i = 0; i < array.size(); ++i)
            bindings.push_back(ReadBinding(array[i], where + "/bindings/" + std::to_string(i), asset));
        map.AddAction(name, kind, valueType, std::move(bindings));
    }

    Binding ReadBinding(const Json& json, const std::string& where, const ActionAsset& asset) {
        ExpectObject(json, where);
        OnlyMembers(json, where, {"id", "path", "groups", "interactions"});
        Binding binding;
        const std::string idText = Text(json, "id", where, true);
        const auto id = platform::Guid::Parse(idText);
        if (!id || id->IsEmpty()) Fail(where + "/id", "'" + idText + "' is not a GUID");
        if (!_ids.insert(id->ToString()).second)
            Fail(where + "/id", "binding id " + id->ToString() + " twice");
        binding.id = *id;

        binding.path = Text(json, "path", where, true);
        if (!ControlOfPath(binding.path))
            Fail(where + "/path", "'" + binding.path + "' is not a known control");

        binding.groups = Texts(json, "groups", where);
        for (std::size_t i = 0; i < binding.groups.size(); ++i)
            if (!asset.FindScheme(binding.groups[i]))
                Fail(where + "/groups/" + std::to_string(i), "no control scheme '" + binding.groups[i] + "'");

        binding.interactions = Texts(json, "interactions", where);
        for (std::size_t i = 0; i < binding.interactions.size(); ++i)
            if (!IsKnownInteraction(binding.interactions[i]))
                Fail(where + "/interactions/" + std::to_string(i),
                     "unknown interaction '" + binding.interactions[i] + "'");
        return binding;
    }

    std::string_view _source;
    std::set<std::string> _ids;
};

} // namespace

bool ControlScheme::Uses(DeviceKind device) const {
    return std::find(devices.begin(), devices.end(), device) != devices.end();
}

ActionAsset::ActionAsset(std::string name) : _name(std::move(name)) {}

std::unique_ptr<ActionAsset> ActionAsset::Read(const nlohmann::ordered_json& json, std::string_view source) {
    return AssetReader(source).Read(json);
}

const ControlScheme* ActionAsset::FindScheme(std::string_view name) const {
    for (const ControlScheme& scheme : _schemes)
        if (scheme.name == name) return &scheme;
    return nullptr;
}

void ActionAsset::AddControlScheme(ControlScheme scheme) {
    _schemes.push_back(std::move(scheme));
}

ActionMap* ActionAsset::FindMap(std::string_view name) const {
    for (const auto& map : _maps)
        if (map->Name() == name) return map.get();
    return nullptr;
}

ActionMap& ActionAsset::AddMap(std::string name) {
    _maps.push_back(std::make_unique<ActionMap>(*this, std::move(name)));
    return *_maps.back();
}

} // namespace engine::input
