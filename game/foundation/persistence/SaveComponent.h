#pragma once
// Base of the scene objects whose state goes into a save: each has a UniqueID beside it and is
// registered with the GameStateManager for as long as it exists.
//   class Lever : public Shared::Components::SaveComponent {
//       Managers::SaveValue CaptureState() override { return Managers::SaveValue::Of(BoolSaveData{_on}); }
//       void RestoreState(const std::string& data) override { ... }
//   };
// Derived classes that override the creation, first-frame or destroy step call the base step.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/foundation/persistence/SaveStore.h"
#include "game/foundation/persistence/UniqueID.h"

#include <string>

namespace Managers {
class GameStateManager;
}

namespace Shared::Components {

class SaveComponent : public engine::Component {
    ENGINE_TYPE_NAME("Shared.Components.SaveComponent")
public:
    // The UniqueID of the same object (editor-set; taken from the object when left empty).
    engine::Ref<UniqueID> uniqueID;

    // The id the registry holds this component under; empty without a UniqueID.
    std::string SaveObjectId() const;
    // The concrete class's simple name, "-", and the id: where the state is kept.
    std::string GetSaveKey() const;
    // The registry found when the component was created, or nullptr.
    Managers::GameStateManager* GetGameStateManager() const;

    // Hands CaptureState() to the registry under the save key; nothing without a registry.
    void SaveState();
    // Restores the state the registry holds under the save key, if it holds one.
    virtual void LoadState();
    // The object's state as a value the save store can write (a record, a list, a bool).
    virtual Managers::SaveValue CaptureState() = 0;
    // Applies the JSON text that a CaptureState value was turned into; throws when it does not fit.
    virtual void RestoreState(const std::string& data) = 0;

    // Finds the registry and registers with it.
    void CreationStep() override;
    // Loads the saved state, if any.
    void FirstFrameStep() override;
    // Leaves the registry.
    void DestroyStep() override;

private:
    engine::Ref<Managers::GameStateManager> _gameStateManager;
};

} // namespace Shared::Components
