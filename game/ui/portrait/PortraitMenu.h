#pragma once
// Portrait mode, the home state "Portrait": the posed cat with previous and next buttons, a label
// naming the pose, a button that saves a photo of the screen without the interface to the
// gallery, and the swipe hints. A scene component; the state calls Enable and Disable (Disable
// runs again when the component is destroyed); the hints get their frame step from this
// component's frame step, and the photo sequence is a timed routine of it. Main thread only.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/AssetRef.h"
#include "engine/ui/LayoutDocument.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Label.h"
#include "game/foundation/PortraitActionState.h"
#include "game/ui/portrait/SwipeGestureAnimation.h"

#include <memory>
#include <string>

namespace UI {
class UIBaseController;
}

namespace UI::Game::Menus {

class PortraitMenu : public engine::Component {
    ENGINE_TYPE_NAME("UI.Game.Menus.PortraitMenu")

public:
    using PortraitActionState = Entities::Player::Controllers::Animations::PortraitActionState;

    // The portrait page layout (editor-set).
    engine::AssetRef<engine::ui::LayoutDocument> page;
    // The home page host (editor-set).
    engine::Ref<UIBaseController> uiBaseController;
    // Switched on only while a photo is taken (editor-set).
    engine::Ref<engine::SceneObject> vfxEffectObject;
    // Whether the swipe hints run (editor-set).
    bool enableSwipeGestures = true;
    // Seconds of the hints' inactivity timer before they show (editor-set).
    float swipeInactivityThreshold = 7.0f;
    // Seconds of one outward move of the hints (editor-set).
    float swipeAnimationDuration = 1.0f;

    // Shows the page, wires its buttons, starts the hints and announces the portrait screen.
    void Enable();
    // Resets the buttons, stops listening and disposes the hints.
    void Disable();
    // Remembers the pose and names it on the label.
    void OnActionStateChanged(PortraitActionState state);
    // The back and pose texts in the current language.
    void OnTextUpdate();

    // Forces the hints on or off.
    void ShowSwipeGestures(bool show);
    // Changes the hints' threshold.
    void SetSwipeInactivityThreshold(float threshold);
    // The hints' state in one line, or "Swipe gestures not initialized".
    std::string GetSwipeDebugInfo() const;

    // The hints while the page is open, else null.
    Controllers::SwipeGestureAnimation* SwipeGestures() const { return _swipeGestureAnimation.get(); }
    // True from the screenshot press until the interface is back.
    bool IsTakingPhoto() const { return _takingPhoto; }

protected:
    void FrameStep() override;
    void DestroyStep() override;

private:
    void FindElements();
    void BindButtons();
    void StartSwipeGestures();
    void WritePoseLabel();
    void SetVfx(bool on);
    engine::Routine TakePhoto();

    std::shared_ptr<engine::ui::Element> _root;
    std::shared_ptr<engine::ui::Button> _screenshotButton;
    std::shared_ptr<engine::ui::Button> _backButton;
    std::shared_ptr<engine::ui::Button> _previousButton;
    std::shared_ptr<engine::ui::Button> _nextButton;
    std::shared_ptr<engine::ui::Label> _animationNameLabel;
    std::unique_ptr<Controllers::SwipeGestureAnimation> _swipeGestureAnimation;
    PortraitActionState _currentState = PortraitActionState::Idle;
    bool _open = false;
    bool _takingPhoto = false;
};

} // namespace UI::Game::Menus
