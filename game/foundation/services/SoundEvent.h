#pragma once
// A noise in the level: who made it, where, how far it carries and when.

#include "engine/math/Vector3.h"
#include "game/foundation/NoiseType.h"

#include <string>

namespace Managers {

struct SoundEvent {
    Shared::Enums::NoiseType NoiseType;
    engine::Vector3 Position;
    float Radius;
    // Scaled seconds since start when the record was made, so a pause does not age a noise.
    float Timestamp;

    // A noise made now.
    SoundEvent(Shared::Enums::NoiseType noiseType, const engine::Vector3& position, float radius);

    // "[timestamp]\n type at position\n (radius: r)".
    std::string ToString() const;
};

} // namespace Managers
