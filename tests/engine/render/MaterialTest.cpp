#include "engine/render/Material.h"
#include "engine/render/MaterialDescription.h"
#include "engine/render/ModelRenderer.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using engine::Color;
using engine::render::Material;
using engine::render::MaterialDescription;
using engine::render::ModelRenderer;
using engine::render::Texture;

TEST(MaterialPropertyTest, IdsAreStablePerNameAndNameTheirProperty) {
    const int color = Material::PropertyId("_Color");
    const int outline = Material::PropertyId("_OutlineColor");
    EXPECT_EQ(Material::PropertyId("_Color"), color);
    EXPECT_NE(color, outline);
    EXPECT_EQ(Material::PropertyName(outline), "_OutlineColor");
    EXPECT_EQ(Material::MainColorId(), color);
    EXPECT_EQ(Material::PropertyName(-1), "");
    EXPECT_EQ(Material::PropertyName(1 << 30), "");
}

TEST(MaterialPropertyTest, ValuesAreKeptPerKindWithFallbacksWhenUnset) {
    Material material("Glitch", "Screen");
    const int intensity = Material::PropertyId("_GlitchIntensity");
    EXPECT_FALSE(material.HasProperty(intensity));
    EXPECT_EQ(material.GetFloat(intensity, 7.0f), 7.0f);
    EXPECT_EQ(material.GetColor("_Color"), Color::White);

    const auto before = material.Version();
    material.SetFloat(intensity, 0.5f);
    material.SetColor("_OutlineColor", Color::Red);
    material.SetVector("_Offset", {1, 2, 3, 4});
    EXPECT_GT(material.Version(), before);
    EXPECT_TRUE(material.HasProperty(intensity));
    EXPECT_EQ(material.GetFloat("_GlitchIntensity"), 0.5f);
    EXPECT_EQ(material.GetColor(Material::PropertyId("_OutlineColor")), Color::Red);
    EXPECT_EQ(material.GetVector("_Offset").w, 4.0f);
    // A float under an id is not a colour under it.
    EXPECT_EQ(material.GetColor(intensity, Color::Blue), Color::Blue);
}

TEST(MaterialPropertyTest, CloneCopiesValuesAndThenGoesItsOwnWay) {
    Material original("Lit", "Fur");
    original.SetMainColor(Color::Green);
    auto texture = std::make_shared<Texture>(1, 1, std::vector<std::uint8_t>{1, 2, 3, 4});
    original.SetMainTexture(texture);

    auto copy = original.Clone();
    EXPECT_EQ(copy->Name(), "Fur (Instance)");
    EXPECT_EQ(copy->Shader(), "Lit");
    EXPECT_EQ(copy->MainColor(), Color::Green);
    EXPECT_EQ(copy->MainTexture(), texture);

    copy->SetMainColor(Color::Red);
    EXPECT_EQ(original.MainColor(), Color::Green);
}

// Drawing reads the kind, never the name, so the kind must follow every way the shader is set.
TEST(MaterialPropertyTest, TheShaderKindFollowsTheNameThroughSettingAndCloning) {
    using engine::render::ShaderKind;
    struct Case {
        const char* name;
        ShaderKind kind;
        bool blended;
    };
    for (const Case& c :
         {Case{"Lit", ShaderKind::Lit, false}, Case{"Unlit", ShaderKind::Unlit, false},
          Case{"Transparent", ShaderKind::Transparent, true}, Case{"Additive", ShaderKind::Additive, true},
          Case{"Outline", ShaderKind::Outline, false}, Case{"Glitch", ShaderKind::Glitch, false},
          Case{"lit", ShaderKind::Unknown, false}}) {
        Material made(c.name);
        Material changed;
        changed.SetShader(c.name);
        const auto clone = made.Clone();
        for (const Material* material : {&made, &changed, clone.get()}) {
            EXPECT_EQ(material->Kind(), c.kind) << c.name;
            EXPECT_EQ(material->Blended(), c.blended) << c.name;
        }
    }
}

TEST(TextureTest, RowsFromTopDownPicturesAreTurnedBottomFirst) {
    // Two rows: top red, bottom blue.
    const std::vector<std::uint8_t> topDown{255, 0, 0, 255, 0, 0, 255, 255};
    const auto texture = Texture::FromTopDown(1, 2, topDown, "flag");
    ASSERT_EQ(texture->Pixels().size(), 8u);
    EXPECT_EQ(texture->Pixels()[2], 255); // first row stored is the bottom one: blue
    EXPECT_EQ(texture->Pixels()[4], 255); // then red
    EXPECT_THROW(Texture(2, 2, std::vector<std::uint8_t>(15)), std::invalid_argument);
}

