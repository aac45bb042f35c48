#pragma once
// The layers of a generated noise picture: the settings a menu keeps, and the packed form a
// per-pixel job reads (Voronoi points flattened into one shared buffer).

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

#include <cstdint>

namespace Vantorel::Api::Utilities {

// How a layer computes its value.
enum class NoiseType : std::int32_t {
    Random = 0,
    Perlin = 1,
    Voronoi = 2,
};

// One layer as it is configured.
struct NoiseSettings {
    Utilities::NoiseType noiseType = Utilities::NoiseType::Random;
    // The layer's share of the sum.
    float weight = 0.0f;
    // The scale applied to the pixel position.
    float scale = 0.0f;
    // How many Voronoi points the layer has.
    int voronoiPoints = 0;
    engine::Color noiseColor;
    engine::Vector2 offset;
};

// One layer as the per-pixel job reads it.
struct NoiseSettingsPacked {
    Utilities::NoiseType NoiseType = Utilities::NoiseType::Random;
    float Weight = 0.0f;
    float Scale = 0.0f;
    engine::Color NoiseColor;
    engine::Vector2 Offset;
    // Where the layer's points start in the shared point buffer.
    int VoronoiStartIndex = 0;
    // How many of them belong to the layer.
    int VoronoiPointCount = 0;
};

} // namespace Vantorel::Api::Utilities
