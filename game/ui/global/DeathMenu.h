#pragma once
// The death page of the overlay: the reason, the run's coins and distance counted up, two death
// sounds, a cat icon falling now and then, and Continue (once per run, after a rewarded advert),
// Restart and Quit. A scene component on the object named "Death"; the overlay's "Death" state
// calls Enable and Disable, and the overlay hands it the reason through "DeathHandle". Main
// thread only; its timed routines run on scaled time and stop when the page is left.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/reflect/AssetRef.h"
#include "engine/ui/LayoutDocument.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Label.h"
#include "game/foundation/services/DeathReason.h"

#include <memory>
#include <string>
#include <vector>

namespace engine::platform {
struct AdEventArgs;
}
namespace Shared::Components {
class AudioComponent;
}
namespace UI {
class UIBaseController;
}

namespace UI::Global::Menus {

class DeathMenu : public engine::Component {
    ENGINE_TYPE_NAME("UI.Global.Menus.DeathMenu")

public:
    using ClipRefs = std::vector<engine::AssetRef<engine::audio::AudioClip>>;

    // The page layout (editor-set).
    engine::AssetRef<engine::ui::LayoutDocument> page;
    // The overlay controller (editor-set).
    engine::Ref<UIBaseController> uiBaseController;
    // Plays the death sounds (editor-set).
    engine::Ref<Shared::Components::AudioComponent> backgroundDeathAudioComponent;
    // One of each list plays at every death (editor-set); an empty list plays nothing.
    ClipRefs backgroundDeathSounds;
    ClipRefs backgroundPlayerDeathSounds;

    // Whether a continue is left in this run.
    bool CanSeeAd() const { return _adCounts > 0; }
    // Continues left in this run.
    int AdCounts() const { return _adCounts; }

    // Shows the page and wires its buttons, texts and advert results.
    void Enable();
    // Unwires the page, stops its routines and sounds, and puts the overlay root back as it was.
    void Disable();
    // Takes the run's result and shows the reason, then starts the death sequence.
    void DeathHandle(Managers::DeathReason reason);
    // The localized text of a reason.
    std::string GetDeathReason(Managers::DeathReason reason) const;
    // Sets the title and the button captions.
    void OnManagerOnLocalizationUpdate();
    // A new run: one continue again.
    void OnRewardCountChanged();

    void OnContinueClicked();
    void OnRestartClicked();
    void OnQuitClicked();
    void OnAdsRewardedAction(const std::string& type, int amount);
    void OnAdsDismissedAction(const engine::platform::AdEventArgs& args);
    void OnAdsFailedToShowAction(const std::string& message);

protected:
    void CreationStep() override;
    void DestroyStep() override;

private:
    void Setup();
    void SetDefaults();
    void CheckAd();
    void Subscribe();
    void SetButtonsEnabled(bool enabled);
    // Shows everything at its end state: for a death whose sequence cannot run.
    void ShowWholePage();

    engine::Routine DeathSequence();
    engine::Routine StatsSteps();
    engine::Routine NumberCounter(std::shared_ptr<engine::ui::Label> label, float from, float to,
                                  float duration, std::string suffix);
    engine::Routine CatFalling();

    int _finalCoins = 0;
    float _finalDistance = 0.0f;
    int _adCounts = 1;
    std::shared_ptr<engine::ui::Element> _secondRoot;
    std::shared_ptr<engine::ui::Label> _deathLabel;
    std::shared_ptr<engine::ui::Label> _deathReasonLabel;
    std::shared_ptr<engine::ui::Label> _coinsLabel;
    std::shared_ptr<engine::ui::Label> _distanceLabel;
    std::shared_ptr<engine::ui::Element> _content;
    std::shared_ptr<engine::ui::Element> _statsContainer;
    std::shared_ptr<engine::ui::Element> _buttonsElement;
    std::shared_ptr<engine::ui::Element> _catFallingIcon;
    std::shared_ptr<engine::ui::Button> _continueButton;
    std::shared_ptr<engine::ui::Button> _restartButton;
    std::shared_ptr<engine::ui::Button> _quitButton;
    std::vector<std::pair<std::shared_ptr<engine::ui::Button>, engine::ui::ControlHandlerId>> _clicks;
    engine::RoutineHandle _deathCoroutine;
    engine::RoutineHandle _catFallingCoroutine;
    engine::RoutineHandle _pulseStatsCoroutine;
    engine::RoutineHandle _pulseButtonsCoroutine;
    bool _open = false;
};

} // namespace UI::Global::Menus
