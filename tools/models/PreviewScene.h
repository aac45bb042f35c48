#pragma once
// The preview's scenes: a generated model turned into engine objects (meshes, renderers,
// blend-shape renderers, materials) and staged with a camera, a light and the cave's fog, as the
// game would show it. Used only by the preview program, on the main thread, before its frames run.

#include "Model.h"
#include "Recipes.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <string>
#include <vector>

namespace models::preview {

// One engine mesh of all the submeshes, the vertices of each following the last's.
std::shared_ptr<engine::render::Mesh> EngineMesh(const MeshDef& mesh);
// The model's node hierarchy as objects under `parent` (null: a root); returns the root's object
// and, when asked, every node's object by node index.
engine::SceneObject& Instantiate(engine::World& world, const Model& model, engine::SceneObject* parent,
                                 std::vector<engine::SceneObject*>* objects = nullptr);
// Builds the scene for a recipe and a view name (empty: the recipe's usual view); false with a
// reason in `error` for a view the recipe does not have.
bool Stage(engine::World& world, const Recipe& recipe, const std::string& view, std::string& error);

} // namespace models::preview
