#pragma once
// A saved trigger that, the first time the cat enters its volume, runs its configured actions
// with the cat as instigator and starts an authored sequence.

#include "engine/animation/SequencePlayer.h"
#include "engine/core/Object.h"
#include "engine/toolkit/Action.h"
#include "game/scene/triggers/BaseGameplayTrigger.h"

namespace Objects::Triggers {

class TimelineGameplayTrigger : public BaseGameplayTrigger {
    ENGINE_TYPE_NAME("Objects.Triggers.TimelineGameplayTrigger")
public:
    // Run in order on the first entry (editor-set).
    engine::toolkit::ActionList actions;
    // Started after the actions (editor-set).
    engine::Ref<engine::animation::SequencePlayer> director;

    // Fires once: the actions, then the sequence.
    void TriggerEnterEvent(PlayerController* controller) override;
};

} // namespace Objects::Triggers
