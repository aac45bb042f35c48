#pragma once
// The clips the cat's file carries (see CatClips.cpp), made from its finished node hierarchy.

#include "Model.h"

namespace models {

// Adds "CaveIdle", "Trot" and "Sit" to the cat.
void AddCatClips(Model& cat);

} // namespace models
