// The HUD's bonus icons: one per kind, a countdown for the timed bonuses, a count for the held ones.
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/math/Scalar.h"
#include "engine/text/Format.h"
#include "engine/ui/PictureTexture.h"
#include "game/foundation/services/GameLogicManager.h"
#include "game/ui/hud/GameMenu.h"

#include <cmath>
#include <numbers>

namespace UI::Game::Menus {

using engine::math::ApproximatelyEqual;
using engine::math::Clamp01;
using engine::ui::Element;
using engine::ui::Length;
using Managers::GameLogicManager;
using Managers::Bonuses::BaseBonus;

namespace {
// Side in pixels of both the icon's container and the picture in it.
constexpr float IconSize = 200.0f;
// Below this many seconds the icon blinks and dims.
constexpr float BlinkFrom = 5.0f;
// Text colour of a held bonus whose count is below two.
const engine::Color OneLeftColor(1.0f, 235.0f / 255.0f, 4.0f / 255.0f);
} // namespace

// The pointer stays good while other icons come and go, because map cells do not move. Once this
// icon is removed, its cell goes to the spares and may later show another kind, so the pointer
// should not be kept.
const GameMenu::BonusUIElement* GameMenu::BonusIcon(BonusType type) const {
    auto found = _effectsDictionary.find(type);
    return found == _effectsDictionary.end() ? nullptr : &found->second;
}

void GameMenu::OnAddDoubleCoin(BaseBonus* bonus, float duration) {
    AddEffectTimerToUI(BonusType::DoubleCoin, bonus, duration);
}

void GameMenu::OnAddStaminaStop(BaseBonus* bonus, float duration) {
    AddEffectTimerToUI(BonusType::StaminaStop, bonus, duration);
}

void GameMenu::OnAddExtraLife(BaseBonus* bonus) {
    AddEffectStackToUI(BonusType::ExtraLife, bonus);
}

void GameMenu::OnAddJumpOnWrongBlock(BaseBonus* bonus) {
    AddEffectStackToUI(BonusType::JumpOnWrongBlock, bonus);
}

// A timed bonus ends as a whole, so its icon goes at once. If CountdownTimer got there first, the
// removal finds nothing and returns.
void GameMenu::OnEndedDoubleCoin() {
    RemoveBonusFromUI(BonusType::DoubleCoin);
}

void GameMenu::OnEndedStaminaStop() {
    RemoveBonusFromUI(BonusType::StaminaStop);
}

// Held bonuses end one at a time: this takes one off the count, and the icon goes only with the
// last.
void GameMenu::OnEndedExtraLife() {
    EndStack(BonusType::ExtraLife);
}

void GameMenu::OnEndedJumpOnWrongBlock() {
    EndStack(BonusType::JumpOnWrongBlock);
}

// A report for a kind without an icon is ignored. CountdownTimer writes the same text every frame,
// so the value shown here lasts only until its next step.
void GameMenu::OnDoubleCoinTimerChanged(float remaining) {
    if (auto found = _effectsDictionary.find(BonusType::DoubleCoin); found != _effectsDictionary.end())
        UpdateTimerText(found->second, remaining);
}

void GameMenu::OnStaminaStopTimerChanged(float remaining) {
    if (auto found = _effectsDictionary.find(BonusType::StaminaStop); found != _effectsDictionary.end())
        UpdateTimerText(found->second, remaining);
}

// Picking up the same timed bonus again restarts the countdown; the times are not added. With 3
// seconds left and a new duration of 10, the icon shows 10. The old routine is stopped first,
// since it finds its icon by kind and would otherwise go on driving the same one beside the new
// routine.
void GameMenu::AddEffectTimerToUI(BonusType type, BaseBonus* bonus, float duration) {
    auto found = _effectsDictionary.find(type);
    if (found == _effectsDictionary.end()) {
        CreateBonusElement(type, bonus, duration, 1);
        return;
    }
    BonusUIElement& icon = found->second;
    StopRoutine(icon.Countdown);
    icon.Duration = duration;
    icon.Countdown = StartRoutine(CountdownTimer(type));
    UpdateTimerText(icon, duration);
}

void GameMenu::AddEffectStackToUI(BonusType type, BaseBonus* bonus) {
    auto found = _effectsDictionary.find(type);
    if (found == _effectsDictionary.end()) {
        CreateBonusElement(type, bonus, 0.0f, 1);
        return;
    }
    ++found->second.StackCount;
    UpdateStackText(found->second);
}

// Puts up the icon of a kind that has none, from a spare if there is one and newly built
// otherwise. A duration above 0 makes it a countdown, 0 makes it a count. Both branches end with
// the same steps, so a change to one usually belongs in the other as well.
void GameMenu::CreateBonusElement(BonusType type, BaseBonus* bonus, float duration, int count) {
    if (!_spareBonusIcons.empty() && !_effectsDictionary.contains(type)) {
        auto node = std::move(_spareBonusIcons.back());
        _spareBonusIcons.pop_back();
        BonusUIElement& kept = node.mapped();
        // Back to how a new icon starts; the texts below set the rest.
        kept.IconElement->SetTexture(
            bonus && bonus->icon.Resolved()
                ? engine::ui::TextureOfPicture(
                      std::static_pointer_cast<const engine::TextureAsset>(bonus->icon.Resolved()))
                : nullptr);
        // A spare may come back changed: blinking can leave the picture nearly transparent, and a
        // count of one leaves the text in OneLeftColor.
        kept.IconElement->SetOpacity(1.0f);
        kept.TextLabel->Style().color = engine::Color::White;
        _effectsVisualElement->Add(kept.Element);
        // The key can be rewritten only while the cell is outside the map. The spare still carries
        // the kind it last showed, which need not be this one.
        node.key() = type;
        // The temporary copies the three element pointers before the assignment overwrites them,
        // so the elements survive while handle, duration and count start afresh.
        kept = BonusUIElement{type, kept.Element, kept.IconElement, kept.TextLabel, {}, duration, count};
        BonusUIElement& icon = _effectsDictionary.insert(std::move(node)).position->second;
        if (duration > 0.0f) {
            // Started only after the insert: the routine looks its icon up by kind and ends at
            // once if there is no entry.
            icon.Countdown = StartRoutine(CountdownTimer(type));
            UpdateTimerText(icon, duration);
        } else {
            UpdateStackText(icon);
        }
        return;
    }
    auto container = Element::Create("bonusIcon");
    container->AddClass("bonus-icon");
    container->Style().width = Length::Px(IconSize);
    container->Style().height = Length::Px(IconSize);
    container->Style().marginBottom = Length::Px(5.0f);
    auto image = engine::ui::Image::Create("bonusImage");
    image->Style().width = Length::Px(IconSize);
    image->Style().height = Length::Px(IconSize);
    image->SetScaleMode(engine::ui::ImageScaleMode::ScaleToFit);
    if (bonus && bonus->icon.Resolved())
        image->SetTexture(engine::ui::TextureOfPicture(
            std::static_pointer_cast<const engine::TextureAsset>(bonus->icon.Resolved())));
    auto label = engine::ui::Label::Create("bonusText");
    auto& style = label->Style();
    style.fontSize = 52.0f;
    style.bold = true;
    style.color = engine::Color::White;
    // Taken out of the flow, the text lies over the picture instead of below it; left and right at
    // 0 stretch it across the icon so that it can be centred.
    style.position = engine::ui::PositionMode::Absolute;
    style.left = Length::Px(0.0f);
    style.right = Length::Px(0.0f);
    style.top = Length::Px(90.0f);
    style.textAlign = engine::ui::TextAlign::MiddleCenter;
    container->Add(image);
    container->Add(label);
    _effectsVisualElement->Add(container);

    BonusUIElement& icon = _effectsDictionary[type];
    icon = BonusUIElement{type, container, image, label, {}, duration, count};
    if (duration > 0.0f) {
        icon.Countdown = StartRoutine(CountdownTimer(type));
        UpdateTimerText(icon, duration);
    } else {
        UpdateStackText(icon);
    }
}

// Counts down before testing: 3 becomes "x2", while 1 becomes 0 and removes the icon. An end
// without an icon does nothing.
void GameMenu::EndStack(BonusType type) {
    auto found = _effectsDictionary.find(type);
    if (found == _effectsDictionary.end()) return;
    if (--found->second.StackCount <= 0)
        RemoveBonusFromUI(type);
    else
        UpdateStackText(found->second);
}

// The cell is moved out whole, so its elements are kept for reuse without a new allocation. The
// handle is emptied before that, so that a spare does not carry a stopped routine into its next
// use.
void GameMenu::RemoveBonusFromUI(BonusType type) {
    auto found = _effectsDictionary.find(type);
    if (found == _effectsDictionary.end()) return;
    StopRoutine(found->second.Countdown);
    found->second.Element->RemoveFromParent();
    found->second.Countdown = {};
    _spareBonusIcons.push_back(_effectsDictionary.extract(found));
}

// Stopping the countdowns matters beyond tidiness: one left running would find the next icon of
// its kind by key and count it down by its own elapsed time.
void GameMenu::ClearBonusIcons() {
    _effectsVisualElement->Clear();
    for (auto& [type, icon] : _effectsDictionary)
        StopRoutine(icon.Countdown);
    // Takes the first cell each time, because extracting a cell invalidates the iterator to it.
    while (!_effectsDictionary.empty()) {
        auto node = _effectsDictionary.extract(_effectsDictionary.begin());
        node.mapped().Countdown = {};
        _spareBonusIcons.push_back(std::move(node));
    }
}

engine::Routine GameMenu::CountdownTimer(BonusType type) {
    for (float elapsed = 0.0f;; elapsed += GameLogicManager::DeltaTime()) {
        // Looked up again on every step, as the icon may have been removed during the wait.
        // Holding a reference across the wait could end up writing to a spare or to an icon of
        // another kind.
        auto found = _effectsDictionary.find(type);
        if (found == _effectsDictionary.end()) co_return;
        if (elapsed >= found->second.Duration) {
            // This routine is the one the removal would stop: let it end by itself.
            found->second.Countdown = {};
            RemoveBonusFromUI(type);
            co_return;
        }
        UpdateTimerText(found->second, found->second.Duration - elapsed);
        co_await engine::NextFrame();
    }
}

// Shows the seconds left and, from 5 down, blinks the picture. The sine is moved from -1..1 to
// 0..1 and then scaled by the remaining share: at 2.5 seconds that share is 0.5, so the opacity
// swings between 0 and 0.5. The clamp keeps a negative remainder at 0. The blink follows the
// engine's clock, not the game time that CountdownTimer adds up.
void GameMenu::UpdateTimerText(BonusUIElement& icon, float remaining) {
    icon.TextLabel->SetText(engine::text::Format("{0:F0}s", remaining));
    float opacity = 1.0f;
    if (remaining <= BlinkFrom) {
        const float time = static_cast<float>(engine::Time::SinceStart());
        const float blink =
            std::sin((2.0f + 0.5f * (BlinkFrom - remaining)) * time * std::numbers::pi_v<float>);
        opacity = Clamp01(remaining / BlinkFrom) * (blink + 1.0f) / 2.0f;
    }
    if (!ApproximatelyEqual(opacity, icon.IconElement->Opacity())) icon.IconElement->SetOpacity(opacity);
}

void GameMenu::UpdateStackText(BonusUIElement& icon) {
    icon.TextLabel->SetText(engine::text::Format("x{0}", icon.StackCount));
    // Set on every change, so the colour turns back to white when a count of one rises to two.
    icon.TextLabel->Style().color = icon.StackCount < 2 ? OneLeftColor : engine::Color::White;
    if (icon.IconElement->Opacity() != 1.0f) icon.IconElement->SetOpacity(1.0f);
}

} // namespace UI::Game::Menus
