#pragma once
// A post-processing volume as scenes describe it: a blending weight and a profile of override
// records. Data only: the renderer reads it when it draws, so it loads and runs headless too.

#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace engine::render {

// One parameter of an override, by the name the renderer's effect gives it.
struct PostProcessParameter {
    std::string name;
    float value = 0.0f;
};

// The settings one effect takes from the volume ("Exposure", "DepthOfField", "Glitch", ...).
struct PostProcessOverride {
    // The effect's type name.
    std::string type;
    // An inactive override leaves the effect as the other volumes have it.
    bool active = true;
    std::vector<PostProcessParameter> parameters;
};

// The override records of a volume, in the order they are blended.
struct PostProcessProfile {
    std::vector<PostProcessOverride> overrides;
};

class PostProcessVolume : public Component {
    ENGINE_TYPE_NAME("Engine.Render.PostProcessVolume")
public:
    // How much of the profile is blended in, 0 to 1 (editor-set).
    float weight = 1.0f;
    // The overrides this volume applies (editor-set).
    PostProcessProfile profile;
};

} // namespace engine::render
