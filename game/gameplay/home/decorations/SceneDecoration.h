#pragma once
// A cave decoration in the scene: its name, its level and the objects each level shows (level n
// shows the first n). It sits on the root of a decoration template, which DecorationController
// keeps as a switched-off prototype, and on every placed copy, a child of the controller's
// object living with the scene. Main thread; changes happen only when asked.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Healpers::Decorations::Components {

class SceneDecoration : public engine::Component {
    ENGINE_TYPE_NAME("Healpers.Decorations.Components.SceneDecoration")
public:
    // Editor-set on the template (all but currentLevel).
    std::string decorationName;
    std::uint32_t currentLevel = 1;
    std::vector<engine::Ref<engine::SceneObject>> levelObjects;
    engine::Vector3 savedPosition;
    engine::Quaternion savedRotation;
    bool positionSaved = false;
    std::uint32_t defaultPrice = 100;

    const std::string& DecorationName() const { return decorationName; }
    std::uint32_t CurrentLevel() const { return currentLevel; }
    const engine::Vector3& SavedPosition() const { return savedPosition; }
    const engine::Quaternion& SavedRotation() const { return savedRotation; }
    bool PositionSaved() const { return positionSaved; }
    std::uint32_t DefaultPrice() const { return defaultPrice; }
    // The highest level: one per level object.
    std::uint32_t MaxLevel() const { return static_cast<std::uint32_t>(levelObjects.size()); }
    bool IsMaxLevel() const { return currentLevel >= MaxLevel(); }

    // Goes to a level from 1 to MaxLevel and shows its objects; anything else is refused with a
    // warning and changes nothing.
    bool SetLevel(std::uint32_t level);
    // One level up; false (logged) at the highest level.
    bool UpgradeLevel();
    // The level an upgrade would reach, changing nothing; the current level at the highest.
    std::uint32_t UpgradeLevelSilently() const;
    // One level down; false (logged) at level 1.
    bool DowngradeLevel();
    // defaultPrice × level × 2 below the highest level, else −1.
    int GetUpgradePrice() const;
    // Shows the first currentLevel level objects and hides the rest.
    void UpdateLevelVisibility();

private:
    void LogMaxLevel() const;
};

} // namespace Healpers::Decorations::Components
