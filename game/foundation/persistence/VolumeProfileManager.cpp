/*
 * Switches three post-processing volumes by weight and keeps an on/off flag for each in one table,
 * which saving reads and loading writes. CreationStep fills that table from the reflected fields,
 * and until then every look-up misses. Loading goes back through SetActiveProfile, so a restored
 * profile moves its volume's weight as well as its flag.
 */
#include "game/foundation/persistence/VolumeProfileManager.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/serialize/JsonRead.h"
#include "engine/text/Format.h"

#include <stdexcept>
#include <vector>

namespace Entities::Player {

// Registered straight onto SaveComponent: the singleton template in between has no fields.
ENGINE_REFLECT(VolumeProfileManager, "Entities.Player.VolumeProfileManager",
               Shared::Components::SaveComponent) {
    type.Field("profile1", &VolumeProfileManager::profile1);
    type.Field("profile2", &VolumeProfileManager::profile2);
    type.Field("profile3", &VolumeProfileManager::profile3);
    type.Operation("SetActiveProfile", &VolumeProfileManager::SetActiveProfile);
}

namespace {
constexpr VolumeProfileType AllProfiles[] = {VolumeProfileType::Profile1, VolumeProfileType::Profile2,
                                             VolumeProfileType::Profile3};
} // namespace

void VolumeProfileManager::CreationStep() {
    // The weights stay as the scene has them until a profile is switched.
    _profiles.clear();
    // emplace keeps an existing entry, so the clear above is what lets a repeated creation step
    // take the current volumes and reset the flags.
    _profiles.emplace(VolumeProfileType::Profile1, VolumeProfileState(profile1, false));
    _profiles.emplace(VolumeProfileType::Profile2, VolumeProfileState(profile2, false));
    _profiles.emplace(VolumeProfileType::Profile3, VolumeProfileState(profile3, false));
    // Comes last so that the table already holds all three profiles when the object registers for
    // saving.
    SaveSingleton::CreationStep();
}

// Profiles are independent: switching Profile2 on leaves Profile1 and Profile3 as they were, so
// several can be on at once.
void VolumeProfileManager::SetActiveProfile(VolumeProfileType type, bool active) {
    auto found = _profiles.find(type);
    if (found == _profiles.end()) {
        engine::Log::Warning(engine::text::Format("Profile {0} not found!", VolumeProfileTypeName(type)),
                             this);
        return;
    }
    // A volume left unset in the scene still keeps its flag, so a save records the intent.
    if (auto* volume = found->second.Volume().Get()) volume->weight = active ? 1.0f : 0.0f;
    found->second.isActive = active;
}

bool VolumeProfileManager::IsProfileActive(VolumeProfileType type) const {
    auto found = _profiles.find(type);
    return found != _profiles.end() && found->second.isActive;
}

Managers::SaveValue VolumeProfileManager::CaptureState() {
    std::vector<Shared::Objects::VolumeSaveData> state;
    // A profile missing from the table is written as off, so the list has three entries even
    // before creation.
    for (VolumeProfileType type : AllProfiles)
        state.emplace_back(type, IsProfileActive(type));
    return Managers::SaveValue::Of(std::move(state));
}

void VolumeProfileManager::RestoreState(const std::string& data) {
    std::vector<Shared::Objects::VolumeSaveData> state;
    std::string error;
    // Parsing fills a local list first, so unreadable text throws before any profile has been
    // touched.
    if (!engine::serialize::FromPlainText(data, state, error)) throw std::runtime_error(error);
    // Entries apply in order, so the last of two for one profile wins; a profile not listed keeps
    // its state.
    for (const auto& entry : state)
        SetActiveProfile(entry.VolumeProfileType, entry.IsActive);
}

} // namespace Entities::Player
