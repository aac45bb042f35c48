#pragma once
// Switches the level's three post-processing looks on and off by volume weight, and keeps the
// switches in the per-object save state.

#include "engine/core/Object.h"
#include "engine/render/PostProcessVolume.h"
#include "game/foundation/persistence/GameSaveData.h"
#include "game/foundation/persistence/SaveSingleton.h"
#include "game/foundation/persistence/VolumeProfileType.h"

#include <map>
#include <string>

namespace Entities::Player {

// A profile's volume and whether it was last switched on.
struct VolumeProfileState {
    // A volume and its flag.
    VolumeProfileState(engine::Ref<engine::render::PostProcessVolume> volume, bool active)
        : isActive(active), _volume(volume) {}
    // The volume of the scene this profile drives.
    engine::Ref<engine::render::PostProcessVolume> Volume() const { return _volume; }

    bool isActive = false;

private:
    engine::Ref<engine::render::PostProcessVolume> _volume;
};

class VolumeProfileManager : public Vantorel::Api::Utilities::SaveSingleton<VolumeProfileManager> {
    ENGINE_TYPE_NAME("Entities.Player.VolumeProfileManager")
public:
    // The volumes of Profile1, Profile2 and Profile3 (editor-set).
    engine::Ref<engine::render::PostProcessVolume> profile1;
    engine::Ref<engine::render::PostProcessVolume> profile2;
    engine::Ref<engine::render::PostProcessVolume> profile3;

    // Sets the profile's volume weight to 1 (on) or 0 (off) and records the flag; an unknown
    // profile is logged as a warning and nothing changes.
    void SetActiveProfile(VolumeProfileType type, bool active);
    // The recorded flag; false for an unknown profile.
    bool IsProfileActive(VolumeProfileType type) const;

    // Builds the profile table with every flag off, then registers for saving.
    void CreationStep() override;
    // The three flags, Profile1 first, as a list of VolumeSaveData.
    Managers::SaveValue CaptureState() override;
    // Switches each listed profile as saved; throws when the text is no list of VolumeSaveData.
    void RestoreState(const std::string& data) override;

private:
    std::map<VolumeProfileType, VolumeProfileState> _profiles;
};

} // namespace Entities::Player
