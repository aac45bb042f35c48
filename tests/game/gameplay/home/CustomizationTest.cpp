#include "game/gameplay/home/customization/CustomizationComponent.h"
#include "game/gameplay/home/customization/CustomizationController.h"
#include "game/gameplay/run/PlayerCoinComponent.h"

#include "engine/render/MeshHolder.h"
#include "game/foundation/persistence/UniqueID.h"
#include "game/foundation/services/PlayerEvents.h"
#include "game/gameplay/player/PlayerController.h"
#include "tests/game/gameplay/home/HomeFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using engine::Color;
using engine::LogLevel;
using engine::render::ModelRenderer;
using Entities::Player::Components::CustomizationComponent;
using home_test::DataOf;
using home_test::Holding;
using Managers::SaveFileType;
using Managers::Events::PlayerEvents;
using Objects::Customizations::CustomizationCatalog;
using Objects::Customizations::CustomizationController;
using Objects::Customizations::CustomizationData;
using Objects::Customizations::CustomizationPart;
using Objects::Customizations::PartType;
using ::testing::ElementsAre;

const Color Gold{1.0f, 0.8f, 0.1f, 1.0f};
const Color Ginger{0.9f, 0.5f, 0.2f, 1.0f};
const Color Bare{0.5f, 0.5f, 0.5f, 1.0f};

// A model of two renderers, the first red and the second blue, so that index and colour
// overrides show which renderer got what.
const char* const TwoPieceModel = R"({"name": "Model", "children": [
    {"name": "Base", "components": [{"$type": "Engine.Render.MeshHolder", "primitive": "Box"},
        {"$type": "Engine.Render.ModelRenderer", "materials": [{"shader": "Lit", "color": [1, 0, 0]}]}]},
    {"name": "Trim", "components": [{"$type": "Engine.Render.MeshHolder", "primitive": "Sphere"},
        {"$type": "Engine.Render.ModelRenderer", "materials": [{"shader": "Lit", "color": [0, 0, 1]}]}]}]})";

std::shared_ptr<engine::TextureAsset> Picture(std::uint8_t shade) {
    return std::make_shared<engine::TextureAsset>(1, 1, std::vector<std::uint8_t>{shade, shade, shade, 255});
}

// The catalogue's part of a kind and name, with a model unless it is a fur.
engine::AssetRef<engine::DataAsset>
Part(PartType type, const std::string& name, Color color = Color::White,
     std::vector<engine::AssetRef<engine::render::MaterialAsset>> materials = {},
     std::shared_ptr<engine::TextureAsset> texture = nullptr) {
    CustomizationPart part;
    part.data.partType = type;
    part.data.objectName = name;
    part.data.price = 10;
    part.colorOverride = color;
    part.materials = std::move(materials);
    part.preview = Holding(Picture(7), "Textures/Previews/" + name + ".png");
    if (type != PartType::Fur)
        part.partTemplate = Holding(home_test::TemplateOf(TwoPieceModel), "Templates/" + name);
    if (texture) part.textureOverride = Holding(texture, "Textures/Fur/" + name + ".png");
    part.SetAssetName(name + "Asset");
    return Holding(DataOf(part), "Data/" + name + ".json");
}

// One run of the game with a catalogue, the controller and a cat wearing what is stored.
class Home {
public:
    explicit Home(const std::filesystem::path& data, bool withController = true, bool catFromModel = false)
        : session(data) {
        if (withController) StartController();
        if (catFromModel)
            StartModelCat();
        else
            StartCat();
    }

    void StartController() {
        engine::SceneObject& object = session.Prepared("Customization");
        controller = &object.Attach<CustomizationController>();
        controller->catalog = Holding(DataOf(Catalog()), "Data/Catalog.json");
        controller->defaultColor = Bare;
        controller->defaultTexture = Holding(bareFur, "Textures/Fur/Bare.png");
        object.SetActive(true);
    }

