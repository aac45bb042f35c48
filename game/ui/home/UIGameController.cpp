#include "game/ui/home/UIGameController.h"

#include "engine/reflect/Reflect.h"

namespace UI::Game {

ENGINE_REFLECT(UIGameController, "UI.Game.UIGameController", UIBaseController) {}

void UIGameController::EnableStep() {
    UIBaseController::EnableStep();
    EnterState("Cave");
}

void UIGameController::DisableStep() {
    UIBaseController::DisableStep();
    // A scene that unloads takes the state objects with it: entering a state then would switch on
    // objects that are already going.
    if (!Retired()) EnterState("Cave");
}

void UIGameController::NavigateBack() {
    EnterState("Cave");
}

} // namespace UI::Game
