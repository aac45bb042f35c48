/*
 * Checks the arithmetic of integer cells, their conversion from and to Vector3, and their use as
 * keys in hashed containers. The operators are checked at compile time, the conversions and the
 * hash at run time.
 */
#include "engine/math/Vector3Int.h"

#include <gtest/gtest.h>

#include <unordered_map>
#include <unordered_set>

namespace {

using engine::Vector3;
using engine::Vector3Int;

TEST(Vector3IntTest, ArithmeticAndConversionsFollowTheGridRules) {
    constexpr Vector3Int a(1, -2, 3);
    // static_assert also keeps these operators constexpr: losing that breaks the build, not just
    // the test.
    static_assert(a + Vector3Int(1, 1, 1) == Vector3Int(2, -1, 4));
    static_assert(a - Vector3Int(1, 1, 1) == Vector3Int(0, -3, 2));
    static_assert(a * 3 == Vector3Int(3, -6, 9));
    static_assert(-a == Vector3Int(-1, 2, -3));
    EXPECT_NE(a, Vector3Int(1, -2, 4));
    EXPECT_EQ(a.ToVector3(), Vector3(1, -2, 3));
    EXPECT_EQ(Vector3Int::Round(Vector3(0.5f, 1.5f, -2.5f)), Vector3Int(0, 2, -2)) << "halves to even";
    EXPECT_EQ(Vector3Int::Round(Vector3(0.51f, -0.49f, 7.0f)), Vector3Int(1, 0, 7));
    // Floor goes towards negative infinity, so -0.1 belongs to cell -1. A cast to int would put it
    // in cell 0.
    EXPECT_EQ(Vector3Int::Floor(Vector3(0.9f, -0.1f, -2.0f)), Vector3Int(0, -1, -2));
    EXPECT_EQ(a.ToString(), "(1, -2, 3)");
}

TEST(Vector3IntTest, NeighbouringCellsKeyAMapWithoutCollidingHashes) {
    // Permutations and sign flips of one cell are the usual weak spots of a hash of three ints.
    std::unordered_set<std::size_t> hashes;
    std::unordered_map<Vector3Int, int> cells;
    int count = 0;
    for (int x = -10; x <= 10; ++x)
        for (int y = -10; y <= 10; ++y)
            for (int z = -10; z <= 10; ++z) {
                // 21 * 21 * 21 = 9261 cells, and the set keeps equal hashes once, so its size
                // reveals any collision.
                hashes.insert(std::hash<Vector3Int>{}(Vector3Int(x, y, z)));
                cells[Vector3Int(x, y, z)] = count++;
            }
    EXPECT_EQ(hashes.size(), static_cast<std::size_t>(count));
    // Cells are numbered in visiting order, so the first corner holds 0 and the last count - 1.
    // Keys wrongly taken as equal would overwrite the earlier number.
    EXPECT_EQ(cells.at(Vector3Int(-10, -10, -10)), 0);
    EXPECT_EQ(cells.at(Vector3Int(10, 10, 10)), count - 1);
}

} // namespace
