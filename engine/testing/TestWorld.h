#pragma once
// Test harness: a headless world with a fixed frame time, a virtual real clock, seeded
// random, a temporary data folder and captured log lines.

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <filesystem>
#include <memory>
#include <string>

namespace engine::testing {

class TestWorld {
public:
    // A world whose frames last frameSeconds (default 10 ms, so 100 ms is exactly ten frames).
    explicit TestWorld(double frameSeconds = 0.01, std::uint32_t seed = 12345);
    ~TestWorld();
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;

    // The world.
    World& GetWorld() { return *_world; }
    World* operator->() { return _world.get(); }
    // The captured log lines.
    CaptureSink& Logs() { return *_logs; }
    // A fresh folder removed with the fixture.
    const std::filesystem::path& DataFolder() const { return _dataFolder; }
    // The headless backend (to change the frame length).
    HeadlessBackend& Backend() { return *_backend; }

    // Runs n frames.
    void StepFrames(int frames);
    // Runs frames until at least this many seconds of real time have passed.
    void StepSeconds(double seconds);
    // Creates an active root object.
    SceneObject& Object(std::string name = "Object") { return _world->CreateObject(std::move(name)); }

private:
    HeadlessBackend* _backend;
    std::unique_ptr<World> _world;
    std::shared_ptr<CaptureSink> _logs;
    std::filesystem::path _dataFolder;
};

} // namespace engine::testing
