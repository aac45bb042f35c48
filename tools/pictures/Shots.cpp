#include "Shots.h"

#include "FlatPictures.h"
#include "Matte.h"

#include "tools/models/PreviewScene.h"
#include "tools/models/Recipes.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/SceneLighting.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace pictures {
namespace {

using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;

struct Framing {
    Vector3 from;      // the direction the camera looks from, toward the model's centre
    float fieldOfView; // degrees
    int size;          // the final picture's side in pixels
    float fill;        // how much of the frame the model's bounding sphere spans
    float outline;     // the soft outline's width in final pixels
};

Framing FramingOf(ShotKind kind) {
    switch (kind) {
    case ShotKind::Bonus:
        return {{0.35f, 0.25f, 1.0f}, 22.0f, 256, 0.9f, 5.0f};
    case ShotKind::Part:
        return {{0.55f, 0.35f, 1.0f}, 22.0f, 256, 0.9f, 5.0f};
    case ShotKind::TailPart:
        return {{0.6f, 0.9f, 0.5f}, 22.0f, 256, 0.9f, 5.0f};
    case ShotKind::Decoration:
        return {{0.5f, 0.45f, 1.0f}, 22.0f, 512, 0.92f, 8.0f};
    case ShotKind::Fur:
        return {{0.85f, 0.4f, 1.0f}, 22.0f, 256, 0.95f, 5.0f};
    case ShotKind::Worn:
        return {{0.7f, 0.45f, 1.0f}, 22.0f, 512, 0.95f, 6.0f};
    }
    return {{0.0f, 0.0f, 1.0f}, 22.0f, 256, 0.9f, 5.0f};
}

// Whether a decoration's level object "LevelK" shows in the picture of `level` ("LevelN"): the
// levels stack, so level N shows the first N.
bool ShownAtLevel(const std::string& name, const std::string& level) {
    constexpr std::size_t prefix = 5; // "Level"
    if (name.rfind("Level", 0) != 0 || level.size() <= prefix) return false;
    return std::stoi(name.substr(prefix)) <= std::stoi(level.substr(prefix));
}

// The centre and radius of everything a model draws, or of the root's children shown at a
// decoration's level only.
std::pair<Vector3, float> Bounds(const models::Model& model, const std::string& level = "") {
    Vector3 low{1e9f, 1e9f, 1e9f}, high{-1e9f, -1e9f, -1e9f};
    std::vector<Vector3> points;
    std::function<void(int, const std::function<Vector3(const Vector3&)>&)> walk =
        [&](int index, const std::function<Vector3(const Vector3&)>& parent) {
            const models::NodeDef& node = model.nodes[static_cast<std::size_t>(index)];
            auto place = [&](const Vector3& p) {
                return parent(node.rotation * Vector3::Scale(p, node.scale) + node.position);
            };
            if (node.mesh >= 0)
                for (const auto& submesh : model.meshes[static_cast<std::size_t>(node.mesh)].submeshes)
                    for (const Vector3& p : submesh.geometry.positions) {
                        points.push_back(place(p));
                        low = {std::min(low.x, points.back().x), std::min(low.y, points.back().y),
                               std::min(low.z, points.back().z)};
                        high = {std::max(high.x, points.back().x), std::max(high.y, points.back().y),
                                std::max(high.z, points.back().z)};
                    }
            for (int child : node.children)
                if (level.empty() || index != 0 ||
                    ShownAtLevel(model.nodes[static_cast<std::size_t>(child)].name, level))
                    walk(child, place);
        };
    walk(0, [](const Vector3& p) { return p; });
    const Vector3 centre = (low + high) * 0.5f;
    float radius = 0.0f;
    for (const Vector3& p : points)
        radius = std::max(radius, (p - centre).Magnitude());
    return {centre, radius};
}

SceneObject& Aimed(engine::World& world, const std::string& name, SceneObject& parent, const Vector3& eye,
                   const Vector3& target) {
    SceneObject& object = world.CreateObject(name, &parent);
    object.GetTransform().SetPosition(eye);
    object.GetTransform().SetRotation(Quaternion::FacingRotation(target - eye));
    return object;
}

SceneObject* Descendant(SceneObject& object, const std::string& name) {
    if (object.Name() == name) return &object;
    for (const auto& child : object.Children())
        if (SceneObject* found = Descendant(*child, name)) return found;
    return nullptr;
}

void Dress(SceneObject& cat, const Shot& shot) {
    const Canvas fur = FurTexture(shot.furTexture);
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < fur.Height(); ++y)
        for (int x = 0; x < fur.Width(); ++x) {
            const Color& p = fur.At(x, y);
            for (float v : {p.r, p.g, p.b, p.a})
                rgba.push_back(static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)));
        }
    auto texture = engine::render::Texture::FromTopDown(fur.Width(), fur.Height(), rgba, shot.furTexture);
    for (auto* renderer : cat.FindAllInChildren<engine::render::ModelRenderer>())
        for (const auto& material : renderer->SharedMaterials())
            if (material->Name() == "Fur") {
                material->SetMainColor(shot.fur);
                material->SetMainTexture(texture);
            }
}

