#pragma once
// Shows or hides scene objects by the graphics quality level: the shared rule and target list,
// and the switch that follows the stored quality setting.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

#include <cstdint>
#include <vector>

namespace Shared::Components {

class QualitySwitchBase : public engine::Component {
    ENGINE_TYPE_NAME("Shared.Components.QualitySwitchBase")
public:
    // How the level in force is compared with targetQuality; content stores the integer.
    enum class Rule : std::int32_t {
        Equal = 0,
        Greater = 1,
        GreaterOrEqual = 2,
        Less = 3,
        LessOrEqual = 4,
        Different = 5,
    };

    // The objects shown or hidden (editor-set).
    std::vector<engine::Ref<engine::SceneObject>> targets;
    // The level the rule compares with (editor-set).
    int targetQuality = 0;
    // The comparison (editor-set).
    Rule rule = Rule::Equal;

    // Whether `rule` holds for `level` against `target`.
    static bool RuleHolds(Rule rule, int level, int target);

    // Follows the quality notification and applies the current level.
    void EnableStep() override;
    // Stops following it.
    void DisableStep() override;
    // Shows the targets when the rule holds for `level`, hides them otherwise.
    void UpdateQuality(int level);

protected:
    // The level to apply when enabled; false when there is none to read.
    virtual bool CurrentLevel(int& level) const = 0;
};

class QualitySwitchComponent : public QualitySwitchBase {
    ENGINE_TYPE_NAME("Shared.Components.QualitySwitchComponent")

protected:
    // The stored quality setting.
    bool CurrentLevel(int& level) const override;
};

} // namespace Shared::Components
