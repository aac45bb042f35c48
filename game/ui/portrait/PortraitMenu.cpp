#include "game/ui/portrait/PortraitMenu.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/platform/Gallery.h"
#include "engine/reflect/Reflect.h"
#include "engine/text/Format.h"
#include "engine/toolkit/ManagerRegistry.h"
#include "game/foundation/framework/TaskYieldExtensions.h"
#include "game/foundation/media/LocalizationManager.h"
#include "game/foundation/services/InputManager.h"
#include "game/foundation/services/PlayerEvents.h"
#include "game/ui/ScreenshotManager.h"
#include "game/ui/pages/AnimateUtils.h"
#include "game/ui/pages/UIBaseController.h"

#include <exception>
#include <stdexcept>

namespace UI::Game::Menus {

using engine::platform::Gallery;
using engine::platform::GalleryPermission;
using engine::ui::Button;
using engine::ui::Label;
using Managers::LocalizationManager;
using Managers::Events::PlayerEvents;
using UI::Utils::AnimateUtils;
using Vantorel::Api::Extensions::TaskYieldExtensions;

ENGINE_REFLECT(PortraitMenu, "UI.Game.Menus.PortraitMenu", engine::Component) {
    type.Field("page", &PortraitMenu::page);
    type.Field("uiBaseController", &PortraitMenu::uiBaseController);
    type.Field("vfxEffectObject", &PortraitMenu::vfxEffectObject);
    type.Field("enableSwipeGestures", &PortraitMenu::enableSwipeGestures);
    type.Field("swipeInactivityThreshold", &PortraitMenu::swipeInactivityThreshold);
    type.Field("swipeAnimationDuration", &PortraitMenu::swipeAnimationDuration);
    type.Operation("Enable", &PortraitMenu::Enable);
    type.Operation("Disable", &PortraitMenu::Disable);
}

namespace {

template <class T> std::shared_ptr<T> FindOrWarn(const engine::ui::Element& root, std::string_view name) {
    auto found = root.Query<T>(name);
    if (!found) engine::Log::Warning(std::string(name) + " not found");
    return found;
}

// Runs one button action; a failure is logged with its prefix and goes no further.
template <class F> void Guarded(const char* prefix, const engine::Component* context, F&& action) {
    try {
        action();
    } catch (const std::exception& error) {
        engine::Log::Error(std::string(prefix) + error.what(), context);
    }
}

} // namespace

void PortraitMenu::Enable() {
    try {
        SetVfx(false);
        FindElements();
        BindButtons();
        for (const auto& button : {_screenshotButton, _backButton, _previousButton, _nextButton})
            AnimateUtils::AddButtonHoverAndClickEffects(button);
        if (enableSwipeGestures) StartSwipeGestures();
        PlayerEvents::RaiseCharacterState(Shared::Enums::CharacterState::Portrait);
        PlayerEvents::OnActionStateChanged.Add(this, &PortraitMenu::OnActionStateChanged);
        LocalizationManager::OnTextUpdate.Add(this, &PortraitMenu::OnTextUpdate);
        _open = true;
        _currentState = PortraitActionState::Idle;
        OnTextUpdate();
        engine::Log::Info("PortraitMenu enabled successfully", this);
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("Error enabling PortraitMenu: ") + error.what(), this);
    }
}

void PortraitMenu::FindElements() {
    UIBaseController* host = uiBaseController.Get();
    if (host) host->NavigateToPage(page.Get());
    if (!host || !host->pageRootElement)
        throw Managers::MissingComponentError("Root visual element not found");
    _root = host->pageRootElement;
    _screenshotButton = FindOrWarn<Button>(*_root, "screenshotButton");
    _backButton = FindOrWarn<Button>(*_root, "backButton");
    _previousButton = FindOrWarn<Button>(*_root, "previousButton");
    _nextButton = FindOrWarn<Button>(*_root, "nextButton");
    _animationNameLabel = FindOrWarn<Label>(*_root, "animationNameLabel");
}

void PortraitMenu::BindButtons() {
    // The page owns the buttons and their handler lists; both go when the page is cleared.
    if (_screenshotButton)
        _screenshotButton->Clicked().Add([this]() {
            if (!_takingPhoto) StartRoutine(TakePhoto());
        });
    if (_backButton)
        _backButton->Clicked().Add([this]() {
            Guarded("Error navigating back: ", this, [this]() {
                UIBaseController* host = uiBaseController.Get();
                if (!host) throw std::runtime_error("uiBaseController is null");
                host->NavigateBack();
            });
        });
    if (_previousButton)
        _previousButton->Clicked().Add([this]() {
            Guarded("Error going to previous portrait: ", this,
                    []() { PlayerEvents::RaisePreviousPortrait(); });
        });
    if (_nextButton)
        _nextButton->Clicked().Add([this]() {
            Guarded("Error going to next portrait: ", this, []() { PlayerEvents::RaiseNextPortrait(); });
        });
}