    void StartCat() {
        engine::SceneObject& root = session.Prepared("Cat");
        root.Attach<Shared::Components::UniqueID>().id = "cat";
        cat = &root.Attach<Entities::Player::PlayerController>();
        wear = &root.Attach<CustomizationComponent>();
        wear->headAttachmentPoint = Child(root, "Head");
        wear->tailAttachmentPoint = Child(root, "Tail");
        wear->beltAttachmentPoint = Child(root, "Belt");
        wear->faceAttachmentPoint = Child(root, "Face");
        engine::SceneObject& fur = Child(root, "Fur");
        fur.Attach<engine::render::MeshHolder>().primitive = "Capsule";
        furRenderer = &fur.Attach<ModelRenderer>();
        furRenderer->materialDescriptions.resize(1);
        wear->furSkinnedMeshRenderer = furRenderer;
        root.SetActive(true);
    }

    // A cat as its model builds it, with nothing referenced: the points are nodes named as the
    // model names them, the head draws with the body's fur material and the eye with its own.
    void StartModelCat() {
        engine::SceneObject& root = session.Prepared("Cat");
        root.Attach<Shared::Components::UniqueID>().id = "cat";
        cat = &root.Attach<Entities::Player::PlayerController>();
        wear = &root.Attach<CustomizationComponent>();
        auto drawn = [&](engine::SceneObject& parent, const char* name) -> ModelRenderer& {
            engine::SceneObject& piece = Child(parent, name);
            piece.Attach<engine::render::MeshHolder>().primitive = "Sphere";
            auto& renderer = piece.Attach<ModelRenderer>();
            renderer.materialDescriptions.resize(1);
            return renderer;
        };
        engine::SceneObject& model = Child(root, "Model");
        furRenderer = &drawn(model, "Body");
        headRenderer = &drawn(furRenderer->Owner(), "Head");
        headRenderer->SetSharedMaterials(furRenderer->SharedMaterials());
        eyeRenderer = &drawn(headRenderer->Owner(), "Eye");
        Child(headRenderer->Owner(), "HeadAttach");
        Child(headRenderer->Owner(), "FaceAttach");
        Child(furRenderer->Owner(), "BeltAttach");
        Child(furRenderer->Owner(), "TailAttach");
        root.SetActive(true);
    }

    engine::SceneObject& Child(engine::SceneObject& parent, const char* name) {
        engine::SceneObject& child = session.world->CreateObject(name);
        child.SetParent(&parent, false);
        return child;
    }
    // Where the models of a kind go.
    engine::SceneObject* Point(PartType type) {
        const engine::Ref<engine::SceneObject>* points[] = {
            &wear->headAttachmentPoint, &wear->tailAttachmentPoint, &wear->beltAttachmentPoint,
            &wear->faceAttachmentPoint};
        return points[static_cast<int>(type)]->Get();
    }

    CustomizationCatalog Catalog() {
        CustomizationCatalog catalog;
        catalog.headParts = {Part(PartType::Head, "TopHat"), Part(PartType::Head, "Crown", Gold, {lacquer})};
        catalog.tailParts = {Part(PartType::Tail, "Bow"), Part(PartType::Tail, "Ribbon")};
        catalog.beltParts = {Part(PartType::Belt, "Bell"), Part(PartType::Belt, "Scarf")};
        catalog.faceParts = {Part(PartType::Face, "Glasses"), Part(PartType::Face, "Shades")};
        catalog.furParts = {Part(PartType::Fur, "Ginger", Ginger, {}, gingerFur),
                            Part(PartType::Fur, "Snow", Color::White, {}, snowFur)};
        return catalog;
    }

    // Buys and wears the catalogue part of that name.
    void BuyAndWear(PartType type, const std::string& name) {
        ASSERT_TRUE(controller->PurchasePartNamed(type, name));
        ASSERT_TRUE(controller->EquipPartNamed(type, name));
    }
    // The record the save store holds under the part's key.
    CustomizationData Stored(PartType type, const std::string& name) {
        CustomizationData key;
        key.partType = type;
        key.objectName = name;
        return session.Saves().GetData<CustomizationData>(SaveFileType::Progress, key.SaveKey());
    }
    Color FurColor() { return furRenderer->GetMaterial()->MainColor(); }
    ModelRenderer* headRenderer = nullptr;
    ModelRenderer* eyeRenderer = nullptr;
    std::shared_ptr<const engine::render::Texture> FurTexture() {
        return furRenderer->GetMaterial()->MainTexture();
    }

