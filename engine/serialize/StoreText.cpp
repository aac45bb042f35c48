#include "engine/serialize/StoreText.h"

#include "engine/serialize/JsonRead.h"
#include "engine/serialize/JsonWrite.h"

#include <limits>
#include <stdexcept>

namespace engine::serialize {

namespace {

// Save data is shallow; anything deeper is damage and is refused before it can exhaust the stack.
constexpr int MaxDepth = 128;

Json Strip(const Json& value, int depth) {
    if (depth > MaxDepth) throw std::runtime_error("the data is nested too deeply");
    switch (value.type()) {
    case Json::value_t::object: {
        if (value.size() == 2 && value.contains("$type") && value.contains("$values"))
            return Strip(value["$values"], depth + 1);
        Json out = Json::object();
        for (auto it = value.begin(); it != value.end(); ++it)
            if (it.key() != "$type") out[it.key()] = Strip(*it, depth + 1);
        return out;
    }
    case Json::value_t::array: {
        Json out = Json::array();
        for (const Json& element : value)
            out.push_back(Strip(element, depth + 1));
        return out;
    }
    case Json::value_t::number_unsigned: {
        // One integer form where it fits, so that equal numbers compare and convert alike.
        const auto u = value.get<std::uint64_t>();
        if (u <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return static_cast<std::int64_t>(u);
        return value;
    }
    default:
        return value;
    }
}

bool Blank(std::string_view text) {
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') return false;
    return true;
}

} // namespace

std::string WriteStoreText(const Json& entries) {
    if (!entries.is_object()) throw std::invalid_argument("the entries of a store are a JSON object");
    // The store's own "$type" member would hide such an entry, and the reader drops it.
    if (entries.contains("$type")) throw std::invalid_argument("\"$type\" cannot be the key of an entry");
    Json store = Json::object();
    store["$type"] = QualifiedTypeName(std::string(StoreTypeName));
    for (auto it = entries.begin(); it != entries.end(); ++it)
        store[it.key()] = *it;
    return WriteIndented(store);
}

Json ReadStoreText(std::string_view text) {
    if (Blank(text)) return Json::object();
    const Json parsed = Json::parse(text);
    if (parsed.is_null()) return Json::object();
    if (!parsed.is_object()) throw std::runtime_error("the store is not a JSON object");
    // The top level is the store itself, so its members are entries even where they look like a
    // typed list ({"$type": store, "$values": ...} holds one entry, "$values"); a typed list of
    // another type at the top is not a store.
    const auto type = parsed.find("$type");
    const bool storeType = type != parsed.end() && type->is_string() &&
                           TypeNameOf(type->get_ref<const std::string&>()) == StoreTypeName;
    if (!storeType && parsed.size() == 2 && type != parsed.end() && parsed.contains("$values"))
        throw std::runtime_error("the store is not a JSON object");
    Json store = Json::object();
    for (auto it = parsed.begin(); it != parsed.end(); ++it)
        if (it.key() != "$type") store[it.key()] = Strip(*it, 1);
    return store;
}

Json StripTypeNames(const Json& value) {
    return Strip(value, 0);
}

} // namespace engine::serialize
