/*
 * Stamps a noise with the engine clock while it is being constructed, so a record has to be built
 * when the noise happens, and formats one as three lines of text.
 */
#include "game/foundation/services/SoundEvent.h"

#include "engine/core/Time.h"
#include "engine/text/Format.h"

namespace Managers {

SoundEvent::SoundEvent(Shared::Enums::NoiseType noiseType, const engine::Vector3& position, float radius)
    : NoiseType(noiseType), Position(position), Radius(radius),
      Timestamp(static_cast<float>(engine::Time::SinceStart())) {}

std::string SoundEvent::ToString() const {
    return engine::text::Format("[{0}]\n {1} at {2}\n (radius: {3})", Timestamp,
                                Shared::Enums::ToString(NoiseType), Position.ToString(), Radius);
}

} // namespace Managers