    std::shared_ptr<engine::TextureAsset> bareFur = Picture(1);
    std::shared_ptr<engine::TextureAsset> gingerFur = Picture(2);
    std::shared_ptr<engine::TextureAsset> snowFur = Picture(3);
    engine::AssetRef<engine::render::MaterialAsset> lacquer =
        Holding(std::make_shared<engine::render::MaterialAsset>(
                    std::make_shared<engine::render::Material>("Lit", "Lacquer"), nullptr),
                "Materials/Lacquer.json");
    home_test::Session session;
    CustomizationController* controller = nullptr;
    Entities::Player::PlayerController* cat = nullptr;
    CustomizationComponent* wear = nullptr;
    ModelRenderer* furRenderer = nullptr;
};

// The progress file as it lies on disk; every write changes it (a fresh IV each time).
std::string ProgressFile(const std::filesystem::path& data) {
    std::ifstream in(data / "progress_0.data", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The names of the objects below an attachment point that are not on their way out.
std::vector<std::string> Worn(engine::SceneObject* point) {
    std::vector<std::string> names;
    for (const auto& child : point->Children())
        if (child->ActiveInTree()) names.push_back(child->Name());
    return names;
}

TEST(CustomizationDataTest, PriceIsWholePriceTimesRarityScaledAndCutTowardZero) {
    struct Case {
        int price;
        std::uint8_t rarity;
        float interestingness;
        int expected;
    };
    for (const Case& c :
         {Case{10, 3, 1.5f, 45}, Case{10, 3, 0.99f, 29}, Case{1, 1, 1.0f, 1}, Case{3, 2, 0.1f, 0}}) {
        CustomizationData data;
        data.price = c.price;
        data.rarity = c.rarity;
        data.interestingness = c.interestingness;
        EXPECT_EQ(data.GetPrice(), c.expected)
            << c.price << " x " << int(c.rarity) << " x " << c.interestingness;
    }
}

TEST(CustomizationControllerTest, APurchaseStoresABoughtCopyAndTheSameRecordObjectIsRefused) {
    home_test::DataFolder data;
    Home home(data.Path());
    const CustomizationData catalogueRecord = home.controller->GetPartsByType(PartType::Belt)[0]->data;

    EXPECT_TRUE(home.controller->PurchasePart(PartType::Belt, catalogueRecord));
    EXPECT_FALSE(catalogueRecord.isPurchased) << "the catalogue keeps its own record";
    EXPECT_TRUE(home.controller->GetPartIsPurchased(PartType::Belt, "Bell"));
    EXPECT_FALSE(home.controller->GetPartIsPurchased(PartType::Belt, "Scarf"));
    EXPECT_TRUE(home.Stored(PartType::Belt, "Bell").isPurchased);

    const std::string fileBefore = ProgressFile(data.Path());
    const CustomizationData& inList = home.controller->PurchasedList(PartType::Belt)->front();
    EXPECT_FALSE(home.controller->PurchasePart(PartType::Belt, inList));
    EXPECT_EQ(home.controller->GetPurchasedPartsByType(PartType::Belt).size(), 1u);
    EXPECT_EQ(ProgressFile(data.Path()), fileBefore) << "nothing is written";
}

// Notifications as "on Name" and "off Name", in order, while it lives.
class Journal {
public:
    Journal() {
        _on = PlayerEvents::OnCustomizationEquipped.Add(
            [this](const CustomizationData& data) { lines.push_back("on " + data.objectName); });
        _off = PlayerEvents::OnCustomizationUnequipped.Add(
            [this](const CustomizationData& data) { lines.push_back("off " + data.objectName); });
    }
    ~Journal() {
        PlayerEvents::OnCustomizationEquipped.Remove(_on);
        PlayerEvents::OnCustomizationUnequipped.Remove(_off);
    }
    std::vector<std::string> lines;

private:
    engine::HandlerToken _on, _off;
};

TEST(CustomizationControllerTest,
     EachKindWearsOnePartAReplacementTakesTheOldOneOffAndTakingOffLeavesNothing) {
    struct Case {
        PartType type;
        const char* first;
        const char* second;
    };
    for (const Case& c : {Case{PartType::Head, "TopHat", "Crown"}, Case{PartType::Tail, "Bow", "Ribbon"},
                          Case{PartType::Belt, "Bell", "Scarf"}, Case{PartType::Face, "Glasses", "Shades"}}) {
        SCOPED_TRACE(Objects::Customizations::PartTypeName(c.type));
        home_test::DataFolder data;
        Home home(data.Path());
        const std::string kind = Objects::Customizations::PartTypeName(c.type);
        home.BuyAndWear(c.type, c.first);
        ASSERT_TRUE(home.controller->PurchasePartNamed(c.type, c.second));
        home.session.world.StepFrames(1);
        EXPECT_THAT(Worn(home.Point(c.type)), ElementsAre(kind + "_" + c.first + "Asset"));

        Journal journal;
        ASSERT_TRUE(home.controller->EquipPartNamed(c.type, c.second));
        home.session.world.StepFrames(1);
        EXPECT_THAT(journal.lines, ElementsAre(std::string("off ") + c.first, std::string("on ") + c.second));
        EXPECT_THAT(Worn(home.Point(c.type)), ElementsAre(kind + "_" + c.second + "Asset"));
        EXPECT_FALSE(home.Stored(c.type, c.first).isEquipment);
        EXPECT_TRUE(home.Stored(c.type, c.second).isEquipment);
        EXPECT_EQ(home.controller->GetEquippedPartsByType(c.type)->objectName, c.second);

        home.controller->Unequip(*home.controller->GetEquippedPartsByType(c.type));
        home.session.world.StepFrames(1);
        EXPECT_TRUE(Worn(home.Point(c.type)).empty());
        EXPECT_FALSE(home.Stored(c.type, c.second).isEquipment);
        EXPECT_FALSE(home.controller->GetEquippedPartsByType(c.type).has_value());
    }
}

TEST(CustomizationControllerTest, WearingTheWornPartAgainTellsTheCatAgainAndRebuildsItsModel) {
    home_test::DataFolder data;
    Home home(data.Path());
    home.BuyAndWear(PartType::Head, "TopHat");
    const engine::Ref<engine::SceneObject> before = home.wear->ShownPart(PartType::Head);
    Journal journal;

    ASSERT_TRUE(home.controller->EquipPartNamed(PartType::Head, "TopHat"));
    home.session.world.StepFrames(1);

    EXPECT_THAT(journal.lines, ElementsAre("on TopHat"));
    EXPECT_FALSE(before) << "the old copy is destroyed";
    EXPECT_THAT(Worn(home.Point(PartType::Head)), ElementsAre("Head_TopHatAsset"));
}

TEST(CustomizationComponentTest, TheFurTakesEveryColourEvenWhiteAndGoesBackToTheBareFurWhenTakenOff) {
    home_test::DataFolder data;
    Home home(data.Path());
    auto pixel = [&] { return home.FurTexture() ? int(home.FurTexture()->Pixels()[0]) : -1; };

    home.BuyAndWear(PartType::Fur, "Ginger");
    EXPECT_EQ(home.FurColor(), Ginger);
    EXPECT_EQ(pixel(), 2);
    EXPECT_TRUE(home.wear->IsShown(PartType::Fur));

    home.BuyAndWear(PartType::Fur, "Snow");
    EXPECT_EQ(home.FurColor(), Color::White) << "a fur's white is a colour, not 'keep'";
    EXPECT_EQ(pixel(), 3);

    home.controller->Unequip(*home.controller->GetEquippedPartsByType(PartType::Fur));
    EXPECT_EQ(home.FurColor(), Bare);
    EXPECT_EQ(pixel(), 1);
    EXPECT_FALSE(home.wear->IsShown(PartType::Fur));
}

TEST(CustomizationComponentTest, ACatBuiltFromItsModelIsDressedAtItsNamedNodesAndAllItsFurChanges) {
    home_test::DataFolder data;
    Home home(data.Path(), true, true);
    struct Case {
        PartType type;
        const char* part;
        const char* node;
        const char* shown;
    };
    const Case cases[] = {{PartType::Head, "TopHat", "HeadAttach", "Head_TopHatAsset"},
                          {PartType::Tail, "Bow", "TailAttach", "Tail_BowAsset"},
                          {PartType::Belt, "Bell", "BeltAttach", "Belt_BellAsset"},
                          {PartType::Face, "Glasses", "FaceAttach", "Face_GlassesAsset"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        home.BuyAndWear(c.type, c.part);
        ASSERT_NE(home.Point(c.type), nullptr);
        EXPECT_EQ(home.Point(c.type)->Name(), c.node);
        EXPECT_THAT(Worn(home.Point(c.type)), ElementsAre(c.shown));
    }

    const Color eye = home.eyeRenderer->SharedMaterial()->MainColor();
    auto head = [&] { return home.headRenderer->SharedMaterial()->MainColor(); };
    home.BuyAndWear(PartType::Fur, "Ginger");
    EXPECT_EQ(home.FurColor(), Ginger);
    EXPECT_EQ(head(), Ginger) << "the head shares the body's fur";
    home.BuyAndWear(PartType::Fur, "Snow");
    EXPECT_EQ(head(), Color::White);
    home.controller->Unequip(*home.controller->GetEquippedPartsByType(PartType::Fur));
    EXPECT_EQ(head(), Bare);
    EXPECT_EQ(home.eyeRenderer->SharedMaterial()->MainColor(), eye) << "other materials are left alone";
}

TEST(CustomizationComponentTest, AModelKeepsItsColoursUnderWhiteAndTakesMaterialsByIndexAndAnyOtherColour) {
    home_test::DataFolder data;
    Home home(data.Path());
    auto colours = [&] {
        std::vector<Color> out;
        for (auto* renderer : home.wear->ShownPart(PartType::Head)->FindAllInChildren<ModelRenderer>(true))
            out.push_back(renderer->SharedMaterial()->MainColor());
        return out;
    };

    home.BuyAndWear(PartType::Head, "TopHat");
    EXPECT_THAT(colours(), ElementsAre(Color(1, 0, 0, 1), Color(0, 0, 1, 1)));

    home.BuyAndWear(PartType::Head, "Crown");
    EXPECT_THAT(colours(), ElementsAre(Gold, Gold));
    const auto renderers = home.wear->ShownPart(PartType::Head)->FindAllInChildren<ModelRenderer>(true);
    EXPECT_EQ(renderers[0]->SharedMaterial()->Name().rfind("Lacquer", 0), 0u)
        << "the first renderer's material";
    EXPECT_EQ(home.lacquer->SharedMaterial()->MainColor(), Color::White)
        << "the shared material is left alone";
}

// As the shop buys a part: the part's price comes out of the purse (run coins first), and only
// a purse that covered it leads to the purchase. What was paid for is still bought after a
// restart; what the purse fell short of is neither bought nor stored.
TEST(CustomizationControllerTest, APartIsBoughtOnlyWhenThePurseCoversItsPriceAndStaysBoughtAfterARestart) {
    struct Case {
        PartType type;
        const char* name;
        int run, permanent;
        bool bought;
        int runAfter, permanentAfter;
    };
    // Every catalogue part here costs 10.
    const Case cases[] = {{PartType::Head, "TopHat", 4, 6, true, 0, 0},
                          {PartType::Tail, "Bow", 3, 6, false, 3, 6},
                          {PartType::Belt, "Bell", 0, 25, true, 0, 15}};
    home_test::DataFolder data;
    {
        Home first(data.Path());
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            Healpers::Game::Components::PlayerCoinComponent purse;
            purse.temporaryCoins = c.run;
            purse.coins = c.permanent;
            const CustomizationData record = first.controller->GetPartByName(c.type, c.name)->data;
            ASSERT_EQ(record.GetPrice(), 10);
            const bool paid = purse.RemoveCoins(record.GetPrice());
            if (paid) {
                EXPECT_TRUE(first.controller->PurchasePart(c.type, record));
            }
            EXPECT_EQ(paid, c.bought);
            EXPECT_EQ(purse.GetTemporaryCoins(), c.runAfter);
            EXPECT_EQ(purse.GetCoins(), c.permanentAfter);
        }
    }
    Home again(data.Path());
    for (const Case& c : cases) {
        EXPECT_EQ(again.controller->GetPartIsPurchased(c.type, c.name), c.bought) << c.name;
        EXPECT_EQ(again.Stored(c.type, c.name).isPurchased, c.bought) << c.name;
    }
}

TEST(CustomizationControllerTest, BoughtAndWornPartsComeBackAfterARestartAndUnknownStoredPartsStayOut) {
    home_test::DataFolder data;
    {
        Home first(data.Path());
        first.BuyAndWear(PartType::Head, "TopHat");
        first.BuyAndWear(PartType::Fur, "Ginger");
        ASSERT_TRUE(first.controller->PurchasePartNamed(PartType::Belt, "Bell"));
        CustomizationData retired;
        retired.objectName = "OldHat";
        retired.isPurchased = retired.isEquipment = true;
        first.session.Saves().SaveData(SaveFileType::Progress, retired.SaveKey(), retired);
    }
    Home again(data.Path());

    EXPECT_EQ(again.controller->GetEquippedPartsByType(PartType::Head)->objectName, "TopHat");
    EXPECT_EQ(again.controller->GetEquippedPartsByType(PartType::Fur)->objectName, "Ginger");
    EXPECT_FALSE(again.controller->GetEquippedPartsByType(PartType::Belt).has_value());
    EXPECT_TRUE(again.controller->GetPartIsPurchased(PartType::Belt, "Bell"));
    EXPECT_EQ(again.controller->PurchasedList(PartType::Head)->size(), 1u)
        << "OldHat is not in the catalogue";
    EXPECT_THAT(Worn(again.Point(PartType::Head)), ElementsAre("Head_TopHatAsset"));
    EXPECT_EQ(again.FurColor(), Ginger);
}

TEST(CustomizationComponentTest, EquipsReachTheCatWhileTheCatRootIsOffButNotOnceTheComponentItselfIsOff) {
    home_test::DataFolder data;
    Home home(data.Path());
    home.cat->SetEnabled(false); // as at death, and all the time in the cave afterwards

    home.BuyAndWear(PartType::Face, "Glasses");
    EXPECT_THAT(Worn(home.Point(PartType::Face)), ElementsAre("Face_GlassesAsset"));

    home.wear->SetEnabled(false);
    ASSERT_TRUE(home.controller->PurchasePartNamed(PartType::Tail, "Bow"));
    ASSERT_TRUE(home.controller->EquipPartNamed(PartType::Tail, "Bow"));
    EXPECT_TRUE(Worn(home.Point(PartType::Tail)).empty());
}

TEST(CustomizationComponentTest, WithoutAControllerTheCatWearsNothingAndSaysSoOnce) {
    home_test::DataFolder data;
    Home home(data.Path(), false);
    CustomizationData hat;
    hat.objectName = "TopHat";

    PlayerEvents::RaiseCustomizationEquipped(hat);
    PlayerEvents::RaiseCustomizationUnequipped(hat);
    hat.partType = PartType::Fur;
    PlayerEvents::RaiseCustomizationEquipped(hat);

    EXPECT_TRUE(Worn(home.Point(PartType::Head)).empty());
    EXPECT_EQ(home.session.world.Logs().Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(home.session.world.Logs().Contains(
        LogLevel::Warning,
        "[CustomizationComponent] No CustomizationController in the scene; the cat wears nothing"));
}

} // namespace
