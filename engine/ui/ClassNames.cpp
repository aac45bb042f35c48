/*
 * Numbers names in order of first request: the map's size before the insertion is the id, so the
 * first gets 0.
 */
#include "engine/ui/ClassNames.h"

#include <functional>
#include <map>
#include <string>

namespace engine::ui {

ClassNames::Id ClassNames::Intern(std::string_view name) {
    static std::map<std::string, Id, std::less<>> ids;
    auto it = ids.find(name);
    if (it == ids.end()) it = ids.emplace(std::string(name), static_cast<Id>(ids.size())).first;
    return it->second;
}

} // namespace engine::ui
