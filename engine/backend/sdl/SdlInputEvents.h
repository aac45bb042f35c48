#pragma once
// SDL's input events in the input system's terms. Keys go by scancode (where the key sits, not
// what the layout prints on it), so a binding to "<Keyboard>/a" stays on the same key under any
// layout. SDL's window coordinates (origin top-left, y down) become the engine's (origin
// bottom-left, y up); touches arrive normalised and are scaled to the window.

#include "engine/input/InputEvent.h"
#include "engine/input/Key.h"

#include <SDL.h>

#include <optional>

namespace engine {

// The engine's key at a scancode; Key::None for a key the engine does not name.
input::Key KeyFromSdlScancode(SDL_Scancode scancode);

// The input event an SDL event stands for, given the window's size in window coordinates
// (SDL_GetWindowSize); nullopt for events the input system does not take (key repeats, mouse
// events SDL made up from touches, anything that is not input).
std::optional<input::InputEvent> TranslateSdlInputEvent(const SDL_Event& event, int windowWidth,
                                                        int windowHeight);

} // namespace engine
