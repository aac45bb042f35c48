#pragma once
// A post-processing volume as scenes describe it: a blending weight and a profile of override
// records. Data only: the renderer reads it when it draws, so it loads and runs headless too.

#include "engine/core/Component.h"

#include <string>
#include <string_view>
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

    // The value of a parameter, or the fallback when the override has none of that name.
    float Get(std::string_view name, float fallback = 0.0f) const;
    // Sets a parameter, adding it when missing.
    void Set(std::string_view name, float value);
};

// The override records of a volume, in the order they are blended.
struct PostProcessProfile {
    std::vector<PostProcessOverride> overrides;

    // The first override of an effect type, or null.
    PostProcessOverride* Find(std::string_view type);
    const PostProcessOverride* Find(std::string_view type) const;
};

// The effect types the renderer draws, and their parameters.
namespace PostEffects {
// Colour adjustments: "postExposure" in stops.
inline constexpr std::string_view ColorAdjustments = "ColorAdjustments";
inline constexpr std::string_view PostExposure = "postExposure";
// Depth of field, on while its override is active: "focusDistance" in world units, "blurStrength".
inline constexpr std::string_view DepthOfField = "DepthOfField";
inline constexpr std::string_view FocusDistance = "focusDistance";
inline constexpr std::string_view BlurStrength = "blurStrength";
} // namespace PostEffects

class PostProcessVolume : public Component {
    ENGINE_TYPE_NAME("Engine.Render.PostProcessVolume")
public:
    // How much of the profile is blended in, 0 to 1 (editor-set).
    float weight = 1.0f;
    // The overrides this volume applies (editor-set).
    PostProcessProfile profile;

    void EnableStep() override;
    void DisableStep() override;
};

} // namespace engine::render
