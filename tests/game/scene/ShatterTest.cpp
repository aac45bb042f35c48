#include "engine/core/SceneObject.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ConvexMeshCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshHolder.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/testing/TestWorld.h"
#include "game/gameplay/player/PlayerMoverComponent.h"
#include "game/gameplay/run/GameController.h"
#include "game/scene/shatter/MeshCutter.h"
#include "game/scene/shatter/MeshDestroyComponent.h"
#include "tests/game/GameSceneFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Plane;
using engine::Vector3;
using Objects::Components::MeshCutter;
using Objects::Components::MeshDestroyComponent;
using Objects::Components::PartMesh;

template <class F> void ForEachTriangle(const PartMesh& part, F&& visit) {
    for (const auto& list : part.Triangles)
        for (std::size_t i = 0; i + 2 < list.size(); i += 3)
            visit(part.Vertices[list[i]], part.Vertices[list[i + 1]], part.Vertices[list[i + 2]]);
}

// Enclosed volume by the divergence theorem: positive when the faces turn outwards.
float Volume(const PartMesh& part) {
    float volume = 0.0f;
    ForEachTriangle(part, [&](const Vector3& a, const Vector3& b, const Vector3& c) {
        volume += Vector3::Dot(a, Vector3::Cross(b, c)) / 6.0f;
    });
    return volume;
}

// Closed and turned outwards: the faces' area vectors cancel out, since a hole of area A facing n
// would leave A·n behind and a cap turned the wrong way twice that. (Cut surfaces hold zero-area
// triangles along the cube's face diagonals, so matching edges one by one would not do.)
bool IsClosed(const PartMesh& part) {
    Vector3 sum;
    ForEachTriangle(part, [&](const Vector3& a, const Vector3& b, const Vector3& c) {
        sum = sum + Vector3::Cross(b - a, c - a);
    });
    return sum.Magnitude() < 1e-4f;
}

std::size_t TriangleCount(const PartMesh& part) {
    std::size_t count = 0;
    for (const auto& list : part.Triangles)
        count += list.size() / 3;
    return count;
}

PartMesh UnitCube() {
    return PartMesh::FromMesh(*engine::render::Primitives::Box(Vector3::One));
}

