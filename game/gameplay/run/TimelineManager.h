#pragma once
// The run's intro sequence: a thin wrapper over the scene's sequence player, which may be absent.
// A scene component of the Game scene; the run controller plays it at the start of a run and
// rewinds it on the return to the cave. Main thread; the player itself advances in the
// animation pass of the frame.

#include "engine/animation/SequencePlayer.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Healpers {

class TimelineManager : public engine::Component {
    ENGINE_TYPE_NAME("Healpers.TimelineManager")
public:
    // The intro's player (editor-set; may be absent).
    engine::Ref<engine::animation::SequencePlayer> timeline;

    // A routine: without a player it waits one frame; otherwise it starts playback and waits
    // frame by frame while the player plays.
    engine::Routine PlayTimeline();
    // Rewinds to 0, stops and shows the first frame.
    void QuickReset();
    // The sequence's length in seconds; 0 without a player or a sequence.
    double GetTimelineDuration() const;

    // Installs the sequence players' audio hook unless one is installed already.
    void CreationStep() override;
    // The hook: loads the cue's clip by address and plays it once, flat, on the effect channel
    // (the cue's volume is not applied: the one-shot player has no volume of its own).
    static void PlayAudioCue(engine::animation::SequencePlayer& player, engine::SceneObject* target,
                             const engine::animation::SequenceAudioCue& cue);
};

} // namespace Healpers
