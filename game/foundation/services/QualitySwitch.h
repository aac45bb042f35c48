#pragma once
// Shows or hides scene objects by the renderer's quality level in force.

#include "game/foundation/services/QualitySwitchComponent.h"

namespace Shared::Options {

class QualitySwitch : public Shared::Components::QualitySwitchBase {
    ENGINE_TYPE_NAME("Shared.Options.QualitySwitch")

protected:
    // The renderer's quality level in force.
    bool CurrentLevel(int& level) const override;
};

} // namespace Shared::Options
