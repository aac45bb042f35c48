#include "game/ui/shop/DecorationsTabController.h"

#include "engine/core/Log.h"
#include "engine/text/Format.h"

#include <exception>

namespace UI::Game::Controllers {

using Healpers::Decorations::DecorationController;

namespace {
constexpr const char* Tag = "[DecorationsTabController]";

std::string Tagged(const std::string& text) {
    return std::string(Tag) + " " + text;
}

DecorationsTabController::DecorationData DefaultRecord(const std::string& name) {
    return {name, 1, 3, 100, false, false};
}
} // namespace

DecorationsTabController::~DecorationsTabController() {
    _cancel.Cancel();
}

void DecorationsTabController::SetLinks() {
    try {
        _decorationsGrid = Root ? Root->Query("decorationsGrid") : nullptr;
        if (!_decorationsGrid) engine::Log::Error(Tagged("Decorations grid not found in UI"));
        _decorationController = engine::Ref<DecorationController>(DecorationController::Get());
        if (!_decorationController) engine::Log::Error(Tagged("DecorationController not found"));
        _gameController = engine::Ref<Healpers::Game::GameController>(Healpers::Game::GameController::Get());
        if (!_gameController) engine::Log::Error(Tagged("GameController not found"));
    } catch (const std::exception& error) {
        engine::Log::Error(Tagged("Error in SetLinks: ") + error.what());
    }
}

void DecorationsTabController::GetValues() {
    try {
        if (_decorationsGrid) _decorationsGrid->Clear();
        LoadDecorations(_cancel.Token()).Detach();
    } catch (const std::exception& error) {
        engine::Log::Error(Tagged("Error in GetValues: ") + error.what());
    }
}

void DecorationsTabController::RemoveActions() {
    BaseTabController::RemoveActions();
    _cancel.Cancel();
    // A view kept alive by an upgrade still finishing must not call back into a closed tab.
    for (const auto& view : _views)
        view->onBuy = view->onPlace = view->onRemove = view->onUpgrade = nullptr;
    _views.clear();
    _decorationsGrid.reset();
}

// After every wait the tab may be gone: the token is asked before anything of it is touched.
engine::Task<void> DecorationsTabController::LoadDecorations(engine::CancelToken token) {
    DecorationController* decorations = _decorationController.Get();
    if (!decorations) {
        engine::Log::Error(Tagged("DecorationController is null"));
        co_return;
    }
    const auto templates = decorations->GetValidDefaultDecorations();
    if (templates.empty()) {
        engine::Log::Warning(Tagged("No valid decorations found"));
        co_return;
    }
    engine::Log::Info(engine::text::Format("{0} Loading {1} decorations", Tag, templates.size()));
    std::vector<std::string> names;
    for (const auto* decoration : templates)
        names.push_back(decoration ? decoration->DecorationName() : std::string());
    for (const std::string& name : names) {
        if (name.empty()) {
            engine::Log::Warning(Tagged("Found invalid decoration in list"));
            continue;
        }
        co_await CreateDecorationItemAsync(name, token);
        if (token.Cancelled()) co_return;
    }
}

engine::Task<void> DecorationsTabController::CreateDecorationItemAsync(std::string name,
                                                                       engine::CancelToken token) {
    if (name.empty()) {
        engine::Log::Error(Tagged("Decoration name is null or empty"));
        co_return;
    }
    try {
        std::optional<DecorationData> record = GetOrCreateDecorationData(name);
        if (!record) {
            engine::Log::Error(Tagged("Failed to create decoration data for: ") + name);
            co_return;
        }
        auto view = std::make_shared<DecorationItemView>(std::move(record), LocalizationManager);
        co_await view->LoadTexturesAsync(token);
        if (token.Cancelled()) co_return;
        view->SetupUI();
        SetupCallbacks(*view);
        if (!_decorationsGrid) {
            engine::Log::Error(Tagged("Decorations grid is null"));
            co_return;
        }
        _decorationsGrid->Add(view->RootElement);
        _views.push_back(view);
        engine::Log::Info(Tagged("Created decoration item: ") + name);
    } catch (const engine::TaskCanceled&) {
        throw;
    } catch (const std::exception& error) {
        engine::Log::Error(Tagged("Error creating decoration item '") + name + "': " + error.what());
    }
}

std::optional<DecorationsTabController::DecorationData>
DecorationsTabController::GetOrCreateDecorationData(const std::string& name) {
    try {
        const DecorationController* decorations = _decorationController.Get();
        if (!decorations) {
            engine::Log::Error(Tagged("DecorationController is null"));
            return DefaultRecord(name);
        }
        if (auto purchased = decorations->GetPurchasedDecoration(name)) {
            engine::Log::Info(Tagged("Found purchased decoration: ") + name);
            return purchased;
        }
        for (const auto& prototype : decorations->DefaultSceneDecorations()) {
            const auto* decoration = prototype.Get();
            if (!decoration || decoration->DecorationName() != name) continue;
            engine::Log::Info(Tagged("Created new decoration data: ") + name);
            return DecorationData(name, 1, decoration->MaxLevel(), decoration->DefaultPrice(), false, false);
        }
        engine::Log::Warning(Tagged("Default decoration not found: ") + name);
    } catch (const std::exception& error) {
        engine::Log::Error(Tagged("Error getting decoration data for '") + name + "': " + error.what());
    }
    return DefaultRecord(name);
}

void DecorationsTabController::SetupCallbacks(DecorationItemView& view) {
    view.onBuy = [this](DecorationItemView& v) { OnBuyItemClicked(v); };
    view.onPlace = [this](DecorationItemView& v) { OnPlaceItemClicked(v); };
    view.onRemove = [this](DecorationItemView& v) { OnRemoveItemClicked(v); };
    view.onUpgrade = [this](DecorationItemView& v) { OnUpgradeItemClicked(v); };
}

Healpers::Game::Components::PlayerCoinComponent* DecorationsTabController::Coins() const {
    Healpers::Game::GameController* game = _gameController.Get();
    return game ? game->playerCoinComponent.get() : nullptr;
}

void DecorationsTabController::OnBuyItemClicked(DecorationItemView& view) {
    auto* coins = Coins();
    DecorationController* decorations = _decorationController.Get();
    // Without the controller the purchase could not be stored: no coin is taken for it.
    if (!view.ItemData || !coins || !decorations) return;
    const std::string name = view.ItemData->name;
    const int price = static_cast<int>(view.Price());
    if (!coins->HasEnoughCoins(price)) {
        engine::Log::Info(Tagged("Not enough coins to buy ") + name);
        return;
    }
    if (price != 0 && !coins->RemoveCoins(price)) {
        engine::Log::Error(Tagged("Failed to remove coins for ") + name);
        return;
    }
    view.ItemData->isPurchased = true;
    decorations->UpdatePurchasedDecoration(view.ItemData);
    view.UpdateUIState();
    engine::Log::Info(Tagged("Item purchased: ") + name);
}

void DecorationsTabController::OnPlaceItemClicked(DecorationItemView& view) {
    DecorationController* decorations = _decorationController.Get();
    if (!view.ItemData || !decorations) return;
    decorations->PlaceDecorationInScene(view.ItemData);
    view.ItemData->isPlaced = true;
    decorations->UpdatePurchasedDecoration(view.ItemData);
    view.UpdateActionButton();
    engine::Log::Info(Tagged("Item placed: ") + view.ItemData->name);
}

void DecorationsTabController::OnRemoveItemClicked(DecorationItemView& view) {
    DecorationController* decorations = _decorationController.Get();
    if (!view.ItemData || !decorations) return;
    decorations->RemoveDecorationFromScene(view.ItemData);
    view.ItemData->isPlaced = false;
    decorations->UpdatePurchasedDecoration(view.ItemData);
    view.UpdateActionButton();
    engine::Log::Info(Tagged("Item removed: ") + view.ItemData->name);
}

void DecorationsTabController::OnUpgradeItemClicked(DecorationItemView& view) {
    UpgradeAsync(view.shared_from_this(), _cancel.Token()).Detach();
}

bool DecorationsTabController::WouldAcceptUpgrade(const DecorationData& record) const {
    const DecorationController* decorations = _decorationController.Get();
    if (!decorations) return false;
    // The same order as TryUpgradeDecoration: a copy standing in the cave decides first.
    for (const auto& placed : decorations->SceneDecorations())
        if (const auto* copy = placed.Get(); copy && copy->DecorationName() == record.name)
            return !copy->IsMaxLevel();
    for (const auto* decoration : decorations->GetValidDefaultDecorations())
        if (decoration && decoration->DecorationName() == record.name)
            return record.level < decoration->MaxLevel();
    return false;
}

engine::Task<void> DecorationsTabController::UpgradeAsync(std::shared_ptr<DecorationItemView> view,
                                                          engine::CancelToken token) {
    auto* coins = Coins();
    DecorationController* decorations = _decorationController.Get();
    if (!view || !view->ItemData || !coins || !decorations) co_return;
    const std::string name = view->ItemData->name;
    const int price = static_cast<int>(view->Price());
    // Both are asked before either is done, so a refusal leaves level and coins as they were.
    if (!coins->HasEnoughCoins(price)) {
        engine::Log::Info(Tagged("Not enough coins to upgrade ") + name);
        co_return;
    }
    if (!WouldAcceptUpgrade(*view->ItemData) || !decorations->TryUpgradeDecoration(view->ItemData)) {
        engine::Log::Error(Tagged("Failed to upgrade ") + name);
        co_return;
    }
    if (price != 0 && !coins->RemoveCoins(price)) {
        engine::Log::Error(Tagged("Failed to remove coins for upgrade ") + name);
        co_return;
    }
    decorations->UpdatePurchasedDecoration(view->ItemData);
    const std::uint32_t level = view->ItemData->level;
    co_await view->UpdateAfterUpgradeAsync(token);
    engine::Log::Info(engine::text::Format("{0} Item upgraded: {1} to level {2}", Tag, name, level));
}

} // namespace UI::Game::Controllers
