/*
 * Enters and leaves the audio system's listener list as the component is enabled and disabled;
 * _joined makes repeated steps do nothing and tells the destructor whether to leave.
 */
#include "engine/audio/Listener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/reflect/Reflect.h"

namespace engine::audio {

ENGINE_REFLECT(Listener, "Engine.Audio.Listener", Component) {}

Listener::~Listener() {
    if (_joined) AudioSystem::Instance().RemoveListener(*this);
}

void Listener::EnableStep() {
    if (_joined) return;
    _joined = true;
    AudioSystem::Instance().AddListener(*this);
}

void Listener::DisableStep() {
    if (!_joined) return;
    _joined = false;
    AudioSystem::Instance().RemoveListener(*this);
}

} // namespace engine::audio
