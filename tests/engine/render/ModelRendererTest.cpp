// Which mesh a model renderer draws while holders come and go beside it.

#include "engine/render/ModelRenderer.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshHolder.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using engine::render::Mesh;
using engine::render::MeshHolder;
using engine::render::ModelRenderer;
using engine::testing::TestWorld;

TEST(ModelRendererMesh, FollowsTheFirstHolderOnItsObjectAsHoldersChange) {
    TestWorld world;
    auto& object = world.Object();
    ModelRenderer& renderer = object.Attach<ModelRenderer>();
    // Asking before a holder exists matters: a renderer that remembered this null answer would
    // fail the check after the attach below.
    EXPECT_EQ(renderer.DrawnMesh(), nullptr) << "no holder yet";

    auto first = std::make_shared<Mesh>();
    auto second = std::make_shared<Mesh>();
    MeshHolder& holder = object.Attach<MeshHolder>();
    holder.SetSharedMesh(first);
    EXPECT_EQ(renderer.DrawnMesh(), first.get()) << "a holder attached after the renderer's first ask";
    object.Attach<MeshHolder>().SetSharedMesh(second);
    EXPECT_EQ(renderer.DrawnMesh(), first.get()) << "a later holder does not take over";

    auto swapped = std::make_shared<Mesh>();
    // The swap goes through the same holder, so a renderer that kept the mesh pointer from its
    // earlier answer would still return the first mesh here.
    holder.SetSharedMesh(swapped);
    EXPECT_EQ(renderer.DrawnMesh(), swapped.get()) << "the holder's mesh as it is now";

    // A frame is stepped before the renderer is asked again, so the test does not claim that the
    // switch happens within Destroy itself.
    world->Destroy(holder);
    world.StepFrames(1);
    EXPECT_EQ(renderer.DrawnMesh(), second.get()) << "the first holder gone: the next one";
}

} // namespace
