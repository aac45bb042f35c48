/*
 * Runs two subtitle lanes as coroutines, each with its own processing flag, cancel source and list
 * of lines. A public call detaches a lane task, which waits in ProcessSubtitle until the flag is
 * free, takes it, splits the text if asked and passes each line to AddSubtitle. That builds a
 * label, announces it through EventManager and detaches a fade task for it. A lane is therefore
 * released once its last line has been added, not when that line has left the screen.
 */
#include "game/foundation/media/SubtitleManager.h"

#include "engine/core/Log.h"
#include "engine/math/Scalar.h"
#include "engine/reflect/Reflect.h"
#include "engine/text/Utf8.h"
#include "engine/ui/controls/Label.h"
#include "game/foundation/services/EventManager.h"
#include "game/foundation/services/GameLogicManager.h"

#include <algorithm>
#include <exception>

namespace Managers {

ENGINE_REFLECT(SubtitleManager, "Managers.SubtitleManager", engine::toolkit::Manager) {}

namespace {
constexpr int NormalLanePollMilliseconds = 100;
constexpr int PriorityLanePollMilliseconds = 500;
constexpr float LineFontSize = 47.0f;

float LineDuration(float duration) {
    return duration <= 0.0f ? SubtitleManager::DefaultDuration : duration;
}

// Every line break starts a part, so blank lines keep their place in the rhythm.
std::vector<std::string> SplitAtLineBreaks(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, end - start));
        // After a trailing break start equals the text's size, for which substr returns an empty
        // string instead of throwing: "a\n" gives "a" and "".
        start = end + 1;
    }
}
} // namespace

void SubtitleManager::ShowSubtitle(std::string text, SubtitleOptions options) {
    // The lanes belong to the manager: a trigger that asked for a line and is then destroyed
    // must not take the lane down with it.
    engine::OwnerScope scope(Id());
    RunNormal(std::move(text), options).Detach();
}

void SubtitleManager::ShowSubtitle(std::string text) {
    ShowSubtitle(std::move(text), SubtitleOptions{});
}

void SubtitleManager::ShowPrioritySubtitle(std::string text, SubtitleOptions options) {
    engine::OwnerScope scope(Id());
    RunPriority(std::move(text), options).Detach();
}

void SubtitleManager::ShowPrioritySubtitle(std::string text) {
    ShowPrioritySubtitle(std::move(text), SubtitleOptions{});
}

int SubtitleManager::CalculateDelayForWord(std::string_view part) {
    return static_cast<int>(engine::text::Utf8Length(part)) * 80;
}

int SubtitleManager::CalculateCommaPause() {
    return 400;
}

const std::vector<std::shared_ptr<SubtitleManager::Subtitle>>&
SubtitleManager::ActiveSubtitles(bool isPriority) const {
    return isPriority ? _activePrioritySubtitles : _activeNormalSubtitles;
}

engine::Task<> SubtitleManager::RunNormal(std::string text, SubtitleOptions options) {
    try {
        // A split text sees the cancel through its token, between parts; lines already shown are
        // not removed and finish their own fade.
        if (_isProcessingNormal) {
            if (_currentNormalCts) _currentNormalCts->Cancel();
            _currentNormalCts.reset();
            // Gives the cancelled text a frame to unwind and lower the flag; if it needs longer,
            // ProcessSubtitle goes on polling.
            co_await engine::NextFrame();
        }
        co_await ProcessSubtitle(std::move(text), options, false);
    } catch (const engine::TaskCanceled&) {
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("Error in ShowSubtitle: ") + error.what());
    }
}

engine::Task<> SubtitleManager::RunPriority(std::string text, SubtitleOptions options) {
    try {
        co_await ProcessSubtitle(std::move(text), options, true);
    } catch (const engine::TaskCanceled&) {
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("Error in ShowPrioritySubtitle: ") + error.what());
    }
}

