#include "engine/assets/Assets.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/testing/TestWorld.h"
#include "engine/toolkit/ManagerRegistry.h"
#include "engine/ui/controls/Label.h"
#include "game/foundation/framework/AssetLoader.h"
#include "game/foundation/media/LocalizationManager.h"
#include "game/foundation/media/TriggerComponent.h"
#include "game/foundation/services/EventManager.h"
#include "game/scene/triggers/SubtitleTrigger.h"
#include "game/scene/triggers/VoiceSubController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using engine::SceneObject;
using Managers::EventManager;
using Managers::LocalizationManager;
using Objects::SubControllers::VoiceSubController;
using Objects::SubControllers::VoiceType;
using Objects::Triggers::SubtitleTrigger;

// The game's own texts and subtitle lanes; every line that reaches a lane is noted with its lane.
class TriggerSubtitlesTest : public ::testing::Test {
protected:
    TriggerSubtitlesTest() : _previousRoot(engine::Assets::ContentRoot()) {
        Vantorel::Api::Utilities::AssetLoader::ForgetLoadedAssets();
        engine::Assets::SetContentRoot(std::filesystem::path(CAVE_PAWS_SOURCE_DIR) / "content");
        registry.CreateManagers({{"Managers.LocalizationManager", engine::toolkit::ManagerSource::BareObject},
                                 {"Managers.SubtitleManager", engine::toolkit::ManagerSource::BareObject}});
        _token = EventManager::OnAddSubtitle.Add([this](bool isPriority, engine::ui::Label* label) {
            shown.push_back((isPriority ? "priority: " : "normal: ") + label->Text());
        });
    }
    ~TriggerSubtitlesTest() override {
        EventManager::OnAddSubtitle.Remove(_token);
        world->Shutdown();
        Vantorel::Api::Utilities::AssetLoader::ForgetLoadedAssets();
        engine::Assets::SetContentRoot(_previousRoot);
    }
    void Language(const std::string& name) {
        auto task = engine::toolkit::Managers::Find<LocalizationManager>()->LoadLocalizedText(name);
        for (int frame = 0; frame < 5 && !task.IsCompleted(); ++frame)
            world.StepFrames(1);
        ASSERT_TRUE(task.IsCompleted());
    }

    engine::testing::TestWorld world{0.02};
    engine::toolkit::ManagerRegistry registry{world.GetWorld(), [](const std::string&, SceneObject*) {
                                                  return static_cast<SceneObject*>(nullptr);
                                              }};
    std::vector<std::string> shown;

private:
    std::filesystem::path _previousRoot;
    engine::HandlerToken _token;
};

TEST_F(TriggerSubtitlesTest, AVoicePhraseShowsTheTextOfItsFamilyAndNumberOnItsLane) {
    struct Case {
        VoiceType type;
        unsigned index;
        bool isDefault;
        bool isPriority;
        const char* key;
        const char* line;
    };
    const Case cases[] = {
        {VoiceType::Phrase, 1, true, false, "phrase_1_default",
         "normal: Home at last. The crystals glow warmer when I am near."},
        {VoiceType::Phrase, 2, false, true, "phrase_2_after", "priority: Faster, the fog is coming."},
        {VoiceType::Action, 1, true, false, "action_phrase_1_default", "normal: Jump over the gap"},
        {VoiceType::Action, 1, false, false, "action_phrase_1_after", "normal: Nice jump!"},
        // No family: the number alone names the key, which the game's texts do not hold.
        {VoiceType::None, 2, true, false, "2_default", "normal: Not loaded..."},
    };
    Language("en");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        auto& voice = world.Object("Voice").Attach<VoiceSubController>();
        voice.voiceType = c.type;
        voice.frazeIndex = c.index;
        voice.isPriority = c.isPriority;
        EXPECT_EQ(c.isDefault ? voice.DefaultFraze() : voice.AfterFraze(), c.key);
        shown.clear();
        voice.ShowSubtitle(c.isDefault);
        world.StepSeconds(0.5);
        EXPECT_EQ(shown, (std::vector<std::string>{c.line}));
        EXPECT_EQ(voice.defaultAudioClip, nullptr) << "no voice clip is ever loaded";
        world->Destroy(voice.Owner());
        world.StepSeconds(6.0);
    }
}

TEST_F(TriggerSubtitlesTest, ASubtitleTriggerShowsItsTextInTheCurrentLanguageOnceAndSwitchesItselfOff) {
    struct Case {
        const char* language;
        bool isPriority;
        const char* line;
    };
    const Case cases[] = {
        {"en", false, "normal: Cosy and warm. Rest here before the next run."},
        {"ru", true, "priority: Тепло и уютно. Отдохни перед следующим забегом."},
    };
    SceneObject& cat = world.Object("Cat");
    cat.SetTag("GameController");
    auto& catCollider = cat.Attach<engine::physics::BoxCollider>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        Language(c.language);
        SceneObject& object = world->CreateInactiveObject("Subtitle");
        object.Attach<engine::physics::BoxCollider>();
        auto& volume = object.Attach<Shared::Components::TriggerComponent>();
        auto& trigger = object.Attach<SubtitleTrigger>();
        trigger.messageKey = "subtitle_cave_home";
        trigger.isPriority = c.isPriority;
        object.SetActive(true);
        world.StepFrames(1);
        shown.clear();
        volume.OnTriggerEnterAction.Invoke(catCollider);
        volume.OnTriggerEnterAction.Invoke(catCollider);
        world.StepSeconds(0.5);
        EXPECT_EQ(shown, (std::vector<std::string>{c.line}));
        EXPECT_FALSE(object.OwnActive());
        world.StepSeconds(8.0);
    }
}

TEST_F(TriggerSubtitlesTest, ASubtitleTriggerWithoutAVolumeSaysSoAndHearsNothing) {
    SceneObject& object = world.Object("Lonely");
    object.Attach<SubtitleTrigger>();
    world.StepFrames(1);
    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Error, "Error - _triggerComponent is null"));
    EXPECT_EQ(world.Logs().Count(engine::LogLevel::Error), 1u);
}

} // namespace