engine::render::Image Draw(engine::World& world, engine::render::RenderSystem& renderer,
                           engine::render::Camera& camera, const Color& clear) {
    camera.clearColor = clear;
    for (int i = 0; i < 2; ++i)
        world.Step();
    return renderer.Device().ReadBack();
}

} // namespace

std::vector<Shot> Shots() {
    std::vector<Shot> shots;
    for (const char* bonus :
         {"Coin", "DoubleCoin", "Stamina", "StaminaPause", "JumpOnWrongBlock", "ExtraLife"})
        shots.push_back({std::string("Textures/Icons/Bonuses/") + bonus + ".png",
                         bonus,
                         ShotKind::Bonus,
                         "",
                         {},
                         "",
                         {}});
    for (const models::Recipe& recipe : models::CatPartRecipes()) {
        // "Parts/Head/Crown.glb" pictured as "Textures/Shop/Parts/Head/Crown.png".
        const std::string stem = recipe.path.substr(0, recipe.path.size() - 4);
        const bool tail = stem.rfind("Parts/Tail/", 0) == 0;
        shots.push_back({"Textures/Shop/" + stem + ".png",
                         recipe.path,
                         tail ? ShotKind::TailPart : ShotKind::Part,
                         "",
                         {},
                         "",
                         {}});
    }
    for (const models::Recipe& recipe : models::DecorationRecipes()) {
        const std::string name = recipe.path.substr(12, recipe.path.size() - 16); // "Decorations/" … ".glb"
        for (int level = 1; level <= 3; ++level)
            shots.push_back(
                {"Textures/Shop/Decorations/Categories/" + name + "/" + std::to_string(level) + ".png",
                 recipe.path,
                 ShotKind::Decoration,
                 "Level" + std::to_string(level),
                 {},
                 "",
                 {}});
    }
    const std::vector<std::tuple<const char*, Color, const char*>> furs{
        {"Ginger", {0.95f, 0.56f, 0.24f}, "Default"}, {"Grey", {0.62f, 0.63f, 0.68f}, "Default"},
        {"Black", {0.22f, 0.2f, 0.24f}, "Default"},   {"White", {0.98f, 0.96f, 0.93f}, "Default"},
        {"Cream", {0.99f, 0.85f, 0.64f}, "Default"},  {"Tabby", Color::White, "Tabby"},
        {"Calico", Color::White, "Calico"},           {"Tuxedo", Color::White, "Tuxedo"}};
    for (const auto& [name, colour, texture] : furs)
        shots.push_back({std::string("Textures/Shop/Parts/Fur/") + name + ".png",
                         "Cat",
                         ShotKind::Fur,
                         "",
                         colour,
                         texture,
                         {}});
    return shots;
}

