#include "tools/soak/SoakSteps.h"

#include "engine/core/World.h"
#include "engine/testing/UiDriver.h"
#include "engine/text/Format.h"
#include "engine/toolkit/ManagerRegistry.h"
#include "engine/toolkit/Messages.h"
#include "game/foundation/services/GameLogicManager.h"
#include "game/foundation/services/PlayerEvents.h"
#include "game/foundation/services/PlayerManager.h"
#include "game/gameplay/home/customization/CustomizationController.h"
#include "game/gameplay/home/decorations/DecorationController.h"
#include "game/gameplay/path/PathController.h"
#include "game/gameplay/player/PlayerController.h"
#include "game/gameplay/run/GameController.h"
#include "game/ui/global/UIGlobalController.h"
#include "game/ui/home/UIGameController.h"

#include <filesystem>

namespace soak {

namespace {

using Managers::GameLogicManager;

// Frame budgets at the fixed 60 frames a second: generous, so a loaded machine never trips them.
constexpr int StepBudget = 60 * 60;
constexpr int RunFrames = 60 * 20;

Entities::Player::PlayerController* Cat() {
    auto* players = engine::toolkit::Managers::Find<Managers::PlayerManager>();
    return players ? players->PlayerController() : nullptr;
}

} // namespace

bool Steps::StepUntil(const std::function<bool()>& condition, int frames, const std::string& what) {
    for (int i = 0; i < frames; ++i) {
        if (condition()) return true;
        _world.Step();
    }
    if (condition()) return true;
    _problem = "no " + what + " within " + std::to_string(frames) + " frames";
    return false;
}

void Steps::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i)
        _world.Step();
}

bool Steps::StartRun() {
    auto* run = _world.FindFirst<Healpers::Game::GameController>();
    if (!StepUntil([&] { return run && !run->IsResetting() && Cat() && Cat()->IsInitialized(); }, StepBudget,
                   "cat in the cave"))
        return false;
    engine::toolkit::Messages::Send("ON_START");
    ++_runs;
    return StepUntil([] { return Cat() && Cat()->IsRunActive(); }, StepBudget, "end of the intro");
}

// Auto-play for a while, then a death: by a tap towards the lane without a platform, or by
// letting the stamina run out with auto-play off.
bool Steps::RunThenDie(bool byFall) {
    if (!_subscribed) {
        GameLogicManager::OnPlayerDeathAction.Add([this](Managers::DeathReason) { _dead = true; });
        _subscribed = true;
    }
    _dead = false;
    Managers::Events::PlayerEvents::RaiseAutoMove(true);
    StepFrames(RunFrames);
    Managers::Events::PlayerEvents::RaiseAutoMove(false);
    if (_dead) {
        ++_deaths;
        return true;
    }
    auto* path = _world.FindFirst<Objects::Cave::Path::PathController>();
    if (byFall && path && Cat()) {
        const int next = Cat()->GetCurrentPathZ() + 1;
        Managers::Events::PlayerEvents::RaiseScreenTapChanged(!path->HasPlatformAtPosition(-1, next));
    }
    if (!StepUntil([this] { return _dead; }, StepBudget, byFall ? "fall" : "death by stamina")) return false;
    ++_deaths;
    return true;
}

// Presses a button of the death page the way a pointer does, again every half second while the
// page fades in or the advert counts down, until `done` holds.
bool Steps::PressOnDeathPage(const char* button, const std::function<bool()>& done) {
    auto* overlay = _world.FindFirst<UI::Global::UIGlobalController>();
    if (!overlay || !overlay->Root()) {
        _problem = "no overlay document";
        return false;
    }
    engine::testing::UiDriver pointer(overlay->Root());
    for (int frame = 0; frame < StepBudget * 2; ++frame) {
        if (done()) return true;
        if (frame % 30 == 0) pointer.Click(button);
        _world.Step();
    }
    if (done()) return true;
    _problem = std::string("nothing came of pressing ") + button;
    return false;
}

