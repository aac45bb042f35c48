#pragma once
// Shows the subtitle of one voice phrase: the localization key is built from the phrase family
// and number ("phrase_3_default", "action_phrase_12_after"). Authored sequences and animations
// call ShowSubtitle; the game ships no voice recordings, so no clip is ever loaded and the
// subtitle is all the player gets. Placed by the scene; main thread only.

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "game/foundation/media/SubtitleManager.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Objects::SubControllers {

// The phrase family; the values are those scenes store.
enum class VoiceType { Phrase = 1, Action = 2, None = 3 };

class VoiceSubController : public engine::Component {
    ENGINE_TYPE_NAME("Objects.SubControllers.VoiceSubController")
public:
    // The phrase family (editor-set).
    VoiceType voiceType = VoiceType::Phrase;
    // The phrase number (editor-set).
    std::uint32_t frazeIndex = 0;
    // The phrase has an "after" variant (editor-set).
    bool useAfterFraze = false;
    // Shown on the priority lane (editor-set).
    bool isPriority = false;
    // Passed with every subtitle (editor-set).
    Managers::SubtitleManager::SubtitleOptions subtitleOptions;
    // Voice clips of the phrase; never loaded, since no recordings exist.
    std::shared_ptr<engine::audio::AudioClip> defaultAudioClip;
    std::shared_ptr<engine::audio::AudioClip> afterPlayedAudioClip;
    bool isLoadedClips = false;

    // "phrase" / "action_phrase", "_" and the number; the number alone without a family.
    std::string FrazeName() const;
    // FrazeName() + "_default".
    std::string DefaultFraze() const { return FrazeName() + "_default"; }
    // FrazeName() + "_after".
    std::string AfterFraze() const { return FrazeName() + "_after"; }

    // Shows the default or the after text of the phrase; failures are logged.
    void ShowSubtitle(bool isDefaultPhrase);
    // Refreshes the phrase's clips after a voice-language change.
    void UpdateClips();

    // Follows voice-language changes.
    void EnableStep() override;
    // Stops following them.
    void DisableStep() override;

private:
    engine::Task<> ShowSubtitleAsync(bool isDefaultPhrase);
};

} // namespace Objects::SubControllers
