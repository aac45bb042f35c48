#pragma once
// Registry manager: the subtitle lanes. The normal lane cuts the text in progress; the
// priority lane queues texts behind each other. Each line becomes a label handed to the HUD,
// which fades out at the end of its time and takes itself off screen.

#include "engine/core/Task.h"
#include "engine/core/Wait.h"
#include "engine/math/Color.h"
#include "engine/toolkit/Manager.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {
class Label;
} // namespace engine::ui

namespace Managers {

class SubtitleManager : public engine::toolkit::Manager {
    ENGINE_TYPE_NAME("Managers.SubtitleManager")
public:
    // How one text is shown.
    struct SubtitleOptions {
        float duration = 5.0f;          // seconds each line stays
        float delayBetweenParts = 0.4f; // seconds between two lines of one text
        bool splitByNewLines = true;    // one line per line break
    };

    // One shown line.
    struct Subtitle {
        std::string Text;      // the line as shown
        float Duration = 0.0f; // seconds on screen, the last FadeDuration of them fading
        std::shared_ptr<engine::ui::Label> LineObject; // null once the line was taken off screen
        bool IsPriority = false;                       // which lane it belongs to
    };

    static constexpr int MaxMessages = 10;         // most normal lines kept at once
    static constexpr float FadeDuration = 0.5f;    // seconds of a line's fade-out
    static constexpr float DefaultDuration = 5.0f; // seconds used for a duration of 0 or less

    // Shows an already localized text on the normal lane, cutting the text in progress there.
    void ShowSubtitle(std::string text, SubtitleOptions options);
    // The same with the default options.
    void ShowSubtitle(std::string text);
    // Shows an already localized text on the priority lane once the text before it has shown all its lines.
    void ShowPrioritySubtitle(std::string text, SubtitleOptions options);
    // The same with the default options.
    void ShowPrioritySubtitle(std::string text);

    // 80 ms of reading time per character of the part.
    static int CalculateDelayForWord(std::string_view part);
    // 400 ms of reading time for a comma.
    static int CalculateCommaPause();

    // The lines of the lane's current text still on screen, oldest first.
    const std::vector<std::shared_ptr<Subtitle>>& ActiveSubtitles(bool isPriority) const;
    // True while a text runs on the lane.
    bool IsProcessing(bool isPriority) const {
        return isPriority ? _isProcessingPriority : _isProcessingNormal;
    }

private:
    // The normal lane's entry: cuts the running text, runs the lane, logs failures.
    engine::Task<> RunNormal(std::string text, SubtitleOptions options);
    // The priority lane's entry: runs the lane, logs failures.
    engine::Task<> RunPriority(std::string text, SubtitleOptions options);
    // Waits for the lane, then shows the text whole or line by line.
    engine::Task<> ProcessSubtitle(std::string text, SubtitleOptions options, bool isPriority);
    // Shows the parts one after another with the pause between them.
    engine::Task<> ProcessSubtitlePartsAsync(std::vector<std::string> parts, SubtitleOptions options,
                                             bool isPriority, engine::CancelToken token);
    // Shows one line, hands it to the HUD and starts its fade-out.
    engine::Task<> AddSubtitle(std::string text, float duration, bool isPriority);
    // Waits out the line's reading time, fades it on the game clock and removes it.
    engine::Task<> FadeOutSubtitle(std::shared_ptr<Subtitle> subtitle);
    // Drops the line from its lane and takes its label off screen.
    void RemoveSubtitle(const std::shared_ptr<Subtitle>& subtitle);
    // A label styled for a subtitle line.
    std::shared_ptr<engine::ui::Label> CreateLine(const std::string& text) const;

    // Colour of every line.
    engine::Color _fontColor{0.0f, 0.0f, 0.0f, 0.78f};
    // Lines of each lane's current text still on screen, oldest first.
    std::vector<std::shared_ptr<Subtitle>> _activeNormalSubtitles;
    std::vector<std::shared_ptr<Subtitle>> _activePrioritySubtitles;
    // Cancellation of each lane's running text, or none.
    std::optional<engine::CancelSource> _currentNormalCts;
    std::optional<engine::CancelSource> _currentPriorityCts;
    // A text runs on the lane.
    bool _isProcessingNormal = false;
    bool _isProcessingPriority = false;
};

} // namespace Managers