engine::Task<> SubtitleManager::ProcessSubtitle(std::string text, SubtitleOptions options, bool isPriority) {
    bool& processing = isPriority ? _isProcessingPriority : _isProcessingNormal;
    std::optional<engine::CancelSource>& source = isPriority ? _currentPriorityCts : _currentNormalCts;
    // A loop, not a single wait: several texts can be waiting, and another may have taken the lane
    // during the delay.
    while (processing)
        co_await engine::Delay(isPriority ? PriorityLanePollMilliseconds : NormalLanePollMilliseconds);

    // No co_await separates the last check from this line, so no other task on the same thread can
    // take the lane in between.
    processing = true;
    // A finished text leaves its source behind, so a fresh one replaces it. Its lines still on
    // screen drop out of the list below, but their fade tasks still hold them and take their
    // labels down.
    if (source) source->Cancel();
    source.emplace();
    const engine::CancelToken token = source->Token();
    (isPriority ? _activePrioritySubtitles : _activeNormalSubtitles).clear();

    try {
        if (options.splitByNewLines && text.find('\n') != std::string::npos)
            co_await ProcessSubtitlePartsAsync(SplitAtLineBreaks(text), options, isPriority, token);
        else
            co_await AddSubtitle(std::move(text), LineDuration(options.duration), isPriority);
    } catch (const engine::TaskCanceled&) {
        processing = false;
        // Only a cancelled text raises the audio stop; other failures just free the lane. Both
        // rethrow to the Run method, which swallows the cancel and logs standard exceptions.
        EventManager::RaiseStopSubtitleAudioComponent();
        throw;
    } catch (...) {
        processing = false;
        throw;
    }
    processing = false;
}

engine::Task<> SubtitleManager::ProcessSubtitlePartsAsync(std::vector<std::string> parts,
                                                          SubtitleOptions options, bool isPriority,
                                                          engine::CancelToken token) {
    for (std::size_t i = 0; i < parts.size(); ++i) {
        token.ThrowIfCancelled();
        co_await AddSubtitle(std::move(parts[i]), LineDuration(options.duration), isPriority);
        // Pauses lie between parts only: three parts at 0.4 s wait twice, 0.8 s in all.
        if (i + 1 < parts.size() && options.delayBetweenParts > 0.0f)
            co_await engine::WaitRealSeconds(options.delayBetweenParts, token);
    }
}

engine::Task<> SubtitleManager::AddSubtitle(std::string text, float duration, bool isPriority) {
    auto subtitle = std::make_shared<Subtitle>();
    subtitle->Text = std::move(text);
    subtitle->Duration = duration;
    subtitle->IsPriority = isPriority;
    subtitle->LineObject = CreateLine(subtitle->Text);
    EventManager::RaiseAddSubtitle(isPriority, subtitle->LineObject.get());
    FadeOutSubtitle(subtitle).Detach();

    if (isPriority) {
        _activePrioritySubtitles.push_back(subtitle);
        co_return;
    }
    co_await engine::NextFrame();
    _activeNormalSubtitles.push_back(subtitle);
    // The 11th line pushes out the oldest. Its fade task still holds the Subtitle, finds
    // LineObject null and ends without touching the label.
    if (_activeNormalSubtitles.size() > static_cast<std::size_t>(MaxMessages))
        RemoveSubtitle(_activeNormalSubtitles.front());
}

engine::Task<> SubtitleManager::FadeOutSubtitle(std::shared_ptr<Subtitle> subtitle) {
    // Reading time runs on during a pause; the fade itself is on the game clock and holds.
    const float wait = subtitle->Duration - FadeDuration;
    // A duration of 5 waits 4.5 s and then fades for 0.5; one of 0.3 skips the wait yet still
    // fades for the full 0.5.
    if (wait > 0.0f) co_await engine::WaitRealSeconds(wait);
    float elapsed = 0.0f;
    // RemoveSubtitle may reset the label between frames, hence the check on every pass. At 0.25 s
    // elapsed the opacity is 0.5.
    while (elapsed < FadeDuration && subtitle->LineObject) {
        elapsed += GameLogicManager::DeltaTime();
        subtitle->LineObject->SetOpacity(1.0f - engine::math::Clamp01(elapsed / FadeDuration));
        co_await engine::NextFrame();
    }
    RemoveSubtitle(subtitle);
}

void SubtitleManager::RemoveSubtitle(const std::shared_ptr<Subtitle>& subtitle) {
    const std::shared_ptr<Subtitle> keep = subtitle; // the reference may point into the list
    auto& lane = keep->IsPriority ? _activePrioritySubtitles : _activeNormalSubtitles;
    // Finds nothing on a second call or when a newer text has cleared the lane; a label that
    // remains is still taken down.
    std::erase(lane, keep);
    if (keep->LineObject) {
        keep->LineObject->RemoveFromParent();
        keep->LineObject.reset();
    }
}

std::shared_ptr<engine::ui::Label> SubtitleManager::CreateLine(const std::string& text) const {
    auto label = engine::ui::Label::Create();
    label->SetText(text);
    label->Style().color = _fontColor;
    label->Style().whiteSpace = engine::ui::WhiteSpace::Normal;
    label->Style().fontSize = LineFontSize;
    label->SetOpacity(1.0f);
    label->SetPicking(false);
    return label;
}

} // namespace Managers