TEST(MaterialDescriptionTest, BuildsTheShaderAndEveryProperty) {
    MaterialDescription description;
    description.name = "Rock";
    description.shader = "Unlit";
    description.color = Color(0.2f, 0.4f, 0.6f);
    description.colors = {{"_OutlineColor", Color::Black}};
    description.floats = {{"_OutlineWidth", 0.03f}};
    const auto material = description.Build();
    EXPECT_EQ(material->Name(), "Rock");
    EXPECT_EQ(material->Shader(), "Unlit");
    EXPECT_EQ(material->MainColor(), Color(0.2f, 0.4f, 0.6f));
    EXPECT_EQ(material->GetColor("_OutlineColor"), Color::Black);
    EXPECT_EQ(material->GetFloat("_OutlineWidth"), 0.03f);
}

// Two renderers on one shared material.
class SharedMaterialTest : public ::testing::Test {
protected:
    engine::testing::TestWorld world;
    ModelRenderer& first = world.Object("A").Attach<ModelRenderer>();
    ModelRenderer& second = world.Object("B").Attach<ModelRenderer>();
    std::shared_ptr<Material> shared = std::make_shared<Material>("Lit", "Biome");

    void SetUp() override {
        first.SetSharedMaterial(shared);
        second.SetSharedMaterial(shared);
    }
};

TEST_F(SharedMaterialTest, AChangeThroughTheSharedMaterialReachesEveryRenderer) {
    first.SharedMaterial()->SetColor("_OutlineColor", Color::Red);
    EXPECT_EQ(second.SharedMaterial()->GetColor("_OutlineColor"), Color::Red);
    EXPECT_EQ(first.SharedMaterials().front(), shared);
}

TEST_F(SharedMaterialTest, TheFirstWriteAccessCopiesForThatRendererOnly) {
    Material* own = first.GetMaterial();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, shared.get());
    EXPECT_EQ(own->Name(), "Biome (Instance)");
    own->SetMainColor(Color::Blue);

    EXPECT_EQ(shared->MainColor(), Color::White);
    EXPECT_EQ(second.SharedMaterial(), shared);
    // Later accesses reuse the copy, and the shared list now shows it.
    EXPECT_EQ(first.GetMaterial(), own);
    EXPECT_EQ(first.Materials().front().get(), own);
    EXPECT_EQ(first.SharedMaterial().get(), own);
}

TEST_F(SharedMaterialTest, AssigningASharedMaterialDropsTheOwnCopy) {
    first.GetMaterial()->SetMainColor(Color::Blue);
    first.SetSharedMaterial(shared);
    EXPECT_EQ(first.SharedMaterial(), shared);
    EXPECT_NE(first.GetMaterial(), shared.get()); // and the next write access copies again
}

TEST_F(SharedMaterialTest, MaterialsByIndexCopyOnlyTheirOwnEntry) {
    auto other = std::make_shared<Material>("Lit", "Eyes");
    first.SetSharedMaterialAt(2, other);
    ASSERT_EQ(first.MaterialCount(), 3);
    EXPECT_EQ(first.SharedMaterialAt(1), nullptr);
    EXPECT_EQ(first.MaterialAt(1), nullptr);
    EXPECT_EQ(first.SharedMaterialAt(5), nullptr);

    Material* eyes = first.MaterialAt(2);
    EXPECT_NE(eyes, other.get());
    EXPECT_EQ(first.SharedMaterialAt(0), shared); // entry 0 is still shared
}

TEST(ModelRendererTest, ContentDescriptionsBecomeTheRenderersMaterials) {
    engine::testing::TestWorld world;
    auto& renderer = world.Object().Attach<ModelRenderer>();
    renderer.materialDescriptions.resize(2);
    renderer.materialDescriptions[1].color = Color::Red;
    ASSERT_EQ(renderer.MaterialCount(), 2);
    EXPECT_EQ(renderer.SharedMaterialAt(1)->MainColor(), Color::Red);
    // Built once: the same materials on every call.
    EXPECT_EQ(renderer.SharedMaterialAt(1), renderer.SharedMaterials()[1]);
}

} // namespace
