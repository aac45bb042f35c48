// The first-in, first-out queue that keeps its room: order across wrap-around and growth, and slots
// that keep what their items owned for the next item to reuse.

#include "engine/core/RingQueue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::RingQueue;

std::vector<int> Contents(const RingQueue<int>& queue) {
    return {queue.begin(), queue.end()};
}

TEST(CoreRingQueue, KeepsFirstInFirstOutThroughWrapAndGrowth) {
    RingQueue<int> queue;
    std::vector<int> expected; // the same operations on a plain list
    int next = 0;
    // Fill and drain by uneven steps, so the front wraps around the ring before and after each
    // growth and the ring grows while wrapped.
    const int steps[][2] = {{3, 2}, {4, 1}, {2, 5}, {7, 3}, {9, 4}, {1, 8}, {20, 10}, {0, 14}};
    for (const auto& step : steps) {
        for (int i = 0; i < step[0]; ++i) {
            queue.push_back(next);
            expected.push_back(next++);
        }
        for (int i = 0; i < step[1] && !expected.empty(); ++i) {
            ASSERT_EQ(queue.front(), expected.front());
            queue.pop_front();
            expected.erase(expected.begin());
        }
        ASSERT_EQ(queue.size(), expected.size());
        EXPECT_EQ(Contents(queue), expected);
        if (!expected.empty()) {
            EXPECT_EQ(queue.back(), expected.back());
        }
    }
    EXPECT_TRUE(queue.empty());
    queue.push_back(99);
    queue.clear();
    EXPECT_TRUE(queue.empty());
    EXPECT_EQ(queue.begin(), queue.end());
}

TEST(CoreRingQueue, ASlotKeepsItsRoomForTheNextItem) {
    RingQueue<std::string> queue;
    // One in, one out, long names: the front goes round the ring and every slot has held one.
    for (int i = 0; i < 64; ++i) {
        queue.Slot().assign(40, 'a');
        queue.pop_front();
    }
    std::string& slot = queue.Slot();
    EXPECT_GE(slot.capacity(), 40u) << "the slot kept the room of the name it held";
    slot.assign(30, 'b');
    EXPECT_EQ(queue.front(), std::string(30, 'b'));
    EXPECT_EQ(queue.size(), 1u);
}

} // namespace
