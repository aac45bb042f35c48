#pragma once
// The game's models, one recipe each, every one deterministic: the same model, to the bit, on
// every run. The writer turns them into the committed .glb files; the preview draws them.

#include "Model.h"

#include <functional>
#include <string>
#include <vector>

namespace models {

// One file to write: its path below the Models folder and how to make it.
struct Recipe {
    std::string path; // "Cat.glb"
    std::function<Model()> make;
};

// Every model the game ships, in a fixed order.
const std::vector<Recipe>& Recipes();
// The recipe whose file name (with or without ".glb", with or without a folder) is `name`, or null.
const Recipe* FindRecipe(const std::string& name);

// The ginger cat: rigid parts under "Model", breathing morph targets on the body.
Model MakeCat();
// The cave the cat lives in, behind block 0.
Model MakeCaveHome();
// The path pieces of the amber grotto and of the blue crystal hollow: platform shapes, wall
// clusters and decorations, each a mesh of its own under the file's root.
Model MakeAmberGrotto();
Model MakeCrystalHollow();

// The families made of many small files, each listed in content/README.md ("Art catalogue"):
// the cat's wearable parts ("Parts/{Head,Face,Belt,Tail}/Name.glb"), the cave home's
// decorations ("Decorations/Name.glb", one node per level), and the run's bonuses with the
// butterfly ("Bonuses/Name.glb", "Butterfly.glb").
std::vector<Recipe> CatPartRecipes();
std::vector<Recipe> DecorationRecipes();
std::vector<Recipe> BonusRecipes();

} // namespace models
