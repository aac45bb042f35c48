#pragma once
// The engine's JSON value: member order is kept, so files read and written keep their order.

#include <nlohmann/json.hpp>

#include <string_view>

namespace engine::serialize {

using Json = nlohmann::ordered_json;

// The module name written after every type name in "$type" members ("Managers.GameSaveManager, CavePaws").
inline constexpr std::string_view TypeModule = "CavePaws";

} // namespace engine::serialize
