/*
 * Shows or hides a list of scene objects by comparing the graphics quality level with a target
 * level. While enabled, the component listens to the static SettingsManager::OnQualityChanged, and
 * it applies the current level once on enabling so that it need not wait for a change. Subclasses
 * supply that first level through CurrentLevel.
 */
#include "game/foundation/services/QualitySwitchComponent.h"

#include "engine/reflect/Reflect.h"
#include "engine/toolkit/ManagerRegistry.h"
#include "game/foundation/services/SettingsManager.h"

namespace Shared::Components {

ENGINE_REFLECT(QualitySwitchBase, "Shared.Components.QualitySwitchBase", engine::Component) {
    type.Field("targets", &QualitySwitchBase::targets);
    type.Field("targetQuality", &QualitySwitchBase::targetQuality);
    type.Field("rule", &QualitySwitchBase::rule);
}

ENGINE_REFLECT(QualitySwitchComponent, "Shared.Components.QualitySwitchComponent", QualitySwitchBase) {}

bool QualitySwitchBase::RuleHolds(Rule rule, int level, int target) {
    switch (rule) {
    case Rule::Equal:
        return level == target;
    case Rule::Greater:
        return level > target;
    case Rule::GreaterOrEqual:
        return level >= target;
    case Rule::Less:
        return level < target;
    case Rule::LessOrEqual:
        return level <= target;
    case Rule::Different:
        return level != target;
    }
    // A stored integer that names no rule ends here, so the targets are hidden at every level.
    return false;
}

void QualitySwitchBase::EnableStep() {
    Managers::SettingsManager::OnQualityChanged.Add(this, &QualitySwitchBase::UpdateQuality);
    if (int level = 0; CurrentLevel(level)) UpdateQuality(level);
}

void QualitySwitchBase::DisableStep() {
    Managers::SettingsManager::OnQualityChanged.Remove(this, &QualitySwitchBase::UpdateQuality);
}

// With GreaterOrEqual and targetQuality 2, level 1 hides the targets and level 3 shows them. Empty
// references are skipped, and SetActive is called only when the state differs.
void QualitySwitchBase::UpdateQuality(int level) {
    const bool show = RuleHolds(rule, level, targetQuality);
    for (const auto& target : targets)
        if (target && target->OwnActive() != show) target->SetActive(show);
}

bool QualitySwitchComponent::CurrentLevel(int& level) const {
    auto* settings = engine::toolkit::Managers::Get<Managers::SettingsManager>();
    if (!settings) return false;
    level = settings->GetGraphicsQuality();
    return true;
}

} // namespace Shared::Components
