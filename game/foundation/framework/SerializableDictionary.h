#pragma once
// A dictionary that stores itself as two parallel lists, "keys" and "values": the lists are
// refreshed before the owner is written and read back after it was loaded. As a registered field
// it is a field kind of its own: the engine's readers and writers (content, data assets, saves)
// see {"keys": [...], "values": [...]} and run BeforeSerialize and AfterDeserialize around it,
// so no registration is needed; a load whose lists differ in length fails at the field.
//
// Entries enumerate in insertion order (a removed key leaves no gap; assigning to an existing
// key keeps its place), so the stored lists come out the same on every run and platform.

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <list>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Vantorel::Api::Utilities {

namespace detail {
// Throws the load failure "Keys count ({0}) != Values count ({1})".
[[noreturn]] void ThrowCountMismatch(std::size_t keyCount, std::size_t valueCount);
} // namespace detail

template <class TKey, class TValue, class Hash = std::hash<TKey>> class SerializableDictionary {
public:
    using key_type = TKey;
    using mapped_type = TValue;
    using value_type = std::pair<const TKey, TValue>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    // Storage only: the keys in enumeration order, as last stored or loaded.
    std::vector<TKey> keys;
    // Storage only: the values at the same positions.
    std::vector<TValue> values;

    SerializableDictionary() = default;
    // Builds from entries; a repeated key keeps its last value.
    SerializableDictionary(std::initializer_list<value_type> entries);
    SerializableDictionary(const SerializableDictionary& other);
    SerializableDictionary& operator=(const SerializableDictionary& other);
    SerializableDictionary(SerializableDictionary&&) noexcept = default;
    SerializableDictionary& operator=(SerializableDictionary&&) noexcept = default;

    // Entries in insertion order.
    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    // Number of entries.
    std::size_t size() const { return _entries.size(); }
    // True without entries.
    bool empty() const { return _entries.empty(); }
    // True when the key has an entry.
    bool contains(const TKey& key) const { return _index.contains(key); }
    // The entry of the key, or end().
    iterator find(const TKey& key);
    const_iterator find(const TKey& key) const;
    // The value of the key; std::out_of_range when it has none.
    TValue& at(const TKey& key);
    const TValue& at(const TKey& key) const;
    // The value of the key, added as a default value at the end when missing.
    TValue& operator[](const TKey& key);
    // Sets the key's value (appended when new); second is true when the key was new.
    template <class V> std::pair<iterator, bool> insert_or_assign(const TKey& key, V&& value);
    // Adds the key with a value built from args unless it exists; second is true when added.
    template <class... Args> std::pair<iterator, bool> try_emplace(const TKey& key, Args&&... args);
    // Removes the key's entry; returns how many were removed (0 or 1).
    std::size_t erase(const TKey& key);
    // Removes every entry (the storage lists are left alone).
    void clear();

    // Before the owner is written: the lists take the entries in enumeration order.
    void BeforeSerialize();
    // After the owner was read: the entries are rebuilt from the lists in list order (a repeated key
    // keeps its last value). Lists of different lengths throw std::runtime_error and leave it empty.
    void AfterDeserialize();

private:
    void Reindex();

    std::list<value_type> _entries;
    std::unordered_map<TKey, iterator, Hash> _index;
};

// ---- template definitions ----

template <class K, class V, class H>
SerializableDictionary<K, V, H>::SerializableDictionary(std::initializer_list<value_type> entries) {
    for (const value_type& entry : entries)
        insert_or_assign(entry.first, entry.second);
}

template <class K, class V, class H>
SerializableDictionary<K, V, H>::SerializableDictionary(const SerializableDictionary& other)
    : keys(other.keys), values(other.values), _entries(other._entries) {
    Reindex();
}

template <class K, class V, class H>
SerializableDictionary<K, V, H>&
SerializableDictionary<K, V, H>::operator=(const SerializableDictionary& other) {
    if (this != &other) {
        // Entries have const keys, so the list cannot assign them in place: rebuild it.
        keys = other.keys;
        values = other.values;
        _entries.clear();
        _entries.insert(_entries.end(), other._entries.begin(), other._entries.end());
        Reindex();
    }
    return *this;
}

template <class K, class V, class H> void SerializableDictionary<K, V, H>::Reindex() {
    _index.clear();
    for (auto it = _entries.begin(); it != _entries.end(); ++it)
        _index.emplace(it->first, it);
}

template <class K, class V, class H>
typename SerializableDictionary<K, V, H>::iterator SerializableDictionary<K, V, H>::find(const K& key) {
    auto found = _index.find(key);
    return found == _index.end() ? _entries.end() : found->second;
}

template <class K, class V, class H>
typename SerializableDictionary<K, V, H>::const_iterator
SerializableDictionary<K, V, H>::find(const K& key) const {
    auto found = _index.find(key);
    return found == _index.end() ? _entries.cend() : const_iterator(found->second);
}

template <class K, class V, class H> V& SerializableDictionary<K, V, H>::at(const K& key) {
    auto found = _index.find(key);
    if (found == _index.end()) throw std::out_of_range("The given key was not present in the dictionary.");
    return found->second->second;
}

template <class K, class V, class H> const V& SerializableDictionary<K, V, H>::at(const K& key) const {
    return const_cast<SerializableDictionary&>(*this).at(key);
}

template <class K, class V, class H> V& SerializableDictionary<K, V, H>::operator[](const K& key) {
    return try_emplace(key).first->second;
}

template <class K, class V, class H>
template <class T>
std::pair<typename SerializableDictionary<K, V, H>::iterator, bool>
SerializableDictionary<K, V, H>::insert_or_assign(const K& key, T&& value) {
    auto found = _index.find(key);
    if (found != _index.end()) {
        found->second->second = std::forward<T>(value);
        return {found->second, false};
    }
    _entries.emplace_back(key, std::forward<T>(value));
    auto added = std::prev(_entries.end());
    _index.emplace(key, added);
    return {added, true};
}

template <class K, class V, class H>
template <class... Args>
std::pair<typename SerializableDictionary<K, V, H>::iterator, bool>
SerializableDictionary<K, V, H>::try_emplace(const K& key, Args&&... args) {
    auto found = _index.find(key);
    if (found != _index.end()) return {found->second, false};
    _entries.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                          std::forward_as_tuple(std::forward<Args>(args)...));
    auto added = std::prev(_entries.end());
    _index.emplace(key, added);
    return {added, true};
}

template <class K, class V, class H> std::size_t SerializableDictionary<K, V, H>::erase(const K& key) {
    auto found = _index.find(key);
    if (found == _index.end()) return 0;
    _entries.erase(found->second);
    _index.erase(found);
    return 1;
}

template <class K, class V, class H> void SerializableDictionary<K, V, H>::clear() {
    _index.clear();
    _entries.clear();
}

template <class K, class V, class H> void SerializableDictionary<K, V, H>::BeforeSerialize() {
    keys.clear();
    values.clear();
    keys.reserve(_entries.size());
    values.reserve(_entries.size());
    for (const value_type& entry : _entries) {
        keys.push_back(entry.first);
        values.push_back(entry.second);
    }
}

template <class K, class V, class H> void SerializableDictionary<K, V, H>::AfterDeserialize() {
    clear();
    if (keys.size() != values.size()) detail::ThrowCountMismatch(keys.size(), values.size());
    for (std::size_t i = 0; i < keys.size(); ++i)
        insert_or_assign(keys[i], values[i]);
}

} // namespace Vantorel::Api::Utilities
