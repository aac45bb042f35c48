// Fuzzes the scene loader with arbitrary bytes as a scene file, against a few registered
// component types that cover every kind of field, and templates that nest and recurse.

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/World.h"
#include "engine/reflect/Reflect.h"
#include "engine/serialize/SceneLoader.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

enum class Lane : std::int8_t { Left = -1, Middle = 0, Right = 1 };

struct Effect {
    virtual ~Effect() = default;
    float strength = 0.0f;
};

struct Flash : Effect {
    engine::Color color;
    std::vector<std::unique_ptr<Effect>> followUps;
};

struct Step {
    engine::Vector3 at;
    engine::Ref<engine::SceneObject> look;
    std::vector<Step> branches;
};

class Probe : public engine::Component {
    ENGINE_TYPE_NAME("Fuzz.Probe")
public:
    int count = 0;
    std::uint32_t mask = 0;
    std::int64_t big = 0;
    double precise = 0.0;
    std::string label;
    Lane lane = Lane::Middle;
    engine::Vector2 size;
    engine::Vector4 box;
    engine::Quaternion turn;
    engine::Curve curve;
    std::vector<std::string> words;
    std::vector<bool> bits;
    std::vector<Step> path;
    std::unique_ptr<Effect> effect;
    std::vector<std::unique_ptr<Effect>> effects;
    engine::Ref<engine::SceneObject> target;
    engine::Ref<Probe> peer;
    engine::Ref<engine::Component> any;
    engine::AssetRef<std::string> icon;
    void CreationStep() override {
        if (peer) peer->count++;
    }
};

class Spinner : public Probe {
    ENGINE_TYPE_NAME("Fuzz.Spinner")
public:
    float speed = 0.0f;
};

ENGINE_REFLECT(Effect, "Fuzz.Effect") {
    type.Field("strength", &Effect::strength);
}
ENGINE_REFLECT(Flash, "Fuzz.Flash", Effect) {
    type.Field("color", &Flash::color);
    type.Field("followUps", &Flash::followUps);
}
ENGINE_REFLECT(Step, "Fuzz.Step") {
    type.Field("at", &Step::at);
    type.Field("look", &Step::look);
    type.Field("branches", &Step::branches);
}
ENGINE_REFLECT(Probe, "Fuzz.Probe", engine::Component) {
    type.Field("count", &Probe::count);
    type.Field("mask", &Probe::mask);
    type.Field("big", &Probe::big);
    type.Field("precise", &Probe::precise);
    type.Field("label", &Probe::label);
    type.Field("lane", &Probe::lane);
    type.Field("size", &Probe::size);
    type.Field("box", &Probe::box);
    type.Field("turn", &Probe::turn);
    type.Field("curve", &Probe::curve);
    type.Field("words", &Probe::words);
    type.Field("bits", &Probe::bits);
    type.Field("path", &Probe::path);
    type.Field("effect", &Probe::effect);
    type.Field("effects", &Probe::effects);
    type.Field("target", &Probe::target);
    type.Field("peer", &Probe::peer);
    type.Field("any", &Probe::any);
    type.Field("icon", &Probe::icon);
}
ENGINE_REFLECT(Spinner, "Fuzz.Spinner", Probe) {
    type.Field("speed", &Spinner::speed);
}

struct Fixture {
    engine::World world{std::make_unique<engine::HeadlessBackend>()};
    engine::serialize::SceneLoader loader{world, engine::serialize::ContentFiles("/nonexistent")};

    Fixture() {
        loader.SetTemplateReader([](std::string_view address, std::string& text, std::string& label,
                                    std::string& error) {
            label = std::string(address);
            if (address == "a")
                text = R"({"id": "r", "components": [{"$type": "Fuzz.Probe", "target": {"$ref": "r"}}]})";
            else if (address == "b")
                text =
                    R"({"children": [{"template": "a", "id": "x"}], "components": [{"$type": "Fuzz.Spinner"}]})";
            else if (address == "self")
                text = R"({"children": [{"template": "self"}]})";
            else if (address == "bad")
                text = R"({"components": [{"$type": "Nope"}]})";
            else
                return error = "no template", false;
            return true;
        });
        engine::SetAssetResolveHook([](std::type_index, engine::AssetRefBase& ref, std::string& error) {
            if (ref.Address().size() % 2) return error = "odd address", false;
            return true;
        });
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fixture* fixture = new Fixture();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The first byte picks single or additive loads, so scenes also pile up and get replaced.
    const bool additive = size > 0 && (data[0] & 1);
    fixture->loader.LoadSceneText(text, "fuzz.json", "Fuzz", 1, additive);
    fixture->world.Step();
    // Every few inputs the world is emptied again, so additive loads pile up only so far.
    if (fixture->world.Scenes().size() > 4)
        fixture->loader.LoadSceneText("{}", "empty.json", "Empty", 0, false);
    return 0;
}
