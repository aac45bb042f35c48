#pragma once
// The run's heads-up display: run coins and blocks travelled with a punch on every change, the
// stamina bar that shakes harder as stamina falls, one icon per active bonus with its countdown
// or count, the lane tap buttons with arrow hints that fade out after the first blocks, a
// settings button that pauses, and the subtitle lanes. A scene component; the home run state
// calls Enable and Disable (Disable runs again when it is destroyed). It learns everything from
// the event channels and answers only through them. Main thread only; its fades, punches and
// countdowns are routines of its object, the shake runs in the late-frame step.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/reflect/AssetRef.h"
#include "engine/ui/LayoutDocument.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Image.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/controls/Slider.h"
#include "game/gameplay/run/bonuses/BaseBonus.h"
#include "game/ui/hud/SubtitleControllerUI.h"

#include <map>
#include <memory>

namespace UI {
class UIBaseController;
}

namespace UI::Game::Menus {

class GameMenu : public engine::Component {
    ENGINE_TYPE_NAME("UI.Game.Menus.GameMenu")

public:
    // Stamina and coin bonuses never get an icon.
    using BonusType = Managers::Bonuses::BonusType;

    // One icon on the HUD, owned by the icons map.
    struct BonusUIElement {
        BonusType Type = BonusType::DoubleCoin;
        std::shared_ptr<engine::ui::Element> Element;
        std::shared_ptr<engine::ui::Image> IconElement;
        std::shared_ptr<engine::ui::Label> TextLabel;
        engine::RoutineHandle Countdown{};
        float Duration = 0.0f;
        int StackCount = 0;
    };

    // The HUD's page layout (editor-set).
    engine::AssetRef<engine::ui::LayoutDocument> page;
    // The page host (editor-set).
    engine::Ref<UIBaseController> uiBaseController;
    // The block from which the arrow hints fade out (editor-set).
    int fadeStartPosition = 7;
    // The block at which they are gone (editor-set).
    int maxPosition = 8;
    // Seconds of one arrow fade (editor-set).
    float fadeDuration = 0.5f;
    // Radians per second of game time of the stamina shake (editor-set).
    float shakeSpeed = 15.0f;
    // The shake's amplitude at the top of the shaking range (editor-set).
    float minShakeAmplitude = 0.02f;
    // The shake's amplitude at low stamina (editor-set).
    float maxShakeAmplitude = 0.1f;

    // Shows a fresh page, wires it and subscribes; fails with "<name> not found" on the first
    // element the page lacks.
    void Enable();
    // Stops following the channels; running routines, the icons and the page stay.
    void Disable();

    // Blocks text and punch, then the arrow fade rule.
    void UpdateViewUI(int position);
    // Run coins text and punch.
    void OnTemporaryCoinsChanged(int value);
    // Bar value and shake amplitude.
    void OnUserInterfaceEventsOnOnStaminaChanged(float value);
    // Caption of the auto-move button.
    void OnPlayerEventsOnOnAutoMove(bool on);
    void OnAddDoubleCoin(Managers::Bonuses::BaseBonus* bonus, float duration);
    void OnAddStaminaStop(Managers::Bonuses::BaseBonus* bonus, float duration);
    void OnAddExtraLife(Managers::Bonuses::BaseBonus* bonus);
    void OnAddJumpOnWrongBlock(Managers::Bonuses::BaseBonus* bonus);
    void OnEndedDoubleCoin();
    void OnEndedStaminaStop();
    void OnEndedExtraLife();
    void OnEndedJumpOnWrongBlock();
    void OnDoubleCoinTimerChanged(float remaining);
    void OnStaminaStopTimerChanged(float remaining);

    // Arrow opacity at a block count.
    float CalculateOpacity(int position) const;
    // The icon of a kind, or null.
    const BonusUIElement* BonusIcon(BonusType type) const;
    // Whether the stamina bar shakes now, and how hard.
    bool IsShaking() const { return _isShaking; }
    float ShakeAmplitude() const { return _currentShakeAmplitude; }

protected:
    void LateFrameStep() override;
    void DestroyStep() override;

private:
    void SetLinks();
    void SetBinds();
    void Subscribe(bool on);
    void ShowNumber(const std::shared_ptr<engine::ui::Label>& label, engine::RoutineHandle& punch, int value);
    engine::Routine AnimateIncrease(std::shared_ptr<engine::ui::Label> label);
    engine::Routine FadeToPosition(int position);
    void SetArrows(float opacity);
    void UpdateStaminaVisual();

    // Bonus icons (GameMenuBonuses.cpp).
    void AddEffectTimerToUI(BonusType type, Managers::Bonuses::BaseBonus* bonus, float duration);
    void AddEffectStackToUI(BonusType type, Managers::Bonuses::BaseBonus* bonus);
    void CreateBonusElement(BonusType type, Managers::Bonuses::BaseBonus* bonus, float duration, int count);
    void EndStack(BonusType type);
    void RemoveBonusFromUI(BonusType type);
    void ClearBonusIcons();
    engine::Routine CountdownTimer(BonusType type);
    void UpdateTimerText(BonusUIElement& icon, float remaining);
    void UpdateStackText(BonusUIElement& icon);

    std::unique_ptr<Controllers::SubtitleControllerUI> _subtitles;
    int _currentTargetPosition = -1;
    float _currentShakeAmplitude = 0.0f;
    float _pulsePhase = 0.0f;
    bool _isShaking = false;
    bool _subscribed = false;
    float _currentScale = 1.0f;
    float _currentRotate = 0.0f;
    std::map<BonusType, BonusUIElement> _effectsDictionary;
    // Icons taken off the HUD with their map cells, put up again for the next bonus: timed bonuses
    // come and go all run long.
    std::vector<std::map<BonusType, BonusUIElement>::node_type> _spareBonusIcons;
    engine::RoutineHandle _fade{};
    engine::RoutineHandle _coinsPunch{};
    engine::RoutineHandle _distancePunch{};

    std::shared_ptr<engine::ui::Element> _effectsVisualElement;
    std::shared_ptr<engine::ui::Element> _subtitlesElement;
    std::shared_ptr<engine::ui::Slider> _staminaSlider;
    std::shared_ptr<engine::ui::Button> _settingsButton;
    std::shared_ptr<engine::ui::Label> _coinsLabel;
    std::shared_ptr<engine::ui::Label> _distanceTraveledLabel;
    std::shared_ptr<engine::ui::Button> _leftButton;
    std::shared_ptr<engine::ui::Button> _rightButton;
    std::shared_ptr<engine::ui::Element> _leftArrow;
    std::shared_ptr<engine::ui::Element> _rightArrow;
    std::shared_ptr<engine::ui::Button> _autoMoveButton;
};

} // namespace UI::Game::Menus
