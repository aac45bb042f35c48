#pragma once
// The home screen: the permanent coins, a pulsing start button that sends "ON_START", and the
// ways to customization, the shop, portrait mode and the pause overlay. A scene component; the
// home state "Cave" calls Enable and Disable; the start button pulses in the late-frame step.
// Main thread only.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/reflect/AssetRef.h"
#include "engine/ui/LayoutDocument.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Label.h"

#include <memory>

namespace UI {
class UIBaseController;
}

namespace UI::Game::Menus {

class CaveMenu : public engine::Component {
    ENGINE_TYPE_NAME("UI.Game.Menus.CaveMenu")

public:
    // The cave page layout (editor-set).
    engine::AssetRef<engine::ui::LayoutDocument> page;
    // The page host whose state machine the buttons drive (editor-set).
    engine::Ref<UIBaseController> uiBaseController;
    // Radians per second of the start button's pulse (editor-set).
    float pulseSpeed = 2.0f;
    // How far the pulse scales the start button (editor-set).
    float pulseAmplitude = 0.1f;

    // Shows the page, wires it, starts the pulse and shows the coins; fails with
    // "<name> not found" on the first element the page lacks.
    void Enable();
    // Stops the pulse, resets the buttons' scales and forgets the page.
    void Disable();
    // Sends "ON_START".
    void OnStartButtonClicked();
    // Shows the permanent coins with thousands separators.
    void OnCoinsChanged(int value);

    // Whether the start button pulses now.
    bool IsPulsing() const { return _isPulsing; }

protected:
    void LateFrameStep() override;

private:
    void SetLinks();
    void SetBinds();
    void ApplyVisualEffects();
    void PulseStartButton();

    float _pulsePhase = 0.0f;
    bool _isPulsing = false;
    std::shared_ptr<engine::ui::Element> _root;
    std::shared_ptr<engine::ui::Label> _coinsLabel;
    std::shared_ptr<engine::ui::Button> _cameraButton;
    std::shared_ptr<engine::ui::Button> _settingsButton;
    std::shared_ptr<engine::ui::Button> _customizationButton;
    std::shared_ptr<engine::ui::Button> _startButton;
    std::shared_ptr<engine::ui::Button> _shopButton;
};

} // namespace UI::Game::Menus
