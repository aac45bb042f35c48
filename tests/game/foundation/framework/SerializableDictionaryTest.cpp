/*
 * Exercises SerializableDictionary directly, without a serializer. Entries keep insertion order
 * beside two public lists, keys and values: BeforeSerialize fills the lists from the entries, and
 * AfterDeserialize rebuilds the entries from the lists. The parameterised cases set the lists by
 * hand and call AfterDeserialize, and the last test checks that copies, moves and assignments
 * carry both the order and the look-ups.
 */
#include "game/foundation/framework/SerializableDictionary.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Vantorel::Api::Utilities::SerializableDictionary;
using Dictionary = SerializableDictionary<std::string, int>;
using Entries = std::vector<std::pair<std::string, int>>;

Entries EntriesOf(const Dictionary& dictionary) {
    Entries out;
    for (const auto& [key, value] : dictionary)
        out.emplace_back(key, value);
    return out;
}

TEST(FrameworkSerializableDictionary, StoresEntriesInInsertionOrder) {
    Dictionary dictionary;
    dictionary["c"] = 3;
    dictionary["a"] = 1;
    dictionary.insert_or_assign("b", 2);
    dictionary["c"] = 30; // an existing key keeps its place
    dictionary.BeforeSerialize();
    EXPECT_EQ(dictionary.keys, (std::vector<std::string>{"c", "a", "b"}));
    EXPECT_EQ(dictionary.values, (std::vector<int>{30, 1, 2}));

    dictionary.erase("a");
    dictionary["a"] = 4;
    dictionary.BeforeSerialize();
    EXPECT_EQ(dictionary.keys, (std::vector<std::string>{"c", "b", "a"}))
        << "re-added after removal: at the end";
}

// One load: the lists to start from and the entries left afterwards. A set failure is the exact
// text of the expected exception; nullopt means the load must succeed.
struct LoadCase {
    const char* name;
    std::vector<std::string> keys;
    std::vector<int> values;
    Entries expected;
    std::optional<std::string> failure;
};
void PrintTo(const LoadCase& c, std::ostream* os) {
    *os << c.name;
}

class FrameworkSerializableDictionaryLoad : public ::testing::TestWithParam<LoadCase> {};

TEST_P(FrameworkSerializableDictionaryLoad, RebuildsFromTheLists) {
    const LoadCase& c = GetParam();
    // The stale entry makes clearing visible: in the two mismatch cases expected is empty, so the
    // old entry must be gone even though the load throws.
    Dictionary dictionary{{"stale", 9}};
    dictionary.keys = c.keys;
    dictionary.values = c.values;
    if (c.failure) {
        try {
            dictionary.AfterDeserialize();
            ADD_FAILURE() << "expected a failure";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), *c.failure);
        }
    } else {
        dictionary.AfterDeserialize();
    }
    EXPECT_EQ(EntriesOf(dictionary), c.expected) << "earlier entries are always cleared";
    // Iteration and look-up by key are checked apart, since a correct order does not prove that
    // at() finds the right entry.
    for (const auto& [key, value] : c.expected)
        EXPECT_EQ(dictionary.at(key), value);
}

// In repeatedKey, a gets 1, b gets 2, then the second a overwrites 1 with 3 and stays first,
// giving a=3, b=2.
INSTANTIATE_TEST_SUITE_P(
    Cases, FrameworkSerializableDictionaryLoad,
    ::testing::Values(LoadCase{"pairs", {"a", "b"}, {1, 2}, {{"a", 1}, {"b", 2}}, std::nullopt},
                      LoadCase{"empty", {}, {}, {}, std::nullopt},
                      LoadCase{"repeatedKey", {"a", "b", "a"}, {1, 2, 3}, {{"a", 3}, {"b", 2}}, std::nullopt},
                      LoadCase{"moreKeys", {"a", "b", "c"}, {1, 2}, {}, "Keys count (3) != Values count (2)"},
                      LoadCase{"moreValues", {}, {5}, {}, "Keys count (0) != Values count (1)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FrameworkSerializableDictionary, CopiesAreIndependent) {
    Dictionary original{{"a", 1}, {"b", 2}};
    Dictionary copy = original;
    copy.erase("a");
    // With a removed, b has moved to the front of the copy; the write must still find it there
    // instead of adding a second b.
    copy["b"] = 20;
    copy["c"] = 3;
    EXPECT_EQ(EntriesOf(original), (Entries{{"a", 1}, {"b", 2}}));
    EXPECT_EQ(EntriesOf(copy), (Entries{{"b", 20}, {"c", 3}}));
    EXPECT_NE(copy.find("c"), copy.end());
    EXPECT_EQ(original.find("c"), original.end());

    Dictionary moved = std::move(copy);
    moved["d"] = 4;
    EXPECT_EQ(EntriesOf(moved), (Entries{{"b", 20}, {"c", 3}, {"d", 4}}));
    EXPECT_EQ(moved.at("c"), 3);

    // Assigning over a dictionary that already holds entries replaces them and the look-ups.
    Dictionary assigned{{"x", 9}};
    assigned = original;
    EXPECT_EQ(EntriesOf(assigned), (Entries{{"a", 1}, {"b", 2}}));
    EXPECT_EQ(assigned.at("b"), 2);
    EXPECT_EQ(assigned.find("x"), assigned.end());
}

} // namespace
