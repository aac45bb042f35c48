#pragma once
// The swipe hints of portrait mode: while the player does not swipe, four arrows round the cat
// fade in and move outward in a loop; a swipe fades them out and starts the wait again. A plain
// object owned by the portrait menu from its Enable to its Disable; its timed routines run on
// that menu (the runner), and the menu calls FrameStep every frame. Main thread only.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Element.h"

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace UI::Game::Controllers {

class SwipeGestureAnimation {
public:
    // The hint elements' names with the way each moves, in screen pixels (y grows downward).
    static constexpr std::array<std::pair<std::string_view, engine::Vector2>, 4> Hints{{
        {"topButton", {0.0f, -1.0f}},
        {"bottomButton", {0.0f, 1.0f}},
        {"leftButton", {-1.0f, 0.0f}},
        {"rightButton", {1.0f, 0.0f}},
    }};
    // The opacity the hints fade in to.
    static constexpr float ShownOpacity = 0.3f;

    // Keeps the runner and the root, sets the defaults and initializes.
    SwipeGestureAnimation(engine::Component& runner, std::shared_ptr<engine::ui::Element> root);
    ~SwipeGestureAnimation();
    SwipeGestureAnimation(const SwipeGestureAnimation&) = delete;
    SwipeGestureAnimation& operator=(const SwipeGestureAnimation&) = delete;

    float AnimationDuration = 1.0f;
    float MoveDistance = 30.0f;
    float FadeDuration = 0.3f;
    float InactivityThreshold = 7.0f;
    float CheckInterval = 0.5f;
    float AnimationPause = 0.7f;

    // Rebuilds the waits from the settings, finds and hides the hints, restarts the inactivity
    // monitor and listens to screen presses (once per object).
    void Initialize();
    // The per-frame check of the look input and the inactivity timer.
    void FrameStep(float dt);
    // Shows the hints now, as if the player had waited.
    void ForceShowGestures();
    // Hides the hints now, as if the player had swiped.
    void ForceHideGestures();
    // Stops every hint routine, hides the hints and stops listening.
    void Dispose();
    // "Inactivity: {0:F1}s, Active: {1}, Animating: {2}".
    std::string DebugInfo() const;

    float InactivityTimer() const { return _inactivityTimer; }
    bool IsPlayerActive() const { return _isPlayerActive; }
    bool IsAnimating() const { return _isAnimating; }

private:
    void OnScreenPress(bool pressed);
    void StartSmoothly();
    void StopSmoothly();
    void StopRoutine(engine::RoutineHandle& handle);
    void StopMoves();
    void SetHintsVisible(bool visible);
    engine::Routine InactivityMonitor();
    engine::Routine Fade(float from, float to, float duration);
    engine::Routine FadeInThenLoop();
    engine::Routine FadeOutThenHide();
    engine::Routine AnimationLoop();
    engine::Routine Move(std::shared_ptr<engine::ui::Element> element, engine::Vector2 direction);

    engine::Component& _runner;
    std::shared_ptr<engine::ui::Element> _root;
    std::array<std::shared_ptr<engine::ui::Element>, 4> _hints;
    engine::RoutineHandle _animationLoop;
    engine::RoutineHandle _monitor;
    engine::RoutineHandle _fade;
    std::vector<engine::RoutineHandle> _moves;
    bool _isAnimating = false;
    float _inactivityTimer = 0.0f;
    bool _isPlayerActive = true;
    engine::Vector2 _lastLookInput{};
    bool _screenPressPressed = false;
    bool _subscribed = false;
    double _loopWait = 1.7;
    double _emptyWait = 1.0;
    std::vector<std::pair<std::shared_ptr<engine::ui::Element>, engine::Vector2>> _entries;
};

} // namespace UI::Game::Controllers
