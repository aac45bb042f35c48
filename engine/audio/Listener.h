#pragma once
// Where the game is heard from: positional sources are placed and faded relative to the
// object this sits on. With several enabled listeners the first enabled one hears; with none,
// the world origin facing +Z does.

#include "engine/core/Component.h"

namespace engine::audio {

class Listener : public Component {
    ENGINE_TYPE_NAME("Engine.Audio.Listener")
public:
    Listener() = default;
    ~Listener() override;

    void EnableStep() override;
    void DisableStep() override;

private:
    bool _joined = false;
};

} // namespace engine::audio
