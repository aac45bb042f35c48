#pragma once
// Registry manager: names, captures and saves portrait photos into the gallery's album named
// after the product. Created once by the manager registry and kept for the session. Main thread
// only; Capture is a timed routine the caller runs (on its own component) and waits for.

#include "engine/core/Routine.h"
#include "engine/toolkit/Action.h"
#include "engine/toolkit/Manager.h"

#include <ctime>
#include <string>
#include <string_view>

namespace Managers {

class ScreenshotManager : public engine::toolkit::Manager {
    ENGINE_TYPE_NAME("Managers.ScreenshotManager")

public:
    // What every photo's name starts with (editor-set).
    std::string Prefix = "Screenshot";
    // Run before each capture (editor-set).
    engine::toolkit::ActionList OnBeforeScreenshot;
    // Run after each capture (editor-set).
    engine::toolkit::ActionList OnAfterScreenshot;

    // Names the photo by the local time, runs the before actions, captures and saves it, then
    // runs the after actions.
    engine::Routine Capture();
    // Waits for the end of the frame, then hands the finished frame to the gallery under the name;
    // the gallery's answer is logged as "Media save result: True <path>" (or False).
    engine::Routine TakeScreenshotAndSave(std::string filename);

    // "<prefix>-YYYYMMDD-HHMMSS.png", zero-padded so that names sort by time and no two dates
    // or times read alike.
    static std::string PhotoFileName(std::string_view prefix, const std::tm& localTime);
};

} // namespace Managers
