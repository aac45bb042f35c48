/*
 * Builds a talking cat in code on top of the shipped content and checks which clips its voice
 * loads and plays, how switching its controller off silences the mouth, and which text the
 * headlamp hint shows. The fixture's constructor does the set-up in a fixed order: content root,
 * content assets, managers, English text, then the cat. The tests raise player events or call a
 * part directly, then read the result from the voice, the mouth or the subtitle event. The content
 * root and the loaded assets outlive a test, so the destructor resets them.
 */
#include "game/gameplay/player/MessagesComponent.h"
#include "game/gameplay/player/PlayerComponent.h"

#include "engine/assets/Assets.h"
#include "engine/assets/ContentAssets.h"
#include "engine/assets/Resources.h"
#include "engine/audio/SoundSource.h"
#include "engine/input/InputSystem.h"
#include "engine/serialize/SceneLoader.h"
#include "engine/testing/TestWorld.h"
#include "engine/toolkit/ManagerRegistry.h"
#include "engine/ui/controls/Label.h"
#include "game/foundation/framework/AssetLoader.h"
#include "game/foundation/media/LocalizationManager.h"
#include "game/foundation/persistence/UniqueID.h"
#include "game/foundation/services/EventManager.h"
#include "game/foundation/services/PlayerEvents.h"
#include "game/gameplay/player/InventoryComponent.h"
#include "game/gameplay/player/PlayerController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Entities::Player::Components::MessagesComponent;
using Entities::Player::Components::PlayerComponent;
using Managers::Events::PlayerEvents;
using Shared::Enums::CharacterActionState;
using Shared::Enums::CharacterState;

// The game's own managers from their templates and the shipped content, and a run cat with a
// voice (its mouth on a child) and the hint part.
class VoiceAndHint : public ::testing::Test {
protected:
    // Members with initialisers are built before this body runs, so loader exists before the root
    // is switched and is given its content path explicitly.
    VoiceAndHint() : _previousRoot(engine::Assets::ContentRoot()) {
        engine::Assets::SetContentRoot(std::filesystem::path(CAVE_PAWS_SOURCE_DIR) / "content");
        // Assets kept from an earlier test would otherwise be reused instead of being loaded
        // through the root set above.
        Vantorel::Api::Utilities::AssetLoader::ForgetLoadedAssets();
        engine::InstallContentAssets(loader);
        registry.CreateManagers({{"Managers.AudioManager"},
                                 {"Managers.GameStateManager"},
                                 {"Managers.InputManager"},
                                 {"Managers.LocalizationManager"},
                                 {"Managers.PlayerManager", engine::toolkit::ManagerSource::BareObject},
                                 {"Managers.SubtitleManager"}});
        world.StepFrames(1);
        auto* localization = engine::toolkit::Managers::Find<Managers::LocalizationManager>();
        // The load is detached, so nothing here waits for its result; the frames stepped next give
        // it time to finish before a hint needs its text.
        localization->LoadLocalizedText("en").Detach();
        world.StepFrames(5);

        // Created inactive, so that the parts are attached and the voice has its mouth before
        // SetActive(true) starts them.
        engine::SceneObject& cat = world.GetWorld().CreateInactiveObject("RunCat");
        cat.Attach<Shared::Components::UniqueID>().id = "cat";
        engine::SceneObject& mouth = world.GetWorld().CreateObject("Mouth", &cat);
        mouth.Attach<engine::audio::SoundSource>(); // the source first, as scenes have it
        mouthSource = &mouth.Attach<Shared::Components::AudioComponent>();
        voice = &cat.Attach<PlayerComponent>();
        voice->mouthAudioComponent = mouthSource;
        messages = &cat.Attach<MessagesComponent>();
        cat.Attach<Entities::Player::Components::InventoryComponent>();
        root = &cat.Attach<Entities::Player::PlayerController>();
        cat.SetActive(true);
        world.StepFrames(10); // the voice loads over a few frames
    }
    // Runs before the members are destroyed, so the world and the managers still exist while the
    // content assets are uninstalled.
    ~VoiceAndHint() override {
        engine::UninstallContentAssets();
        Vantorel::Api::Utilities::AssetLoader::ForgetLoadedAssets();
        engine::Assets::SetContentRoot(_previousRoot);
    }