std::vector<Shot> WornShots() {
    std::vector<Shot> shots;
    const auto parts = models::CatPartRecipes();
    // Set i wears the i-th part of every kind that has one.
    for (std::size_t set = 0; set < 5; ++set) {
        Shot shot{"Worn/" + std::to_string(set + 1) + ".png",
                  "Cat",
                  ShotKind::Worn,
                  "",
                  {0.95f, 0.56f, 0.24f},
                  "Default",
                  {}};
        std::map<std::string, std::size_t> seen;
        for (const models::Recipe& recipe : parts) {
            const std::string kind = recipe.path.substr(6, recipe.path.find('/', 6) - 6);
            if (seen[kind]++ == set) shot.worn.push_back(recipe.path);
        }
        shots.push_back(std::move(shot));
    }
    return shots;
}

bool Render(engine::World& world, engine::render::RenderSystem& renderer, const Shot& shot, Canvas& picture,
            std::string& error) {
    const models::Recipe* recipe = models::FindRecipe(shot.model);
    if (!recipe) {
        error = "no model named " + shot.model;
        return false;
    }
    const models::Model model = recipe->make();
    const Framing framing = FramingOf(shot.kind);
    SceneObject& stage = world.CreateObject("Shot");
    SceneObject& root = models::preview::Instantiate(world, model, &stage);
    if (!shot.level.empty())
        for (const auto& level : root.Children())
            level->SetActive(ShownAtLevel(level->Name(), shot.level));
    if (shot.kind == ShotKind::Fur || shot.kind == ShotKind::Worn) Dress(root, shot);

    // A decoration's level fills its card, but never more than the top level allows for: the
    // small first level stays small enough that the richer ones show as bigger.
    auto [centre, radius] = Bounds(model, shot.level);
    if (!shot.level.empty()) radius = std::max(radius, 0.62f * Bounds(model).second);
    if (shot.kind == ShotKind::Worn) {
        for (const std::string& part : shot.worn) {
            const models::Recipe* worn = models::FindRecipe(part);
            if (!worn) {
                error = "no part named " + part;
                return false;
            }
            // "Parts/Head/Crown.glb" hangs under "HeadAttach".
            const std::string kind = part.substr(6, part.find('/', 6) - 6);
            SceneObject* attach = Descendant(root, kind + "Attach");
            if (!attach) {
                error = "the cat has no " + kind + "Attach";
                return false;
            }
            models::preview::Instantiate(world, worn->make(), attach);
        }
        centre = {0.0f, 0.42f, 0.05f};
        radius = 0.62f;
    }
    const float half = framing.fieldOfView * 0.5f * 3.14159265f / 180.0f;
    const float distance = radius / std::sin(half) / framing.fill;
    const Vector3 eye = centre + framing.from.Normalized() * distance;
    auto& camera = Aimed(world, "Camera", stage, eye, centre).Attach<engine::render::Camera>();
    camera.fieldOfView = framing.fieldOfView;
    camera.nearPlane = distance * 0.1f;
    camera.farPlane = distance * 4.0f;
    // A warm key light from the upper left and front, and a generous ambient: shop pictures are
    // brighter than the cave itself.
    auto& light = Aimed(world, "Light", stage, centre + Vector3{-0.6f, 1.0f, 0.9f}, centre)
                      .Attach<engine::render::Light>();
    light.color = {1.0f, 0.95f, 0.88f};
    light.intensity = 1.05f;
    auto& lighting = world.CreateObject("Lighting", &stage).Attach<engine::render::SceneLighting>();
    lighting.ambientColor = {0.58f, 0.54f, 0.6f};
    lighting.fog = false;

    const auto overBlack = Draw(world, renderer, camera, {0.0f, 0.0f, 0.0f});
    const auto overWhite = Draw(world, renderer, camera, {1.0f, 1.0f, 1.0f});
    world.Destroy(stage);
    world.Step();
    if (overBlack.width != RenderSize || overBlack.height != RenderSize || overWhite.width != RenderSize) {
        error = "the window gave a " + std::to_string(overBlack.width) + "x" +
                std::to_string(overBlack.height) + " frame instead of " + std::to_string(RenderSize) +
                " square";
        return false;
    }
    picture = Matte(overBlack, overWhite).Reduced(RenderSize / framing.size);
    SoftOutline(picture, framing.outline, {0.16f, 0.08f, 0.05f, 0.85f});
    return true;
}

} // namespace pictures
