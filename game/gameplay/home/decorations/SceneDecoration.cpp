#include "game/gameplay/home/decorations/SceneDecoration.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/text/Format.h"

namespace Healpers::Decorations::Components {

ENGINE_REFLECT(SceneDecoration, "Healpers.Decorations.Components.SceneDecoration", engine::Component) {
    type.Field("decorationName", &SceneDecoration::decorationName);
    type.Field("currentLevel", &SceneDecoration::currentLevel);
    type.Field("levelObjects", &SceneDecoration::levelObjects);
    type.Field("savedPosition", &SceneDecoration::savedPosition);
    type.Field("savedRotation", &SceneDecoration::savedRotation);
    type.Field("positionSaved", &SceneDecoration::positionSaved);
    type.Field("defaultPrice", &SceneDecoration::defaultPrice);
}

namespace {
constexpr const char* Tag = "[SceneDecoration]";
} // namespace

bool SceneDecoration::SetLevel(std::uint32_t level) {
    if (level < 1 || level > MaxLevel()) {
        engine::Log::Warning(engine::text::Format("{0} Level {1} not available for {2}. Max: {3}", Tag, level,
                                                  decorationName, MaxLevel()),
                             this);
        return false;
    }
    currentLevel = level;
    UpdateLevelVisibility();
    engine::Log::Info(engine::text::Format("{0} {1} set to level {2}", Tag, decorationName, level), this);
    return true;
}

void SceneDecoration::LogMaxLevel() const {
    engine::Log::Info(std::string(Tag) + " " + decorationName + " already at max level", this);
}

bool SceneDecoration::UpgradeLevel() {
    if (currentLevel < MaxLevel()) return SetLevel(currentLevel + 1);
    LogMaxLevel();
    return false;
}

std::uint32_t SceneDecoration::UpgradeLevelSilently() const {
    if (currentLevel < MaxLevel()) return currentLevel + 1;
    LogMaxLevel();
    return currentLevel;
}

bool SceneDecoration::DowngradeLevel() {
    if (currentLevel > 1) return SetLevel(currentLevel - 1);
    engine::Log::Info(std::string(Tag) + " " + decorationName + " already at min level", this);
    return false;
}

int SceneDecoration::GetUpgradePrice() const {
    if (currentLevel >= MaxLevel()) return -1;
    return static_cast<int>(defaultPrice * currentLevel * 2);
}

void SceneDecoration::UpdateLevelVisibility() {
    for (std::size_t i = 0; i < levelObjects.size(); ++i)
        if (engine::SceneObject* object = levelObjects[i].Get()) object->SetActive(i < currentLevel);
}

} // namespace Healpers::Decorations::Components
