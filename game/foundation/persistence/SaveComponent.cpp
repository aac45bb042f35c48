/*
 * Ties an object's state to the registry through the component's lifetime steps. CreationStep
 * settles the id and registers, which may already restore a pending state; FirstFrameStep then
 * reads the current save, and DestroyStep leaves the registry. After a load, RestoreState can
 * therefore run twice with the same text, the first time during creation, and implementations must
 * bear that.
 */
#include "game/foundation/persistence/SaveComponent.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "engine/toolkit/ManagerRegistry.h"
#include "game/foundation/persistence/GameStateManager.h"

namespace Shared::Components {

ENGINE_REFLECT(SaveComponent, "Shared.Components.SaveComponent", engine::Component) {
    type.Field("uniqueID", &SaveComponent::uniqueID);
}

namespace {
// "Entities.Player.VolumeProfileManager" -> "VolumeProfileManager".
std::string SimpleName(const std::string& fullName) {
    const auto dot = fullName.rfind('.');
    return dot == std::string::npos ? fullName : fullName.substr(dot + 1);
}
} // namespace

std::string SaveComponent::SaveObjectId() const {
    const UniqueID* id = uniqueID.Get();
    return id ? id->ID() : std::string();
}

std::string SaveComponent::GetSaveKey() const {
    // For a type "Entities.Player.VolumeProfileManager" with id "a1" the key is
    // "VolumeProfileManager-a1". Renaming the class or changing the id cuts the object off from
    // states already saved; moving it to another namespace does not.
    return SimpleName(TypeName()) + "-" + SaveObjectId();
}

Managers::GameStateManager* SaveComponent::GetGameStateManager() const {
    return _gameStateManager.Get();
}

void SaveComponent::SaveState() {
    // CaptureState is called only when there is a registry. Outside a save or load the registry
    // has no current record, and the call throws std::logic_error.
    if (auto* registry = _gameStateManager.Get()) registry->SaveObjectState(GetSaveKey(), CaptureState());
}

void SaveComponent::LoadState() {
    auto* registry = _gameStateManager.Get();
    if (!registry) return;
    const std::string state = registry->GetObjectState(GetSaveKey());
    if (!state.empty()) RestoreState(state);
}

void SaveComponent::CreationStep() {
    // Scenes have no editor to fill the reference in, so the object's own UniqueID stands in.
    if (!uniqueID) uniqueID = Owner().Get<UniqueID>();
    UniqueID* id = uniqueID.Get();
    if (!id) {
        engine::Log::Error("[SaveComponent] " + TypeName() + " has no UniqueID; its state is not saved.",
                           this);
        return;
    }
    // The UniqueID may come after this component on the object and not have run its own step yet.
    if (id->ID().empty()) id->GeneratePersistentID();
    // Comes after the id is settled, because the registry files the component under the id it has
    // now and looks it up by id again when it leaves.
    _gameStateManager = engine::toolkit::Managers::Find<Managers::GameStateManager>();
    if (auto* registry = _gameStateManager.Get()) registry->RegisterSaveComponent(*this);
}

void SaveComponent::FirstFrameStep() {
    LoadState();
}

void SaveComponent::DestroyStep() {
    // The reference is still empty when creation stopped for want of a UniqueID, so such a
    // component has nothing to leave.
    if (auto* registry = _gameStateManager.Get()) registry->UnRegisterSaveComponent(*this);
}

} // namespace Shared::Components