    // Declared first because input, loader and registry take references to its world; destruction
    // in reverse order keeps the world alive until they are gone.
    engine::testing::TestWorld world;
    engine::input::InputSystem input{world.GetWorld()};
    engine::serialize::SceneLoader loader{
        world.GetWorld(),
        engine::serialize::ContentFiles(std::filesystem::path(CAVE_PAWS_SOURCE_DIR) / "content")};
    // Turns a manager's name into a scene object by reading its template text and instantiating it
    // under the parent; a name without text gives nullptr. The lambda uses loader, which is
    // therefore declared above.
    engine::toolkit::ManagerRegistry registry{
        world.GetWorld(),
        [this](const std::string& name, engine::SceneObject* parent) -> engine::SceneObject* {
            const auto text = engine::Resources::LoadText(name);
            return text ? loader.InstantiateTemplateText(*text, name + ".json", parent) : nullptr;
        }};
    Shared::Components::AudioComponent* mouthSource = nullptr;
    PlayerComponent* voice = nullptr;
    MessagesComponent* messages = nullptr;
    Entities::Player::PlayerController* root = nullptr;

private:
    std::filesystem::path _previousRoot;
};

TEST_F(VoiceAndHint, TheVoiceLoadsTheLabelledSetsAndSpeaksOnEveryMove) {
    // Ends the test if loading has not finished, because at() throws for a state without clips.
    // The counts below follow the shipped content and change with it.
    ASSERT_TRUE(voice->IsLoaded());
    EXPECT_EQ(voice->DefaultStateClips().at(CharacterState::Game).size(), 3u);
    EXPECT_EQ(voice->ActionStateClips().at(CharacterActionState::Moving).size(), 1u);
    EXPECT_EQ(voice->ActionStateClips().at(CharacterActionState::Jumping).size(), 2u);

    const struct {
        CharacterState screen;
        CharacterActionState move;
    } cases[] = {{CharacterState::Game, CharacterActionState::Jumping},
                 {CharacterState::Cave, CharacterActionState::Moving}}; // the cave's moves still speak
    for (const auto& c : cases) {
        PlayerEvents::RaiseCharacterState(c.screen);
        EXPECT_EQ(voice->CurrentState(), c.screen);
        // Stops the sound of the previous case, so that a playing source can only come from the
        // move raised next.
        mouthSource->Stop();
        PlayerEvents::RaiseCharacterAction(c.move);
        EXPECT_TRUE(mouthSource->IsPlaying());
    }
}

// Switched off (the cave after a run), the cat's mouth is silent and deaf to moves.
TEST_F(VoiceAndHint, ASwitchedOffCatMutesItsMouth) {
    EXPECT_FLOAT_EQ(mouthSource->Volume(), 1.0f);
    // No frame is stepped between the switch and the check, so the volume has to change within the
    // call itself, both here and when switched on again.
    root->SetEnabled(false);
    EXPECT_FLOAT_EQ(mouthSource->Volume(), 0.0f);
    mouthSource->Stop();
    PlayerEvents::RaiseCharacterAction(CharacterActionState::Moving);
    EXPECT_FALSE(mouthSource->IsPlaying());
    root->SetEnabled(true);
    EXPECT_FLOAT_EQ(mouthSource->Volume(), 1.0f);
}

TEST_F(VoiceAndHint, TheHeadlampHintNamesTheKeyBoundToCleanDevices) {
    ASSERT_TRUE(messages->IsInitialized());
    std::vector<std::string> shown;
    // Copies the text while the event is being raised, so the checks do not depend on the label
    // still existing afterwards.
    auto token = Managers::EventManager::OnAddSubtitle.Add([&](bool priority, engine::ui::Label* label) {
        if (priority && label) shown.push_back(label->Text());
    });
    messages->GetHeadLampMessage();
    world.StepFrames(3);
    // Removed before the assertions, since a failed ASSERT leaves the function and the handler
    // refers to the local list.
    Managers::EventManager::OnAddSubtitle.Remove(token);
    EXPECT_EQ(messages->HeadLampText(), "Space - Clean the headlamp");
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), "Space - Clean the headlamp");
}

} // namespace
