/*
 * Keeps one process-wide table from message name to receiver handles in registration order.
 * Receivers enter and leave through Register and Unregister, and Send walks the list found under
 * the exact name.
 */
#include "engine/toolkit/Messages.h"

#include "engine/toolkit/MessageReceiver.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace engine::toolkit {

namespace {

using ReceiverList = std::vector<Ref<MessageReceiver>>;

std::map<std::string, ReceiverList, std::less<>>& Table() {
    // Built on first use, so it exists whatever the order of static initialisation; std::less<>
    // lets find take a string_view without building a string.
    static std::map<std::string, ReceiverList, std::less<>> table;
    return table;
}

} // namespace

void Messages::Send(std::string_view name, SceneObject* sender) {
    auto& table = Table();
    auto it = table.find(name);
    if (it == table.end()) return;
    // A receiver's actions may enable or disable other receivers; walk a copy.
    const ReceiverList snapshot = it->second;
    for (const Ref<MessageReceiver>& ref : snapshot) {
        MessageReceiver* receiver = ref.Get();
        // The copy may hold receivers destroyed or disabled by an earlier one's actions; both are
        // passed over here.
        if (!receiver || !receiver->Registered()) continue;
        receiver->Receive(sender);
    }
}

void Messages::Register(MessageReceiver& receiver, std::string_view name) {
    auto& table = Table();
    auto it = table.find(name);
    if (it == table.end()) it = table.emplace(std::string(name), ReceiverList{}).first;
    it->second.emplace_back(receiver);
}

void Messages::Unregister(MessageReceiver& receiver, std::string_view name) {
    auto& table = Table();
    auto it = table.find(name);
    if (it == table.end()) return;
    ReceiverList& list = it->second;
    const Ref<MessageReceiver> target(receiver);
    auto found = std::find(list.begin(), list.end(), target);
    if (found != list.end()) list.erase(found);
    if (list.empty()) table.erase(it);
}

} // namespace engine::toolkit
