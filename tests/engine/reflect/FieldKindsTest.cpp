#include "engine/reflect/Reflect.h"
#include "engine/serialize/JsonRead.h"
#include "engine/serialize/JsonWrite.h"
#include "engine/serialize/ObjectCloner.h"
#include "engine/serialize/SceneLoader.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Vector3Int;
using engine::serialize::Json;

// A grid-placed piece: a byte and integer cells.
class Tile : public engine::Component {
    ENGINE_TYPE_NAME("Tests.Fields.Tile")
public:
    std::uint8_t height = 0;
    Vector3Int cell;
    std::vector<Vector3Int> neighbours;
};

struct TileSave {
    std::uint8_t height = 0;
    Vector3Int cell;
    bool operator==(const TileSave&) const = default;
};

ENGINE_REFLECT(Tile, "Tests.Fields.Tile", engine::Component) {
    type.Field("height", &Tile::height);
    type.Field("cell", &Tile::cell);
    type.Field("neighbours", &Tile::neighbours);
}
ENGINE_REFLECT(TileSave, "Tests.Fields.TileSave") {
    type.Field("height", &TileSave::height);
    type.Field("cell", &TileSave::cell);
}

// A record that code hands on with shared ownership, and the component that holds it.
struct Recipe {
    float strength = 1.0f;
    engine::Vector3 at;
};
ENGINE_REFLECT(Recipe, "Tests.Fields.Recipe") {
    type.Field("strength", &Recipe::strength);
    type.Field("at", &Recipe::at);
}
class RecipeHolder : public engine::Component {
    ENGINE_TYPE_NAME("Tests.Fields.RecipeHolder")
public:
    std::shared_ptr<Recipe> recipe;
};
ENGINE_REFLECT(RecipeHolder, "Tests.Fields.RecipeHolder", engine::Component) {
    type.Field("recipe", &RecipeHolder::recipe);
}

std::string TileScene(const std::string& members) {
    return R"({"objects": [{"name": "Tile", "components": [{"$type": "Tests.Fields.Tile", )" + members +
           "}]}]}";
}

TEST(FieldKindsTest, ContentSetsBytesAndIntegerCellsAndRefusesWhatDoesNotFit) {
    engine::testing::TestWorld world;
    engine::serialize::SceneLoader loader(world.GetWorld(),
                                          engine::serialize::ContentFiles(world.DataFolder()));
    ASSERT_TRUE(loader.LoadSceneText(
        TileScene(R"("height": 255, "cell": {"x": 1, "y": -2, "z": 3}, "neighbours": [{"x": 2}, {"z": -1}])"),
        "Tile.json", "Game", 1))
        << loader.LastError();
    const Tile& tile = *world->ActiveScene().FindRoot("Tile")->Get<Tile>();
    EXPECT_EQ(tile.height, 255);
    EXPECT_EQ(tile.cell, Vector3Int(1, -2, 3));
    EXPECT_EQ(tile.neighbours, (std::vector<Vector3Int>{{2, 0, 0}, {0, 0, -1}}));

    struct Case {
        const char* members;
        const char* error;
    };
    const Case cases[] = {
        {R"("height": 256)",
         "Tile.json: /objects/0/components/0/height: value 256 is out of range for an enumeration value"},
        {R"("height": -1)",
         "Tile.json: /objects/0/components/0/height: value -1 is out of range for an enumeration value"},
        {R"("cell": {"x": 1.5})",
         "Tile.json: /objects/0/components/0/cell/x: expected a 32-bit integer, got 1.5"},
        {R"("cell": {"w": 1})",
         "Tile.json: /objects/0/components/0/cell/w: unknown field 'w' of 'Engine.Vector3Int'"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(loader.LoadSceneText(TileScene(c.members), "Tile.json", "Game", 1));
        EXPECT_EQ(loader.LastError(), c.error);
    }
}

TEST(FieldKindsTest, ASharedRecordIsReadInPlaceCopiedPerCloneAndOutlivesItsHolder) {
    engine::testing::TestWorld world;
    engine::serialize::SceneLoader loader(world.GetWorld(),
                                          engine::serialize::ContentFiles(world.DataFolder()));
    ASSERT_TRUE(loader.LoadSceneText(
        R"({"objects": [{"name": "Holder", "components": [{"$type": "Tests.Fields.RecipeHolder",
            "recipe": {"strength": 0.25, "at": [1, 2, 3]}}]}]})",
        "Recipe.json", "Game", 1))
        << loader.LastError();
    engine::SceneObject& holderObject = *world->ActiveScene().FindRoot("Holder");
    const std::shared_ptr<Recipe> held = holderObject.Get<RecipeHolder>()->recipe;
    ASSERT_NE(held, nullptr) << "made on reading";
    EXPECT_FLOAT_EQ(held->strength, 0.25f);
    EXPECT_EQ(held->at, engine::Vector3(1.0f, 2.0f, 3.0f));

    engine::SceneObject& copy = engine::serialize::CloneObject(holderObject, engine::serialize::Placement());
    const std::shared_ptr<Recipe> copied = copy.Get<RecipeHolder>()->recipe;
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, held) << "each copy holds a record of its own";
    EXPECT_FLOAT_EQ(copied->strength, 0.25f);

    world->Destroy(holderObject);
    world.StepFrames(1);
    EXPECT_FLOAT_EQ(held->strength, 0.25f) << "whoever shares it keeps it";
    EXPECT_EQ(held.use_count(), 1);
}

TEST(FieldKindsTest, BytesAndCellsRoundTripPlainAndTyped) {
    const TileSave value{200, {4, 0, -7}};
    const Json plain = engine::serialize::ToPlainJson(value);
    EXPECT_EQ(plain.dump(), R"({"height":200,"cell":{"x":4,"y":0,"z":-7}})");
    const Json typed = engine::serialize::ToTypedJson(value);
    EXPECT_EQ(typed["cell"]["$type"], "Engine.Vector3Int, CavePaws");
    for (const Json& json : {plain, typed}) {
        TileSave read;
        std::string error;
        ASSERT_TRUE(engine::serialize::FromJson(json, read, error)) << error;
        EXPECT_EQ(read, value) << json.dump();
    }
    EXPECT_EQ(engine::reflect::ShapeOf<std::uint8_t>().TypeName(), "Engine.UInt8");
}

} // namespace
