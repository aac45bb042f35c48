#pragma once
// Registry manager: portrait photos to the gallery.

#include "engine/toolkit/Manager.h"

namespace Managers {

class ScreenshotManager : public engine::toolkit::Manager {
    ENGINE_TYPE_NAME("Managers.ScreenshotManager")
};

} // namespace Managers
