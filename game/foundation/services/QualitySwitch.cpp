/*
 * Supplies the quality switch base with the renderer's current quality index, read anew on each
 * call and always reported as available.
 */
#include "game/foundation/services/QualitySwitch.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/RenderSettings.h"

namespace Shared::Options {

ENGINE_REFLECT(QualitySwitch, "Shared.Options.QualitySwitch", Shared::Components::QualitySwitchBase) {}

bool QualitySwitch::CurrentLevel(int& level) const {
    level = engine::render::RenderSettings::Current().QualityLevelIndex();
    return true;
}

} // namespace Shared::Options
