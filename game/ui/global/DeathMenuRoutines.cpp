// The death page's timed routines: the fade-in with its sounds, the stats and their counters,
// and the falling cat. All run on scaled time as routines of the page and stop with Disable.
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/math/Random.h"
#include "engine/math/Scalar.h"
#include "engine/text/Format.h"
#include "engine/ui/UiSystem.h"
#include "game/foundation/media/AudioComponent.h"
#include "game/ui/global/DeathMenu.h"
#include "game/ui/pages/AnimateUtils.h"

#include <cmath>

namespace UI::Global::Menus {

using Shared::Components::AudioComponent;
using UI::Utils::AnimateUtils;

namespace {
// A random clip of the list; null for an empty list, which then plays nothing.
AudioComponent::Clip PickClip(const DeathMenu::ClipRefs& refs) {
    if (refs.empty()) return nullptr;
    return AudioComponent::ClipOf(
        refs[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(refs.size())))]);
}

void SetTransition(engine::ui::Element& element, float seconds) {
    element.Style().transitionDuration = std::vector<float>{seconds};
}
} // namespace

engine::Routine DeathMenu::DeathSequence() {
    auto playerClip = PickClip(backgroundPlayerDeathSounds);
    auto deathClip = PickClip(backgroundDeathSounds);
    SetTransition(*_secondRoot, 1.0f);
    SetTransition(*_content, 0.5f);
    co_await engine::WaitSeconds(0);
    _secondRoot->SetOpacity(1.0f);
    AnimateUtils::SetScale(*_content, 1.0f);
    co_await engine::WaitSeconds(0.5);
    if (auto* audio = backgroundDeathAudioComponent.Get()) {
        if (playerClip) audio->PlayOneShot(playerClip);
        if (deathClip) audio->PlayOneShot(deathClip);
    }
    StartRoutine(StatsSteps());
}

engine::Routine DeathMenu::StatsSteps() {
    _statsContainer->SetOpacity(0.0f);
    AnimateUtils::SetScale(*_statsContainer, 0.8f);
    co_await engine::WaitSeconds(0.3);
    SetTransition(*_statsContainer, 0.4f);
    _statsContainer->SetOpacity(1.0f);
    AnimateUtils::SetScale(*_statsContainer, 1.0f);
    co_await engine::WaitSeconds(0.4);
    StartRoutine(NumberCounter(_coinsLabel, 0.0f, static_cast<float>(_finalCoins), 1.0f, ""));
    StartRoutine(NumberCounter(_distanceLabel, 0.0f, std::trunc(_finalDistance), 1.0f, "m"));
    co_await engine::WaitSeconds(0.5);
    SetTransition(*_buttonsElement, 0.5f);
    _buttonsElement->SetOpacity(1.0f);
    co_await engine::WaitSeconds(0.8);
    _pulseStatsCoroutine =
        StartRoutine(AnimateUtils::PulseElements(*this, _statsContainer, 1.05f, 1.0f, 1.5f));
    _pulseButtonsCoroutine =
        StartRoutine(AnimateUtils::PulseElements(*this, _buttonsElement, 1.03f, 1.0f, 2.0f));
}

engine::Routine DeathMenu::NumberCounter(std::shared_ptr<engine::ui::Label> label, float from, float to,
                                         float duration, std::string suffix) {
    auto show = [&](float value) {
        label->SetText(engine::text::Format("{0:N0}", static_cast<long long>(value)) + suffix);
    };
    float elapsed = 0.0f;
    for (;;) {
        if (elapsed >= duration) {
            show(to);
            co_return;
        }
        elapsed += engine::Time::FrameTime();
        show(from + (to - from) * engine::math::Clamp01(elapsed / duration));
        co_await engine::NextFrame();
    }
}

engine::Routine DeathMenu::CatFalling() {
    while (Enabled() && _open) {
        const float fallTime = engine::Random::Range(2.0f, 4.0f);
        const float pause = engine::Random::Range(5.0f, 20.0f);
        const float spin = engine::Random::Range(180.0f, 360.0f);
        // The panel's width in reference pixels: the icon's left is laid out in those.
        auto* ui = engine::ui::UiSystem::Current();
        const int width = ui ? static_cast<int>(ui->PanelSize().x) : 0;
        const int left = width > 0 ? engine::Random::Range(width / 2 - width / 4, width / 2 + width / 4) : 0;
        _catFallingIcon->Style().top = engine::ui::Length::Percent(-20.0f);
        _catFallingIcon->Style().left = engine::ui::Length::Px(static_cast<float>(left));
        float elapsed = 0.0f;
        while (elapsed < fallTime && Enabled()) {
            elapsed += engine::Time::FrameTime();
            _catFallingIcon->Style().top =
                engine::ui::Length::Percent(engine::math::Clamp01(elapsed / fallTime) * 140.0f - 20.0f);
            _catFallingIcon->Style().rotate = elapsed * spin;
            co_await engine::NextFrame();
        }
        co_await engine::WaitSeconds(pause);
    }
}

} // namespace UI::Global::Menus