bool Steps::RunGoesOn() {
    auto* run = _world.FindFirst<Healpers::Game::GameController>();
    return run && !run->IsRestarting() && Cat() && Cat()->IsRunActive() && !GameLogicManager::IsGameEnd();
}

bool Steps::BackToCave() {
    auto* run = _world.FindFirst<Healpers::Game::GameController>();
    if (!PressOnDeathPage("quitButton", [&] { return run && !run->IsResetting() && !run->IsGameStarted(); }))
        return false;
    ++_returns;
    return true;
}

// Buys the first part or decoration not bought yet, wears or places it, and upgrades a
// decoration below its highest level.
void Steps::Shop() {
    using namespace Objects::Customizations;
    if (auto* parts = CustomizationController::Get()) {
        for (PartType type : AllPartTypes) {
            bool bought = false;
            for (const CustomizationPart* part : parts->GetPartsByType(type)) {
                if (parts->GetPartIsPurchased(type, part->data.objectName)) continue;
                bought = parts->PurchasePartNamed(type, part->data.objectName) &&
                         parts->EquipPartNamed(type, part->data.objectName);
                if (bought) ++_purchases;
                break;
            }
            if (bought) break;
        }
    }
    if (auto* decorations = _world.FindFirst<Healpers::Decorations::DecorationController>()) {
        for (auto* decoration : decorations->GetValidDefaultDecorations()) {
            const std::string name = decoration->DecorationName();
            if (!decorations->GetPurchasedDecoration(name)) {
                if (decorations->PurchaseDecorationNamed(name) && decorations->PlaceDecorationNamed(name)) ++_purchases;
                break;
            }
            if (decorations->UpgradeDecorationNamed(name)) {
                ++_purchases;
                break;
            }
        }
    }
}

// Number of photos in the album folder.
int Steps::PhotosInAlbum() const {
    std::error_code error;
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(_album, error))
        if (entry.path().extension() == ".png") ++count;
    return count;
}

// Portrait mode from the cave menu's photo button, one photo, the next pose, and back, all by
// pressing the pages' buttons.
bool Steps::Photo() {
    auto* home = _world.FindFirst<UI::Game::UIGameController>();
    if (!home || !home->Root()) {
        _problem = "no home document";
        return false;
    }
    engine::testing::UiDriver pointer(home->Root());
    const auto pressUntil = [&](const char* button, const std::function<bool()>& done, const std::string& what) {
        for (int frame = 0; frame < StepBudget; ++frame) {
            if (done()) return true;
            if (frame % 30 == 0) pointer.Click(button);
            _world.Step();
        }
        if (done()) return true;
        _problem = "no " + what + " after pressing " + button;
        return false;
    };
    const auto shown = [&](const char* name) { return pointer.Find(name) != nullptr; };
    if (!pressUntil("cameraButton", [&] { return shown("screenshotButton"); }, "portrait mode")) return false;
    pointer.Click("nextButton");
    const int before = PhotosInAlbum();
    if (!pressUntil("screenshotButton", [&] { return PhotosInAlbum() > before; }, "photo in the album")) return false;
    ++_photos;
    StepFrames(30);
    return pressUntil("backButton", [&] { return shown("startButton"); }, "cave menu");
}

bool Steps::Cycle() {
    Shop();
    if (!Photo()) return false;
    if (!StartRun() || !RunThenDie(false)) return false;
    // The first death is continued after the rewarded advert, the second restarts from block 0,
    // the third goes home.
    if (!PressOnDeathPage("continueButton", [this] { return RunGoesOn(); })) return false;
    ++_continues;
    if (!RunThenDie(true)) return false;
    if (!PressOnDeathPage("restartButton", [this] { return RunGoesOn(); })) return false;
    ++_restarts;
    if (!RunThenDie(true)) return false;
    return BackToCave();
}

std::string Steps::Totals() const {
    return engine::text::Format("runs {0}, deaths {1}, continues {2}, restarts {3}, returns {4}, purchases {5}, photos {6}",
                                _runs, _deaths, _continues, _restarts, _returns, _purchases, _photos);
}

} // namespace soak
