#pragma once
// The name a player reads on an item card (a cat part or a cave decoration): the text table's
// entry "item_name_" + the item's object name, so the saved object names never reach the screen.
// Used by the shop's tabs and the customization menu as they build their cards; main thread only.
#include <string>
#include <string_view>

namespace Managers {
class LocalizationManager;
}

namespace UI {

// The text table key of an item's shown name.
std::string ItemNameKey(std::string_view objectName);
// The item's shown name in the loaded language; an item without an entry (or without a table)
// shows its object name, and a nameless one "Unknown".
std::string ItemDisplayName(const Managers::LocalizationManager* texts, std::string_view objectName);

} // namespace UI
