#include "Recipes.h"

#include <filesystem>

namespace models {

const std::vector<Recipe>& Recipes() {
    static const std::vector<Recipe> recipes{
        {"Cat.glb", MakeCat},
        {"CaveHome.glb", MakeCaveHome},
        {"Path/AmberGrotto.glb", MakeAmberGrotto},
        {"Path/CrystalHollow.glb", MakeCrystalHollow},
    };
    return recipes;
}

const Recipe* FindRecipe(const std::string& name) {
    for (const Recipe& recipe : Recipes()) {
        const std::filesystem::path path(recipe.path);
        if (name == recipe.path || name == path.filename().string() || name == path.stem().string())
            return &recipe;
    }
    return nullptr;
}

} // namespace models
