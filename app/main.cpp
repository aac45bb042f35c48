// The executable: parses the engine's options, sets up logging and the data folder, and runs
// the frame loop. Arguments it does not know are left for the game's own command-line logic.

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/render/PngWriter.h"
#include "engine/backend/sdl/SdlAudioDevice.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/sdl/SdlScreen.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Random.h"
#include "engine/platform/AppConfig.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/Application.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiSystem.h"
#include "game/GameStartup.h"
#include "game/foundation/services/CommandLineArgumentLogic.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Options {
    bool headless = false;
    std::optional<long> frames;
    std::string dataDir;
    std::string contentDir;
    std::optional<std::uint32_t> seed;
    int windowWidth = 540;
    int windowHeight = 960;
    std::string screenshot;
    // Arguments that are none of the options above, for the game's own command-line nodes.
    std::vector<std::string> forTheGame;
};

template <class T> bool ParseNumber(const std::string& text, T& out) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

// Fills the options; returns an error text for a malformed one.
std::optional<std::string> ParseOptions(const std::vector<std::string>& args, Options& options) {
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= args.size()) return std::nullopt;
            return args[++i];
        };
        if (a == "--headless") {
            options.headless = true;
        } else if (a == "--frames") {
            auto v = value();
            long n = 0;
            if (!v || !ParseNumber(*v, n) || n < 0) return "--frames needs a whole number of frames";
            options.frames = n;
        } else if (a == "--data-dir") {
            auto v = value();
            if (!v || v->empty()) return "--data-dir needs a folder";
            options.dataDir = *v;
        } else if (a == "--content") {
            auto v = value();
            if (!v || v->empty()) return "--content needs a folder";
            options.contentDir = *v;
        } else if (a == "--seed") {
            auto v = value();
            std::uint32_t n = 0;
            if (!v || !ParseNumber(*v, n)) return "--seed needs a whole number";
            options.seed = n;
        } else if (a == "--window") {
            auto v = value();
            const std::size_t x = v ? v->find('x') : std::string::npos;
            int w = 0, h = 0;
            if (x == std::string::npos || !ParseNumber(v->substr(0, x), w) || !ParseNumber(v->substr(x + 1), h) ||
                w <= 0 || h <= 0)
                return "--window needs a size such as 540x960";
            options.windowWidth = w;
            options.windowHeight = h;
        } else if (a == "--screenshot") {
            auto v = value();
            if (!v || v->empty()) return "--screenshot needs a file name";
            options.screenshot = *v;
        } else {
            options.forTheGame.push_back(a);
        }
    }
    return std::nullopt;
}

// The content folder: given, beside the executable, or in the source tree.
std::optional<std::filesystem::path> FindContent(const std::string& given, const std::string& program) {
    namespace fs = std::filesystem;
    if (!given.empty()) {
        if (fs::is_directory(given)) return fs::path(given);
        return std::nullopt;
    }
    std::error_code ec;
    const fs::path exe = fs::canonical("/proc/self/exe", ec);
    const fs::path besides = (ec ? fs::path(program).parent_path() : exe.parent_path()) / "content";
    if (fs::is_directory(besides / "config")) return besides;
    const fs::path source = fs::path(CAVE_PAWS_SOURCE_DIR) / "content";
    if (fs::is_directory(source / "config")) return source;
    return std::nullopt;
}

