#include "game/ui/ScreenshotManager.h"

#include "engine/core/Log.h"
#include "engine/core/Wait.h"
#include "engine/platform/Application.h"
#include "engine/platform/Gallery.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/RenderSystem.h"
#include "engine/text/Format.h"

#include <chrono>

namespace Managers {

ENGINE_REFLECT(ScreenshotManager, "Managers.ScreenshotManager", engine::toolkit::Manager) {
    type.Field("Prefix", &ScreenshotManager::Prefix);
    type.Field("OnBeforeScreenshot", &ScreenshotManager::OnBeforeScreenshot);
    type.Field("OnAfterScreenshot", &ScreenshotManager::OnAfterScreenshot);
}

std::string ScreenshotManager::PhotoFileName(std::string_view prefix, const std::tm& localTime) {
    return engine::text::Format("{0}-{1:D4}{2:D2}{3:D2}-{4:D2}{5:D2}{6:D2}.png", prefix,
                                localTime.tm_year + 1900, localTime.tm_mon + 1, localTime.tm_mday,
                                localTime.tm_hour, localTime.tm_min, localTime.tm_sec);
}

engine::Routine ScreenshotManager::Capture() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    const std::string filename = PhotoFileName(Prefix, local);
    OnBeforeScreenshot.Execute(&Owner(), this);
    co_await TakeScreenshotAndSave(filename);
    OnAfterScreenshot.Execute(&Owner(), this);
}

engine::Routine ScreenshotManager::TakeScreenshotAndSave(std::string filename) {
    // Asked for before the wait, so the picture is of this very frame once it is drawn.
    std::shared_ptr<const engine::render::FrameCapture> capture =
        engine::render::RenderSystem::CaptureFrame();
    co_await engine::EndOfFrame();
    // A frame drawn by no render system completes nothing; the photo waits for one that does.
    while (!capture->Done())
        co_await engine::NextFrame();
    engine::platform::Gallery::SaveImage(capture->Picture(), engine::platform::Application::ProductName(),
                                         filename, [this](bool success, const std::string& path) {
                                             engine::Log::Info(std::string("Media save result: ") +
                                                                   (success ? "True" : "False") + " " + path,
                                                               this);
                                         });
}

} // namespace Managers
