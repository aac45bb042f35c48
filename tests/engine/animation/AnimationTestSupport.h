#pragma once
// A headless world with the animation system in its loop and a throw-away content folder whose
// data assets (clips, controllers, sequences) scenes can name by address.

#include "engine/animation/AnimationSystem.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ContentAssets.h"
#include "engine/core/SceneObject.h"
#include "engine/serialize/SceneLoader.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace engine::animationtest {

class AnimationFixture : public ::testing::Test {
protected:
    AnimationFixture()
        : _previousRoot(Assets::ContentRoot()), _root(world.DataFolder() / "content"),
          loader(world.GetWorld(), serialize::ContentFiles(_root)) {
        std::filesystem::create_directories(_root / "assets");
        Assets::SetContentRoot(_root);
        InstallContentAssets(loader);
        world->AddSystem(animation);
    }
    ~AnimationFixture() override {
        world->Shutdown();
        world->RemoveSystem(animation);
        UninstallContentAssets();
        Assets::SetContentRoot(_previousRoot);
    }

    // Writes data files below content/assets and a catalog listing them; call before loading.
    void DataFiles(const std::vector<std::pair<std::string, std::string>>& files) {
        std::string entries;
        for (const auto& [address, text] : files) {
            Write("assets/" + address, text);
            if (!entries.empty()) entries += ",";
            entries += R"({"address": ")" + address + R"(", "type": "data"})";
        }
        Write("assets/catalog.json", "{\"assets\": [" + entries + "]}");
    }

    // Loads a scene from text; fails the test when it does not load.
    void LoadScene(const std::string& text) {
        ASSERT_TRUE(loader.LoadSceneText(text, "test.json", "Game", 1)) << loader.LastError();
    }

    // The object at a '/'-separated path from a root of the active scene.
    SceneObject& Find(const std::string& path) {
        const std::size_t slash = path.find('/');
        SceneObject* object = world->ActiveScene().FindRoot(path.substr(0, slash));
        for (std::size_t at = slash; object && at != std::string::npos;) {
            const std::size_t next = path.find('/', at + 1);
            object = object->FindChild(path.substr(at + 1, next == std::string::npos ? next : next - at - 1));
            at = next;
        }
        if (!object) throw std::runtime_error("no object at " + path);
        return *object;
    }

    testing::TestWorld world; // 10 ms frames
    animation::AnimationSystem animation;

private:
    void Write(const std::string& relative, const std::string& text) const {
        const auto path = _root / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    std::filesystem::path _previousRoot;
    std::filesystem::path _root;

protected:
    serialize::SceneLoader loader;
};

} // namespace engine::animationtest
