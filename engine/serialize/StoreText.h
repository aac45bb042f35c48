#pragma once
// The JSON text of a save store: one object, "$type" first, then the entries in order, each
// value in the typed form (see JsonWrite.h), indented by two blanks per level.
// Reading gives generic values back: "$type" members are skipped, {"$type", "$values"} stands
// for its array, integers read alike whether written signed or unsigned.

#include "engine/serialize/Json.h"

#include <string>
#include <string_view>

namespace engine::serialize {

// The type name recorded for a store object (a dictionary from text keys to values).
inline constexpr std::string_view StoreTypeName = "Engine.Dictionary<Engine.String,Engine.Object>";

// The text of a store whose entries (an object of key to JSON value, already in the typed
// form) are given in order. Throws when a text is not valid UTF-8 or an entry's key is "$type"
// (which the store's own type name takes); any other key, "$values" included, reads back.
std::string WriteStoreText(const Json& entries);
// The entries of a store's text as generic values; an empty text or null gives no entries.
// Throws std::exception for text that is not JSON, not an object, or nested too deeply.
Json ReadStoreText(std::string_view text);
// A generic copy of a typed value: type names dropped, typed lists as arrays. Throws when
// nested too deeply.
Json StripTypeNames(const Json& value);

} // namespace engine::serialize
