#include "game/ui/portrait/SwipeGestureAnimation.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/math/Scalar.h"
#include "engine/text/Format.h"
#include "game/foundation/services/InputManager.h"

namespace UI::Game::Controllers {

using engine::ui::Element;
using engine::ui::Length;
using engine::ui::Translate2;
using Managers::InputManager;

namespace {

Translate2 TranslationOf(const Element& element) {
    return element.Style().translate ? *element.Style().translate : element.Resolved().translate;
}

} // namespace

SwipeGestureAnimation::SwipeGestureAnimation(engine::Component& runner, std::shared_ptr<Element> root)
    : _runner(runner), _root(std::move(root)) {
    Initialize();
}

SwipeGestureAnimation::~SwipeGestureAnimation() {
    Dispose();
}

void SwipeGestureAnimation::Initialize() {
    if (!_root) {
        engine::Log::Warning("SwipeGestureAnimation: root element not found");
        return;
    }
    _loopWait = static_cast<double>(AnimationDuration) + static_cast<double>(AnimationPause);
    _emptyWait = 1.0;
    for (std::size_t i = 0; i < Hints.size(); ++i) {
        _hints[i] = _root->Query(Hints[i].first);
        if (!_hints[i]) engine::Log::Warning(std::string(Hints[i].first) + " not found");
    }
    SetHintsVisible(false);
    for (const auto& hint : _hints)
        if (hint) hint->SetOpacity(0.0f);
    StopRoutine(_monitor);
    _monitor = _runner.StartRoutine(InactivityMonitor());
    if (!_subscribed) {
        InputManager::OnScreenPressAction.Add(this, &SwipeGestureAnimation::OnScreenPress);
        _subscribed = true;
    }
}

void SwipeGestureAnimation::OnScreenPress(bool pressed) {
    _screenPressPressed = pressed;
}

void SwipeGestureAnimation::FrameStep(float dt) {
    if (_isPlayerActive && !_isAnimating && _inactivityTimer < InactivityThreshold - 1.0f) {
        _inactivityTimer += dt;
        return;
    }
    const engine::Vector2 look = InputManager::Look;
    const engine::Vector2 change{look.x - _lastLookInput.x, look.y - _lastLookInput.y};
    if (change.Magnitude() > 0.01f) {
        _lastLookInput = look;
        if (_screenPressPressed && look.Magnitude() > 0.1f && !_isPlayerActive) {
            _inactivityTimer = 0.0f;
            _isPlayerActive = true;
            StopSmoothly();
        }
        return;
    }
    if (_isPlayerActive) {
        _inactivityTimer += dt;
        if (_inactivityTimer >= InactivityThreshold) {
            _isPlayerActive = false;
            StartSmoothly();
        }
    }
}

engine::Routine SwipeGestureAnimation::InactivityMonitor() {
    // Adds to the same timer as the frame step, so the hints come at about half the threshold.
    while (_runner.Enabled()) {
        co_await engine::WaitSeconds(CheckInterval);
        if (_isPlayerActive && !_isAnimating) {
            _inactivityTimer += CheckInterval;
            if (_inactivityTimer >= InactivityThreshold) {
                _isPlayerActive = false;
                StartSmoothly();
            }
        }
    }
}

void SwipeGestureAnimation::ForceShowGestures() {
    _inactivityTimer = InactivityThreshold;
    if (_isPlayerActive) {
        _isPlayerActive = false;
        StartSmoothly();
    }
}

void SwipeGestureAnimation::ForceHideGestures() {
    if (!_isPlayerActive) {
        _inactivityTimer = 0.0f;
        _isPlayerActive = true;
        StopSmoothly();
    }
}

void SwipeGestureAnimation::StartSmoothly() {
    if (_isAnimating) return;
    _isAnimating = true;
    SetHintsVisible(true);
    StopRoutine(_fade);
    _fade = _runner.StartRoutine(FadeInThenLoop());
}

void SwipeGestureAnimation::StopSmoothly() {
    if (!_isAnimating) return;
    _isAnimating = false;
    StopRoutine(_animationLoop);
    StopRoutine(_fade);
    _fade = _runner.StartRoutine(FadeOutThenHide());
}

engine::Routine SwipeGestureAnimation::Fade(float from, float to, float duration) {
    float elapsed = 0.0f;
    while (elapsed < duration) {
        elapsed += engine::Time::FrameTime();
        const float opacity = engine::math::Lerp(from, to, engine::math::Clamp01(elapsed / duration));
        for (const auto& hint : _hints)
            if (hint) hint->SetOpacity(opacity);
        co_await engine::NextFrame();
    }
    for (const auto& hint : _hints)
        if (hint) hint->SetOpacity(to);
}

engine::Routine SwipeGestureAnimation::FadeInThenLoop() {
    co_await Fade(0.0f, ShownOpacity, FadeDuration);
    _animationLoop = _runner.StartRoutine(AnimationLoop());
}

engine::Routine SwipeGestureAnimation::FadeOutThenHide() {
    co_await Fade(ShownOpacity, 0.0f, FadeDuration);
    SetHintsVisible(false);
}

engine::Routine SwipeGestureAnimation::AnimationLoop() {
    while (_isAnimating && !_isPlayerActive) {
        bool any = false;
        for (const auto& hint : _hints)
            any = any || hint != nullptr;
        if (!any) {
            co_await engine::WaitSeconds(_emptyWait);
            continue;
        }
        _entries.clear();
        for (std::size_t i = 0; i < Hints.size(); ++i)
            if (_hints[i] && _hints[i]->Opacity() > 0.2f) _entries.emplace_back(_hints[i], Hints[i].second);
        // The last round's moves ended during the pause; only their stale handles are left.
        StopMoves();
        for (const auto& [element, direction] : _entries)
            _moves.push_back(_runner.StartRoutine(Move(element, direction)));
        co_await engine::WaitSeconds(_loopWait);
    }
}

engine::Routine SwipeGestureAnimation::Move(std::shared_ptr<Element> element, engine::Vector2 direction) {
    if (!element || _isPlayerActive) co_return;
    const Translate2 start = TranslationOf(*element);
    const float targetX = start.x.value + direction.x * MoveDistance;
    const float targetY = start.y.value + direction.y * MoveDistance;
    float elapsed = 0.0f;
    while (elapsed < AnimationDuration && !_isPlayerActive) {
        elapsed += engine::Time::FrameTime();
        const float rest = 1.0f - elapsed / AnimationDuration;
        const float eased = engine::math::Clamp01(1.0f - rest * rest * rest);
        element->Style().translate =
            Translate2{Length::Px(engine::math::Lerp(start.x.value, targetX, eased)),
                       Length::Px(engine::math::Lerp(start.y.value, targetY, eased))};
        co_await engine::NextFrame();
    }
    element->Style().translate = start;
}

void SwipeGestureAnimation::StopRoutine(engine::RoutineHandle& handle) {
    if (handle) _runner.StopRoutine(handle);
    handle = {};
}

void SwipeGestureAnimation::StopMoves() {
    for (auto& move : _moves)
        StopRoutine(move);
    _moves.clear();
}

void SwipeGestureAnimation::SetHintsVisible(bool visible) {
    for (const auto& hint : _hints)
        if (hint) hint->SetVisible(visible);
}

void SwipeGestureAnimation::Dispose() {
    StopRoutine(_animationLoop);
    StopRoutine(_monitor);
    StopRoutine(_fade);
    // The moves read this object every frame, so they cannot outlive it.
    StopMoves();
    SetHintsVisible(false);
    if (_subscribed) {
        InputManager::OnScreenPressAction.Remove(this, &SwipeGestureAnimation::OnScreenPress);
        _subscribed = false;
    }
}

std::string SwipeGestureAnimation::DebugInfo() const {
    return engine::text::Format("Inactivity: {0:F1}s, Active: {1}, Animating: {2}", _inactivityTimer,
                                _isPlayerActive, _isAnimating);
}

} // namespace UI::Game::Controllers
