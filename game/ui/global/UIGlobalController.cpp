#include "game/ui/global/UIGlobalController.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "engine/toolkit/ManagerRegistry.h"
#include "game/foundation/services/GameLogicManager.h"
#include "game/foundation/services/InputManager.h"
#include "game/foundation/services/PlayerEvents.h"
#include "game/foundation/services/SettingsManager.h"
#include "game/ui/global/PauseMenu.h"

#include <array>

namespace UI::Global {

using Managers::GameLogicManager;
using Managers::InputManager;
using Managers::Events::PlayerEvents;

ENGINE_REFLECT(UIGlobalController, "UI.Global.UIGlobalController", UIBaseController) {
    type.Field("pauseMenu", &UIGlobalController::pauseMenu);
    type.Field("deathMenu", &UIGlobalController::deathMenu);
}

void UIGlobalController::EnableStep() {
    UIBaseController::EnableStep();
    EnterState("None");
    InputManager::OnEscAction.Add(this, &UIGlobalController::HandleEscAction);
    GameLogicManager::OnPauseStateChanged.Add(this, &UIGlobalController::HandlePauseStateChanged);
    GameLogicManager::ResetState();
    GameLogicManager::OnPlayerDeathAction.Add(this, &UIGlobalController::HandleDeathAction);
}

void UIGlobalController::DisableStep() {
    UIBaseController::DisableStep();
    // A scene that unloads takes the state objects with it: entering a state then would switch on
    // objects that are already going.
    if (!Retired()) EnterState("None");
    InputManager::OnEscAction.Remove(this, &UIGlobalController::HandleEscAction);
    GameLogicManager::OnPauseStateChanged.Remove(this, &UIGlobalController::HandlePauseStateChanged);
    GameLogicManager::OnPlayerDeathAction.Remove(this, &UIGlobalController::HandleDeathAction);
    // Whoever still listens (the game clock) must not stay paused without an overlay.
    GameLogicManager::OnPauseStateChanged.Invoke(false);
}

void UIGlobalController::NavigateBack() {
    EnterState("Pause");
}

void UIGlobalController::HandlePauseStateChanged(bool paused) {
    EnterState(paused ? "Pause" : "None");
    PlayerEvents::RaisePlayerControllerStateChange(!paused);
}

std::string UIGlobalController::ObjectName(const engine::Component* component) {
    return component ? component->Owner().Name() : std::string();
}

void UIGlobalController::HandleEscAction() {
    const std::string current = CurrentStateName();
    if (current == ObjectName(deathMenu.Get())) return;
    auto* settings = engine::toolkit::Managers::Find<Managers::SettingsManager>();
    if (settings && settings->IsRebindingInProgress()) {
        engine::Log::Info("Escape pressed during rebinding - ignored.", this);
        return;
    }
    if (GameLogicManager::IsGamePaused()) {
        // From settings or credits Esc goes back one page; on the pause page it resumes.
        if (current != ObjectName(pauseMenu.Get()))
            EnterState("Pause");
        else
            GameLogicManager::OnPauseStateChanged.Invoke(false);
        return;
    }
    GameLogicManager::OnPauseStateChanged.Invoke(true);
}

void UIGlobalController::HandleDeathAction(Managers::DeathReason reason) {
    engine::Log::Error("HandleDeathAction", this);
    EnterState("Death");
    engine::Component* death = deathMenu.Get();
    if (!death) return;
    // By operation name, so the overlay needs no definition of the death page.
    const std::array<engine::reflect::Argument, 1> args{std::string(Managers::DeathReasonName(reason))};
    std::string error;
    if (!engine::reflect::InvokeOperation(*death, "DeathHandle", args, error))
        engine::Log::Error(error, this);
}

} // namespace UI::Global
