/*
 * Checks how a save record keeps object states as an ordered list of keys and JSON texts. Values
 * go in through SaveValue::Of and SetState and come back singly through GetState, while
 * GetAllStates exposes the whole list, so order can be checked as well as content. The expected
 * texts are compared exactly, line breaks and indentation included.
 */
#include "game/foundation/persistence/GameSaveData.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Managers::SaveValue;
using Shared::Objects::GameSaveData;
using Shared::Objects::SaveStateEntry;

// Copies the list in its stored order into plain pairs, so that one comparison covers keys, texts
// and order.
std::vector<std::pair<std::string, std::string>> Entries(const GameSaveData& save) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const SaveStateEntry& entry : save.GetAllStates())
        out.emplace_back(entry.Key, entry.State);
    return out;
}

TEST(GameSaveData, SetStateReplacesAnEntryAndMovesItToTheEnd) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, int>> sets;
        std::vector<std::pair<std::string, std::string>> expected;
    };
    const Case cases[] = {
        {"new keys append", {{"a", 1}, {"b", 2}}, {{"a", "1"}, {"b", "2"}}},
        {"a first key set again goes last", {{"a", 1}, {"b", 2}, {"a", 3}}, {{"b", "2"}, {"a", "3"}}},
        {"a middle key set again goes last",
         {{"a", 1}, {"b", 2}, {"c", 3}, {"b", 4}},
         {{"a", "1"}, {"c", "3"}, {"b", "4"}}},
        {"the last key stays last", {{"a", 1}, {"b", 2}, {"b", 5}}, {{"a", "1"}, {"b", "5"}}},
        {"keys differ by case", {{"a", 1}, {"A", 2}}, {{"a", "1"}, {"A", "2"}}},
    };
    for (const Case& c : cases) {
        GameSaveData save;
        for (const auto& [key, value] : c.sets)
            save.SetState(key, SaveValue::Of(value));
        EXPECT_EQ(Entries(save), c.expected) << c.name;
    }
}

TEST(GameSaveData, SetStateDropsEveryEntryUnderTheKey) {
    GameSaveData save;
    // The list is filled directly because SetState would not leave two entries under one key.
    // Setting 4 must remove both the "1" and the "3", leaving x first and a single k at the end.
    save.GetAllStates() = {{"k", "1"}, {"x", "2"}, {"k", "3"}};
    EXPECT_EQ(save.GetState("k"), "1") << "the first entry answers";
    save.SetState("k", SaveValue::Of(4));
    EXPECT_EQ(Entries(save), (std::vector<std::pair<std::string, std::string>>{{"x", "2"}, {"k", "4"}}));
}

TEST(GameSaveData, GetStateIsExactAndEmptyForAnAbsentKey) {
    GameSaveData save;
    EXPECT_EQ(save.GetState("Lamp-1"), "");
    save.SetState("Lamp-1", SaveValue::Of(true));
    EXPECT_EQ(save.GetState("Lamp-1"), "true");
    EXPECT_EQ(save.GetState("lamp-1"), "");
    // A prefix of a stored key is no match, just as a different case is none.
    EXPECT_EQ(save.GetState("Lamp-"), "");
}

// A member left at its default is still written, as Value2 shows, and an enum is written as its
// number, so Profile2 becomes 2.
TEST(GameSaveData, StatesAreIndentedJsonWithoutTypeNames) {
    using Entities::Player::VolumeProfileType;
    using Shared::Objects::VolumeSaveData;
    GameSaveData save;
    save.SetState("flag", SaveValue::Of(Shared::Objects::BoolSaveData{true}));
    save.SetState("list", SaveValue::Of(std::vector<VolumeSaveData>{{VolumeProfileType::Profile2, true}}));
    save.SetState("empty", SaveValue::Of(Shared::Objects::PlayerSaveData{}));
    EXPECT_EQ(save.GetState("flag"), "{\n  \"Value\": true,\n  \"Value2\": false\n}");
    EXPECT_EQ(save.GetState("list"), "[\n  {\n    \"VolumeProfileType\": 2,\n    \"IsActive\": true\n  }\n]");
    EXPECT_EQ(save.GetState("empty"), "{}");
}

} // namespace