int Fail(const std::string& line) {
    std::fprintf(stderr, "cave-paws: %s\n", line.c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv, argv + argc);
    Options options;
    if (auto error = ParseOptions(args, options)) return Fail(*error);

    auto content = FindContent(options.contentDir, args[0]);
    if (!content) return Fail("content folder not found" + (options.contentDir.empty() ? std::string() : ": " + options.contentDir));

    // Until the log file exists, problems go to stderr only.
    engine::Log::AddSink(std::make_shared<engine::StderrSink>());
    using engine::platform::Application;
    Application::SetCommandLineArguments(args);
    // From here on, what fails has written its own line to the log (stderr so far): one line each.
    auto config = engine::platform::AppConfig::Load(*content / "config" / "app.json");
    if (!config) return 1;
    Application::SetProductName(config->ProductName());
    if (!options.dataDir.empty() && !Application::SetDataFolderOverride(std::filesystem::path(options.dataDir)))
        return 1;
    std::string dataFolder;
    try {
        dataFolder = Application::DataFolder().string();
    } catch (const std::exception& e) {
        return Fail(std::string("cannot use the data folder: ") + e.what());
    }

    auto logFile = std::make_shared<engine::FileSink>((std::filesystem::path(dataFolder) / "cave-paws.log").string());
    if (!logFile->Ok()) return Fail("cannot write the log file in " + dataFolder);
    engine::Log::AddSink(logFile);

    engine::Assets::SetContentRoot(*content);
    if (options.seed) engine::Random::Seed(*options.seed);

    auto& settings = engine::render::RenderSettings::Current();
    const auto qualityFile = *content / "config" / "quality.json";
    if (std::filesystem::exists(qualityFile) && !settings.LoadQualityLevels(qualityFile)) return 1;

    // A headless run never opens a window or touches GL; a windowed one without a display stops
    // here with the one line that says so.
    std::unique_ptr<engine::Backend> backend;
    engine::SdlBackend* window = nullptr;
    if (options.headless) {
        backend = std::make_unique<engine::HeadlessBackend>();
    } else {
        std::string error;
        auto sdl = engine::SdlBackend::Open({options.windowWidth, options.windowHeight, config->ProductName()}, error);
        if (!sdl) return Fail(error);
        window = sdl.get();
        backend = std::move(sdl);
    }
    // A headless run stops after a short session unless told otherwise; a window runs until closed.
    const long frames = options.frames.value_or(options.headless ? 300 : -1);

    engine::World world(std::move(backend));
    std::optional<engine::SdlScreen> screen;
    if (window) {
        screen.emplace(window->Window());
        engine::render::Screen::Current().UseBackend(&*screen);
    }
    engine::render::RenderSystem renderer(window ? &window->Device() : nullptr);
    world.AddSystem(renderer);
    engine::input::InputSystem input(world);
    // Pages are painted into the renderer's overlay, over the scene and its post-processing.
    engine::ui::UiSystem ui(world, &renderer, &input);
    engine::physics::PhysicsSystem physics(world);
    engine::animation::AnimationSystem animation;
    world.AddSystem(animation);
    // Headless runs keep their audio clocks without a device; a window tries to open one.
    std::unique_ptr<engine::audio::SdlAudioDevice> audio;
    if (window) audio = engine::audio::SdlAudioDevice::Open();
    auto teardown = [&] {
        world.Shutdown();
        audio.reset();
        world.RemoveSystem(animation);
        world.RemoveSystem(renderer);
        engine::render::Screen::Current().UseBackend(nullptr);
    };

    engine::Log::Info("Cave Paws started (content: " + content->string() + ")");
    Game::GameStartup game(world, *config, *content);
    if (!game.Start()) {
        // The loader has already written the one line that says what is wrong.
        teardown();
        return 1;
    }
    bool argumentsChecked = false;
    for (long i = 0; (frames < 0 || i < frames) && world.Step(); ++i) {
        if (!game.StartUpGoesOn()) {
            // As with a bad "Startup" scene, the loader's line says what is wrong.
            teardown();
            return 1;
        }
        // The game's own options are known once its level is up: a mistyped one stops the game
        // rather than leave the player wondering why it had no effect.
        if (!argumentsChecked && game.LevelLoaded()) {
            argumentsChecked = true;
            const auto unknown = Core::CommandLineArgumentLogic::UnaskedArguments(options.forTheGame);
            if (!unknown.empty()) {
                teardown();
                return Fail("unknown option " + unknown.front());
            }
        }
    }
    int status = 0;
    if (!options.screenshot.empty()) {
        std::string error;
        if (!engine::WritePng(renderer.Device().ReadBack(), options.screenshot, error)) {
            engine::Log::Error("Screenshot not written: " + error);
            status = 1;
        }
    }
    teardown();
    engine::Log::Info("Cave Paws stopped after " + std::to_string(world.FrameCount()) + " frames");
    return status;
}
