#pragma once
// Runs its actions once, at its first frame: how a scene starts its own start-up chain.

#include "engine/core/Component.h"
#include "engine/toolkit/Action.h"

namespace engine::toolkit {

class StartReceiver : public Component {
    ENGINE_TYPE_NAME("Engine.Toolkit.StartReceiver")
public:
    ActionList actions; // editor-set

    void FirstFrameStep() override;
};

} // namespace engine::toolkit
