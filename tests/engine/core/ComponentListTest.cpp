/*
 * Checks an ordered list of items that its own visitors may change while it is being walked. Items
 * are told apart by address, and the list refers to the caller's objects, so the tests keep them
 * alive beside it. The table-driven test runs one changing pass and then reads the list again
 * through Names, which shows what the change did to the current pass and to the next. The rest
 * covers nested passes and the choice of a best item.
 */
#include "engine/core/ComponentList.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::ComponentList;

struct Item {
    char name;
};

// Reads the list by a full pass, so the result shows the visiting order and leaves out items that
// have been removed.
std::string Names(ComponentList<Item>& list) {
    std::string out;
    list.ForEach([&](Item& item) { out += item.name; });
    return out;
}

TEST(ComponentListTest, KeepsJoiningOrderAndIgnoresRepeatsAndStrangers) {
    Item a{'a'}, b{'b'}, c{'c'}, stranger{'x'};
    ComponentList<Item> list;
    list.Add(a);
    list.Add(b);
    list.Add(a);
    list.Add(c);
    list.Remove(stranger);
    list.Remove(b);
    EXPECT_EQ(Names(list), "ac");
    EXPECT_EQ(list.Size(), 2u);
    // An item that left has lost its place: b was second and now comes after c.
    list.Add(b);
    EXPECT_EQ(Names(list), "acb");
    EXPECT_TRUE(list.Contains(b));
}

// What the visited item does to the list during a pass, and what that pass and the next one see.
struct PassCase {
    const char* what;
    // Called for every visited item; each case compares addresses to pick the visit on which it
    // acts.
    std::function<void(ComponentList<Item>&, Item& visited, Item (&items)[3])> change;
    const char* thisPass;
    const char* nextPass;
};

TEST(ComponentListTest, PassToleratesChangesMadeByTheVisitedItems) {
    const PassCase cases[] = {
        {"a removes itself",
         [](auto& list, Item& v, Item(&items)[3]) {
             if (&v == &items[0]) list.Remove(v);
         },
         "abc", "bc"},
        {"a removes c, not yet visited",
         [](auto& list, Item& v, Item(&items)[3]) {
             // c loses its turn because it leaves before the pass gets to it.
             if (&v == &items[0]) list.Remove(items[2]);
         },
         "ab", "ab"},
        {"b removes and re-adds itself",
         [](auto& list, Item& v, Item(&items)[3]) {
             if (&v == &items[1]) {
                 list.Remove(v);
                 // Joining again counts as a new entry: this pass does not visit b a second time,
                 // and the next finds it last.
                 list.Add(v);
             }
         },
         "abc", "acb"},
        {"c removes a, then a joins again",
         [](auto& list, Item& v, Item(&items)[3]) {
             if (&v == &items[2]) {
                 list.Remove(items[0]);
                 list.Add(items[0]);
             }
         },
         "abc", "bca"},
        {"everyone leaves", [](auto& list, Item& v, Item(&)[3]) { list.Remove(v); }, "abc", ""},
    };
    for (const PassCase& c : cases) {
        SCOPED_TRACE(c.what);
        Item items[3] = {{'a'}, {'b'}, {'c'}};
        ComponentList<Item> list;
        for (Item& item : items)
            list.Add(item);
        std::string seen;
        list.ForEach([&](Item& item) {
            // Noted before the change runs, so an item that removes itself still shows in this
            // pass.
            seen += item.name;
            c.change(list, item, items);
        });
        EXPECT_EQ(seen, c.thisPass);
        EXPECT_EQ(Names(list), c.nextPass);
        // The size must leave out removed items as well, not only the walk.
        EXPECT_EQ(list.Size(), std::string(c.nextPass).size());
    }
}

TEST(ComponentListTest, ItemJoiningDuringAPassWaitsForTheNextPassAndNestedPassesCompactOnceDone) {
    Item a{'a'}, b{'b'}, late{'l'};
    ComponentList<Item> list;
    list.Add(a);
    list.Add(b);
    std::string outer, inner;
    list.ForEach([&](Item& item) {
        outer += item.name;
        if (&item == &a) {
            list.Add(late);
            list.ForEach([&](Item& i) {
                inner += i.name;
                // The inner pass has already noted b when it leaves. The outer pass, still at a,
                // must then step over b's place, and over `late`, which joined after it began.
                if (&i == &b) list.Remove(b);
            });
        }
    });
    EXPECT_EQ(outer, "a") << "b left during the inner pass; late joined during the outer one";
    EXPECT_EQ(inner, "abl") << "a pass begun after late joined sees it";
    EXPECT_EQ(Names(list), "al");
}

TEST(ComponentListTest, BestPrefersTheEarliestOnATie) {
    Item a{'a'}, b{'b'}, c{'c'};
    ComponentList<Item> list;
    // With no items there is nothing to compare, so the result is null whatever the comparison
    // says.
    EXPECT_EQ(list.Best([](Item&, Item&) { return true; }), nullptr);
    for (Item* item : {&a, &b, &c})
        list.Add(*item);
    // Takes the candidate first and the best so far second; true replaces the best. A comparison
    // that is never true therefore leaves the first item, a.
    const auto higherName = [](Item& x, Item& best) { return x.name > best.name; };
    EXPECT_EQ(list.Best(higherName), &c);
    EXPECT_EQ(list.Best([](Item&, Item&) { return false; }), &a);
}

} // namespace
