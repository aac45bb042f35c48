/*
 * Keeps one list of all recipes, built on first use and never changed afterwards, so pointers from
 * FindRecipe stay valid.
 */
#include "Recipes.h"

#include <filesystem>

namespace models {

const std::vector<Recipe>& Recipes() {
    static const std::vector<Recipe> recipes = [] {
        std::vector<Recipe> all{
            {"Cat.glb", MakeCat},
            {"CaveHome.glb", MakeCaveHome},
            {"Path/AmberGrotto.glb", MakeAmberGrotto},
            {"Path/CrystalHollow.glb", MakeCrystalHollow},
        };
        for (auto family : {CatPartRecipes, DecorationRecipes, BonusRecipes})
            for (Recipe& recipe : family())
                all.push_back(std::move(recipe));
        return all;
    }();
    return recipes;
}

const Recipe* FindRecipe(const std::string& name) {
    for (const Recipe& recipe : Recipes()) {
        const std::filesystem::path path(recipe.path);
        // "Path/AmberGrotto.glb", "AmberGrotto.glb" and "AmberGrotto" all find the same recipe;
        // the first match in list order wins.
        if (name == recipe.path || name == path.filename().string() || name == path.stem().string())
            return &recipe;
    }
    return nullptr;
}

} // namespace models