void PortraitMenu::StartSwipeGestures() {
    try {
        _swipeGestureAnimation = std::make_unique<Controllers::SwipeGestureAnimation>(*this, _root);
        _swipeGestureAnimation->InactivityThreshold = swipeInactivityThreshold;
        _swipeGestureAnimation->AnimationDuration = swipeAnimationDuration;
        _swipeGestureAnimation->Initialize();
        engine::Log::Info("Swipe gestures initialized", this);
    } catch (const std::exception& error) {
        _swipeGestureAnimation.reset();
        engine::Log::Error(std::string("Error initializing swipe gestures: ") + error.what(), this);
    }
}

void PortraitMenu::FrameStep() {
    if (_swipeGestureAnimation) _swipeGestureAnimation->FrameStep(engine::Time::FrameTime());
}

void PortraitMenu::OnActionStateChanged(PortraitActionState state) {
    try {
        _currentState = state;
        WritePoseLabel();
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("Error updating action state: ") + error.what(), this);
    }
}

void PortraitMenu::OnTextUpdate() {
    try {
        auto* texts = engine::toolkit::Managers::Find<LocalizationManager>();
        if (!texts) throw std::runtime_error("LocalizationManager is null");
        if (_backButton) _backButton->SetText(texts->GetLocalizedValue("back_label"));
        WritePoseLabel();
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("Error updating localization: ") + error.what(), this);
    }
}

void PortraitMenu::WritePoseLabel() {
    if (!_animationNameLabel) return;
    auto* texts = engine::toolkit::Managers::Find<LocalizationManager>();
    if (!texts) throw std::runtime_error("LocalizationManager is null");
    // The pose goes by its number: the label is the same in every language.
    _animationNameLabel->SetText(engine::text::Format(
        "{0} - {1}", texts->GetLocalizedValue("animation_name_label"), static_cast<int>(_currentState)));
}

void PortraitMenu::SetVfx(bool on) {
    if (auto* vfx = vfxEffectObject.Get()) vfx->SetActive(on);
}

engine::Routine PortraitMenu::TakePhoto() {
    _takingPhoto = true;
    const std::shared_ptr<Button> button = _screenshotButton;
    UIBaseController* host = uiBaseController.Get();
    const std::shared_ptr<engine::ui::Element> root = host ? host->Root() : nullptr;
    if (button) button->SetEnabled(false);
    // Taken out of the layout rather than made invisible: the hints set their own visibility,
    // which would show them in the photo.
    const auto display = root ? root->Style().display : std::nullopt;
    if (root) root->SetDisplay(engine::ui::DisplayMode::None);
    SetVfx(true);
    for (int i = 0; i < 3; ++i)
        co_await engine::NextFrame();

    bool granted = Gallery::CheckWritePermission() == GalleryPermission::Granted;
    if (!granted) {
        engine::Task<GalleryPermission> request = Gallery::RequestWritePermission();
        co_await TaskYieldExtensions::AsYield(request);
        granted =
            !request.IsFaulted() && !request.IsCanceled() && request.Result() == GalleryPermission::Granted;
    }
    if (granted) {
        if (auto* photos = engine::toolkit::Managers::Find<Managers::ScreenshotManager>())
            co_await photos->Capture();
        else
            engine::Log::Error("ScreenshotManager not found: no photo taken", this);
    }

    for (int i = 0; i < 5; ++i)
        co_await engine::NextFrame();
    SetVfx(false);
    if (root) root->Style().display = display;
    if (button) button->SetEnabled(true);
    _takingPhoto = false;
}

void PortraitMenu::ShowSwipeGestures(bool show) {
    if (!_swipeGestureAnimation) return;
    if (show)
        _swipeGestureAnimation->ForceShowGestures();
    else
        _swipeGestureAnimation->ForceHideGestures();
}

void PortraitMenu::SetSwipeInactivityThreshold(float threshold) {
    swipeInactivityThreshold = threshold;
    if (_swipeGestureAnimation) _swipeGestureAnimation->InactivityThreshold = threshold;
}

std::string PortraitMenu::GetSwipeDebugInfo() const {
    return _swipeGestureAnimation ? _swipeGestureAnimation->DebugInfo() : "Swipe gestures not initialized";
}

void PortraitMenu::Disable() {
    try {
        SetVfx(false);
        for (const auto& button : {_screenshotButton, _backButton, _previousButton, _nextButton})
            if (button) AnimateUtils::SetScale(*button, 1.0f);
        PlayerEvents::OnActionStateChanged.Remove(this, &PortraitMenu::OnActionStateChanged);
        LocalizationManager::OnTextUpdate.Remove(this, &PortraitMenu::OnTextUpdate);
        if (_swipeGestureAnimation) _swipeGestureAnimation->Dispose();
        _swipeGestureAnimation.reset();
        _open = false;
        engine::Log::Info("PortraitMenu disabled", this);
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("Error disabling PortraitMenu: ") + error.what(), this);
    }
}

void PortraitMenu::DestroyStep() {
    if (_open) Disable();
}

} // namespace UI::Game::Menus
