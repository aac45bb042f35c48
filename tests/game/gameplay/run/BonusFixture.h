#pragma once
// Bonuses without files: one data asset per kind held in memory (served to the templates through
// the asset field hook), one template per kind as text (a trigger collider and a BonusObject on
// the root, the model below it), and a manager registry whose "BonusManager" is built here with
// the fields a test chooses. A scripted generator can replace the manager's pick.

#include "engine/assets/ContentAssets.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/AssetRef.h"
#include "engine/reflect/Reflect.h"
#include "engine/serialize/SceneLoader.h"
#include "engine/testing/TestWorld.h"
#include "engine/toolkit/ManagerRegistry.h"
#include "game/gameplay/run/BonusManager.h"
#include "game/gameplay/run/bonuses/BonusObject.h"
#include "game/gameplay/run/bonuses/Bonuses.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace BonusTests {

using Managers::BonusManager;
using Managers::Bonuses::BaseBonus;
using Managers::Bonuses::BonusObject;
using Managers::Bonuses::BonusType;

// The data asset type and the template name of each kind.
struct KindInfo {
    BonusType type;
    const char* record;
    const char* name;
};
inline const KindInfo Kinds[] = {
    {BonusType::Stamina, "Managers.Bonuses.StaminaBonus", "Stamina"},
    {BonusType::StaminaStop, "Managers.Bonuses.StaminaStopBonus", "StaminaStop"},
    {BonusType::JumpOnWrongBlock, "Managers.Bonuses.JumpOnWrongBlockBonus", "JumpOnWrongBlock"},
    {BonusType::ExtraLife, "Managers.Bonuses.ExtraLifeBonus", "ExtraLife"},
    {BonusType::Coins, "Managers.Bonuses.CoinBonus", "Coin"},
    {BonusType::DoubleCoin, "Managers.Bonuses.DoubleCoinBonus", "DoubleCoin"},
};

// Draws what the test lists, in order (then 0).
class ScriptedRandom : public engine::RandomSource {
public:
    explicit ScriptedRandom(std::vector<int> draws) : _draws(std::move(draws)) {}
    double NextDouble() override { return 0.0; }
    std::vector<std::pair<int, int>> ranges; // every range asked for

protected:
    int Draw(int min, int maxExclusive) override {
        ranges.emplace_back(min, maxExclusive);
        const int value = _next < _draws.size() ? _draws[_next++] : 0;
        return std::clamp(value, min, maxExclusive - 1);
    }

private:
    std::vector<int> _draws;
    std::size_t _next = 0;
};

class BonusFixture : public ::testing::Test {
protected:
    BonusFixture() {
        engine::SetAssetResolveHook([this](std::type_index, engine::AssetRefBase& ref, std::string& error) {
            auto data = _data.find(ref.Address());
            if (data == _data.end()) {
                error = "no such test asset";
                return false;
            }
            ref.SetResolved(data->second);
            return true;
        });
        for (const KindInfo& kind : Kinds) {
            auto asset =
                std::make_shared<engine::DataAsset>(*engine::reflect::TypeRegistry::Find(kind.record));
            _data["Bonuses/" + std::string(kind.name)] = asset;
        }
    }
    ~BonusFixture() override { engine::SetAssetResolveHook({}); }

    // The record every copy of a kind shares.
    template <class T = BaseBonus> T& Data(BonusType type) {
        return *_data.at("Bonuses/" + std::string(Info(type).name))->As<T>();
    }
    static const KindInfo& Info(BonusType type) {
        for (const KindInfo& kind : Kinds)
            if (kind.type == type) return kind;
        throw std::out_of_range("kind");
    }

    // A template of the kind, resolved in memory.
    engine::AssetRef<engine::TemplateAsset> Template(BonusType type, bool withModel = true) {
        const std::string name = Info(type).name;
        const std::string model = withModel ? R"(, "modelTransform": {"$ref": "model"})" : "";
        const std::string text = R"({"name": ")" + name + R"(", "components": [
              {"$type": "Engine.Physics.SphereCollider", "trigger": true},
              {"$type": "Managers.Bonuses.BonusObject", "bonusData": {"$asset": "Bonuses/)" +
                                 name + R"("})" + model + R"(}],
            "children": [{"id": "model", "name": "Model"}]})";
        engine::AssetRef<engine::TemplateAsset> ref;
        ref.SetAddress("Templates/Bonuses/" + name + ".json");
        ref.SetResolved(std::make_shared<engine::TemplateAsset>(nlohmann::ordered_json::parse(text)));
        return ref;
    }

    // Creates the registry's BonusManager from these kinds' templates; configure runs before its
    // creation step.
    BonusManager& MakeManager(const std::vector<BonusType>& kinds, int poolSize = 4,
                              std::function<void(BonusManager&)> configure = {}) {
        _configure = [=, this](BonusManager& manager) {
            for (BonusType type : kinds)
                manager.bonusTemplates.push_back(Template(type));
            manager.initialPoolSize = poolSize;
            if (configure) configure(manager);
        };
        registry.CreateManagers({{"Managers.BonusManager"}});
        // Past the first two seconds, so the spacing's time rule lets the first bonus come.
        world.StepSeconds(2.5);
        return *engine::toolkit::Managers::Find<BonusManager>();
    }

    // Scripts the manager's weighted pick; returns the script to read the asked ranges.
    ScriptedRandom& ScriptPicks(BonusManager& manager, std::vector<int> draws) {
        auto random = std::make_unique<ScriptedRandom>(std::move(draws));
        ScriptedRandom& ref = *random;
        manager.SetRandomSource(std::move(random));
        return ref;
    }

    // Every pooled copy of a kind, shown or not.
    std::vector<BonusObject*> CopiesOf(BonusManager& manager, BonusType type) {
        std::vector<BonusObject*> copies;
        for (BonusObject* bonus : manager.Owner().FindAllInChildren<BonusObject>(true))
            if (bonus->Type() == type) copies.push_back(bonus);
        return copies;
    }

    engine::testing::TestWorld world;
    engine::serialize::SceneLoader loader{world.GetWorld(),
                                          engine::serialize::ContentFiles(world.DataFolder())};
    engine::toolkit::ManagerRegistry registry{
        world.GetWorld(), [this](const std::string& name, engine::SceneObject*) -> engine::SceneObject* {
            engine::SceneObject& object = world.GetWorld().CreateInactiveObject(name);
            if (name == "Managers/BonusManager") {
                auto& manager = object.Attach<BonusManager>();
                if (_configure) _configure(manager);
            }
            object.SetActive(true);
            return &object;
        }};

private:
    std::map<std::string, std::shared_ptr<engine::DataAsset>> _data;
    std::function<void(BonusManager&)> _configure;
};

} // namespace BonusTests
