#include "game/scene/triggers/VoiceSubController.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/toolkit/ManagerRegistry.h"
#include "game/foundation/media/LocalizationManager.h"

#include <exception>
#include <stdexcept>

namespace Objects::SubControllers {

ENGINE_REFLECT(VoiceType, "Objects.SubControllers.VoiceType") {
    type.Enumerator("Phrase", VoiceType::Phrase);
    type.Enumerator("Action", VoiceType::Action);
    type.Enumerator("None", VoiceType::None);
}

ENGINE_REFLECT(VoiceSubController, "Objects.SubControllers.VoiceSubController", engine::Component) {
    type.Field("voiceType", &VoiceSubController::voiceType);
    type.Field("frazeIndex", &VoiceSubController::frazeIndex);
    type.Field("useAfterFraze", &VoiceSubController::useAfterFraze);
    type.Field("isPriority", &VoiceSubController::isPriority);
    type.Operation("ShowSubtitle", &VoiceSubController::ShowSubtitle);
}

namespace {
std::string PrefixOf(VoiceType type) {
    switch (type) {
    case VoiceType::Phrase:
        return "phrase_";
    case VoiceType::Action:
        return "action_phrase_";
    default:
        return {};
    }
}
} // namespace

std::string VoiceSubController::FrazeName() const {
    return PrefixOf(voiceType) + std::to_string(frazeIndex);
}

void VoiceSubController::ShowSubtitle(bool isDefaultPhrase) {
    ShowSubtitleAsync(isDefaultPhrase).Detach();
}

engine::Task<> VoiceSubController::ShowSubtitleAsync(bool isDefaultPhrase) {
    try {
        auto* subtitles = engine::toolkit::Managers::Find<Managers::SubtitleManager>();
        if (!subtitles) throw std::runtime_error("SubtitleManager is null");
        auto* texts = engine::toolkit::Managers::Find<Managers::LocalizationManager>();
        if (!texts) throw std::runtime_error("LocalizationManager is null");
        std::string text = texts->GetLocalizedValue(isDefaultPhrase ? DefaultFraze() : AfterFraze());
        if (isPriority)
            subtitles->ShowPrioritySubtitle(std::move(text), subtitleOptions);
        else
            subtitles->ShowSubtitle(std::move(text), subtitleOptions);
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("Error - ") + error.what(), this);
    }
    co_return;
}

// The game ships no voice recordings: the subtitles carry every phrase, so nothing is loaded
// here and the clips stay empty. The hook stays so a voice-language change has one place to go.
void VoiceSubController::UpdateClips() {}

void VoiceSubController::EnableStep() {
    UpdateClips();
    Managers::LocalizationManager::OnVoiceUpdate.Add(this, &VoiceSubController::UpdateClips);
}

void VoiceSubController::DisableStep() {
    Managers::LocalizationManager::OnVoiceUpdate.Remove(this, &VoiceSubController::UpdateClips);
}

} // namespace Objects::SubControllers
