#pragma once
// The named-message bus: code sends a name, and whatever the scene configuration connected to
// that name reacts. Senders never learn who listens.

#include <string_view>

namespace engine {
class SceneObject;
}

namespace engine::toolkit {

class MessageReceiver;

class Messages {
public:
    // Runs every receiver of the name, in the order they registered, with the sender as the
    // instigator of their actions. A name nobody receives does nothing. Receivers registered
    // during the send wait for the next one; receivers unregistered during it are skipped.
    static void Send(std::string_view name, SceneObject* sender = nullptr);

private:
    friend class MessageReceiver;

    // Appends a receiver under its message name.
    static void Register(MessageReceiver& receiver, std::string_view name);
    // Takes a receiver out of the name's list.
    static void Unregister(MessageReceiver& receiver, std::string_view name);
};

} // namespace engine::toolkit