TEST(MeshCutterTest, BothSidesOfACutCubeAreClosedAndTheirVolumesAddUpToTheCube) {
    const PartMesh cube = UnitCube();
    ASSERT_EQ(cube.Triangles.size(), 1u);
    ASSERT_NEAR(Volume(cube), 1.0f, 1e-5f);
    ASSERT_TRUE(IsClosed(cube));
    const struct {
        const char* name;
        Plane plane;
        float leftVolume;
    } cases[] = {
        {"through the middle", Plane(Vector3::Up, Vector3::Zero), 0.5f},
        {"off centre", Plane(Vector3::Right, Vector3{0.3f, 0.0f, 0.0f}), 0.2f},
        {"a corner cut", Plane(Vector3{1.0f, 1.0f, 1.0f}, Vector3{0.3f, 0.3f, 0.3f}), -1.0f},
        {"slanted", Plane(Vector3{0.3f, -0.8f, 0.52f}, Vector3{0.05f, 0.1f, -0.07f}), -1.0f},
        {"missing the cube", Plane(Vector3::Forward, Vector3{0.0f, 0.0f, 2.0f}), 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PartMesh left = MeshCutter::GenerateMesh(cube, c.plane, true);
        const PartMesh right = MeshCutter::GenerateMesh(cube, c.plane, false);
        EXPECT_NEAR(Volume(left) + Volume(right), 1.0f, 1e-4f);
        if (c.leftVolume >= 0.0f) {
            EXPECT_NEAR(Volume(left), c.leftVolume, 1e-4f);
        }
        EXPECT_GE(Volume(left), 0.0f);
        EXPECT_GE(Volume(right), 0.0f);
        EXPECT_TRUE(IsClosed(left));
        EXPECT_TRUE(IsClosed(right));

        // Cut again: the parts of a part still add up and stay closed.
        const Plane second(Vector3{0.6f, 0.7f, -0.4f}, Vector3{0.1f, -0.05f, 0.12f});
        const PartMesh a = MeshCutter::GenerateMesh(right, second, true);
        const PartMesh b = MeshCutter::GenerateMesh(right, second, false);
        EXPECT_NEAR(Volume(a) + Volume(b), Volume(right), 1e-4f);
        EXPECT_TRUE(IsClosed(a));
        EXPECT_TRUE(IsClosed(b));
    }
    const PartMesh missed =
        MeshCutter::GenerateMesh(cube, Plane(Vector3::Forward, Vector3{0.0f, 0.0f, 2.0f}), true);
    EXPECT_TRUE(missed.IsEmpty()) << "a plane that misses leaves one side empty";
    EXPECT_EQ(TriangleCount(
                  MeshCutter::GenerateMesh(cube, Plane(Vector3::Forward, Vector3{0.0f, 0.0f, 2.0f}), false)),
              12u);
}

class ShatterTest : public ::testing::Test {
protected:
    MeshDestroyComponent& Breakable(int cascades) {
        engine::SceneObject& object = world->CreateInactiveObject("Crate");
        object.GetTransform().SetPosition({1.0f, 2.0f, 3.0f});
        object.Attach<engine::render::MeshHolder>().primitive = "Box";
        object.Attach<engine::render::ModelRenderer>();
        auto& breaking = object.Attach<MeshDestroyComponent>();
        breaking.CutCascades = cascades;
        breaking.ExplodeForce = 2.0f;
        object.SetActive(true);
        return breaking;
    }
    std::vector<engine::SceneObject*> Fragments() {
        std::vector<engine::SceneObject*> found;
        for (auto* part : world->FindAll<MeshDestroyComponent>())
            found.push_back(&part->Owner());
        return found;
    }
    engine::testing::TestWorld world;
};

TEST_F(ShatterTest, EveryNonEmptyFragmentBecomesARigidBodyThatCanBreakAgainAndTheObjectGoes) {
    for (const int cascades : {0, 1, 2}) {
        SCOPED_TRACE(cascades);
        engine::Random::Seed(7u + static_cast<unsigned>(cascades));
        MeshDestroyComponent& crate = Breakable(cascades);
        const engine::Ref<engine::SceneObject> source = &crate.Owner();
        crate.DestroyMesh();
        world.StepFrames(1);
        EXPECT_FALSE(source) << "the object is replaced by its fragments";
        const auto fragments = Fragments();
        EXPECT_GE(fragments.size(), cascades == 0 ? 1u : 2u);
        EXPECT_LE(fragments.size(), std::size_t{1} << cascades);
        float volume = 0.0f;
        for (engine::SceneObject* fragment : fragments) {
            EXPECT_EQ(fragment->Name(), "Crate");
            EXPECT_EQ(fragment->Parent(), nullptr);
            EXPECT_NEAR(fragment->GetTransform().Position().y, 2.0f, 1e-4f);
            ASSERT_NE(fragment->Get<engine::physics::RigidBody>(), nullptr);
            ASSERT_NE(fragment->Get<engine::physics::ConvexMeshCollider>(), nullptr);
            const auto& mesh = fragment->Get<engine::render::MeshHolder>()->SharedMesh();
            ASSERT_NE(mesh, nullptr);
            EXPECT_EQ(mesh->Name(), "Box");
            const PartMesh part = PartMesh::FromMesh(*mesh);
            EXPECT_FALSE(part.IsEmpty()) << "an empty side of a cut makes no object";
            volume += Volume(part);
            const auto* again = fragment->Get<MeshDestroyComponent>();
            EXPECT_EQ(again->CutCascades, cascades);
            EXPECT_FLOAT_EQ(again->ExplodeForce, 2.0f);
            EXPECT_TRUE(again->destroyAudioClips.empty());
        }
        EXPECT_NEAR(volume, 1.0f, 1e-3f);
        for (engine::SceneObject* fragment : fragments)
            world->Destroy(*fragment);
        world.StepFrames(1);
    }
}

TEST_F(ShatterTest, AnEmptyFragmentMakesNoObjectAndAnObjectWithoutAMeshStays) {
    MeshDestroyComponent& crate = Breakable(1);
    EXPECT_EQ(crate.MakeFragmentObject(*std::make_unique<PartMesh>()), nullptr);
    EXPECT_EQ(Fragments().size(), 1u);

    crate.Owner().Get<engine::render::MeshHolder>()->ClearMesh();
    crate.DestroyMesh();
    world.StepFrames(1);
    EXPECT_EQ(Fragments(), (std::vector<engine::SceneObject*>{&crate.Owner()}));
}

// The committed "Game" scene with its physics, one physics step per frame: the level's
// breakable rocks must crumble where the player sees them, onto ground that holds the pieces.
class LevelShatterTest : public ::testing::Test {
protected:
    LevelShatterTest() { EXPECT_TRUE(game.Load(4)); }
    GameTests::GameSceneFixture game{{.frameSeconds = 0.02, .physics = true}};
    engine::testing::TestWorld& world = game.world;
};

// Every piece of the named rock rests on the ground made for it: above its top, near it, still.
void ExpectSettledOn(engine::testing::TestWorld& world, const std::string& rock, const std::string& ground) {
    engine::SceneObject* floor = nullptr;
    for (auto* box : world->FindAll<engine::physics::BoxCollider>())
        if (box->Owner().Name() == ground) floor = &box->Owner();
    ASSERT_NE(floor, nullptr) << ground;
    const engine::Vector3 centre = floor->GetTransform().Position();
    const float top = centre.y + floor->Get<engine::physics::BoxCollider>()->size.y * 0.5f;
    int pieces = 0;
    for (auto* part : world->FindAll<MeshDestroyComponent>()) {
        engine::SceneObject& piece = part->Owner();
        if (piece.Name() != rock || !piece.Get<engine::physics::RigidBody>()) continue;
        ++pieces;
        const auto& mesh = *piece.Get<engine::render::MeshHolder>()->SharedMesh();
        const engine::Vector3 middle = piece.GetTransform().TransformPoint(mesh.GetBounds().center);
        float lowest = middle.y;
        for (const engine::Vector3& v : mesh.Vertices())
            lowest = std::min(lowest, piece.GetTransform().TransformPoint(v).y);
        // Resting on the ground or on another piece; a thin sliver may settle a little into it.
        EXPECT_GT(lowest, top - 0.15f) << "a piece sank through the ground";
        EXPECT_LT(lowest, top + 0.8f);
        EXPECT_LT(engine::Vector3::Distance({middle.x, 0.0f, middle.z}, {centre.x, 0.0f, centre.z}), 1.5f);
        EXPECT_LT(piece.Get<engine::physics::RigidBody>()->Velocity().Magnitude(), 0.3f);
    }
    EXPECT_GE(pieces, 2) << rock;
}

// The cat leaves the cave as the run's intro walks it: from its place straight to block 0's lane.
void WalkTheCatOut(engine::testing::TestWorld& world, int lane) {
    const auto movers = world->FindAll<Entities::Player::Components::PlayerMoverComponent>();
    ASSERT_EQ(movers.size(), 1u);
    movers[0]->StartRoutine(movers[0]->MoveToTarget(lane, Healpers::Game::GameController::IntroWalkDuration));
    world.StepSeconds(Healpers::Game::GameController::IntroWalkDuration + 0.5);
}

// The cave's rock, whole: one piece where it was placed, not yet falling.
void ExpectWhole(engine::testing::TestWorld& world, const std::string& rock) {
    std::vector<engine::SceneObject*> pieces;
    for (auto* part : world->FindAll<MeshDestroyComponent>())
        if (part->Owner().Name() == rock) pieces.push_back(&part->Owner());
    ASSERT_EQ(pieces.size(), 1u) << rock;
    EXPECT_TRUE(pieces[0]->ActiveInTree());
    EXPECT_EQ(pieces[0]->Get<engine::physics::RigidBody>(), nullptr);
}

TEST_F(LevelShatterTest, TheRocksFragmentsTumbleAndSettleOnTheGroundBesideWhereTheRockStood) {
    // The cave's rock, broken as its trigger would break it.
    MeshDestroyComponent* rock = nullptr;
    for (auto* breaking : world->FindAll<MeshDestroyComponent>())
        if (breaking->Owner().Name() == "HomeRock") rock = breaking;
    ASSERT_NE(rock, nullptr);
    rock->DestroyMesh();
    world.StepFrames(150);
    ExpectSettledOn(world, "HomeRock", "HomeRockGround");

    rock = nullptr;
    for (auto* breaking : world->FindAll<MeshDestroyComponent>())
        if (breaking->Owner().Name() == "CrumblingRock") rock = breaking;
    ASSERT_NE(rock, nullptr);
    rock->Owner().SetActive(false);
    // Several seeds, so that thin slivers and pieces cut far off the rock's middle occur.
    for (unsigned seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // Each pass breaks a fresh copy of the rock where it stands, with its shape and settings.
        engine::SceneObject& copy = world->CreateInactiveObject(rock->Owner().Name());
        copy.GetTransform().SetPosition(rock->GetTransform().Position());
        copy.Attach<engine::render::MeshHolder>().SetSharedMesh(
            rock->Owner().Get<engine::render::MeshHolder>()->SharedMesh());
        copy.Attach<engine::render::ModelRenderer>();
        auto& breaking = copy.Attach<MeshDestroyComponent>();
        breaking.CutCascades = rock->CutCascades;
        breaking.ExplodeForce = rock->ExplodeForce;
        copy.SetActive(true);
        engine::Random::Seed(seed);
        breaking.DestroyMesh();
        world.StepFrames(150);
        ExpectSettledOn(world, "CrumblingRock", "RockLedge");
        for (auto* part : world->FindAll<MeshDestroyComponent>())
            if (part->Owner().Get<engine::physics::RigidBody>() && part->Owner().Name() == "CrumblingRock")
                world->Destroy(part->Owner());
        world.StepFrames(1);
    }
}

// The cat starts outside the cave rock's trigger: a while in the cave leaves the rock whole, and
// the walk out to either lane of block 0 crosses the trigger and breaks it.
TEST(CaveRockTest, StaysWholeWhileTheCatRestsAndBreaksWhenItWalksOutToEitherLane) {
    for (int lane : {-1, 1}) {
        SCOPED_TRACE("lane " + std::to_string(lane));
        GameTests::GameSceneFixture game{{.frameSeconds = 0.02, .physics = true}};
        ASSERT_TRUE(game.Load(4));
        game.world.StepSeconds(5.0);
        ExpectWhole(game.world, "HomeRock");
        WalkTheCatOut(game.world, lane);
        game.world.StepFrames(150);
        ExpectSettledOn(game.world, "HomeRock", "HomeRockGround");
    }
}

} // namespace
