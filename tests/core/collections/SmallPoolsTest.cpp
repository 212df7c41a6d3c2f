/*
 * Checks the order of a priority queue and what survives a trip through the small object pools.
 * Collections keep their old contents, while a pair is reset on hand-back. The pools are static
 * per type, so the exact counts rely on a type local to the test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <list>
#include <memory>
#include <thread>
#include <vector>

#include "core/collections/ArrayPool.h"
#include "core/collections/CollectionPool.h"
#include "core/collections/Pair.h"
#include "core/collections/PriorityQueue.h"

using namespace KV;

TEST(PriorityQueueTest, TakesCheapestAndEarliestOnTies) {
    PriorityQueue<char> q;
    q.Enqueue('a', 2);
    q.Enqueue('b', 1);
    q.Enqueue('c', 1);
    // NaN ranks behind both real costs, so 'd' leaves after 'a' with its 2.
    q.Enqueue('d', std::nan(""));
    EXPECT_EQ(q.Dequeue(), 'b');
    EXPECT_EQ(q.Dequeue(), 'c');
    EXPECT_EQ(q.Dequeue(), 'a');
    EXPECT_EQ(q.Dequeue(), 'd');
    EXPECT_EQ(q.Count(), 0u);
    EXPECT_THROW(q.Dequeue(), std::out_of_range);
}

TEST(CollectionPoolTest, ParksUpToFiftyOneAndClearsNothing) {
    struct Ids : std::vector<int> {};
    using P = CollectionPool<Ids>;
    auto first = P::Fetch();
    first->push_back(7);
    Ids* kept = first.get();
    P::In(std::move(first));
    P::In(nullptr);
    EXPECT_EQ(P::ParkedCount(), 1u);
    // This empties the pool again, so the 50 hand-backs below count up from 0.
    auto back = P::Fetch();
    EXPECT_EQ(back.get(), kept);
    EXPECT_EQ(*back, (std::vector<int>{7}));

    for (int i = 0; i < 50; ++i) P::In(std::make_unique<Ids>());
    EXPECT_EQ(P::ParkedCount(), 50u);
    P::In(std::make_unique<Ids>());  // 50 parked: kept
    EXPECT_EQ(P::ParkedCount(), 51u);
    P::In(std::make_unique<Ids>());  // 51 parked: dropped
    EXPECT_EQ(P::ParkedCount(), 51u);
    P::Clear();
}

TEST(PairTest, InResetsThePairForEveryHolder) {
    using P = Pair<int, int>;
    auto pair = P::Fetch(3, 4);
    auto otherHolder = pair;
    // Both handles share one pair, so a holder that keeps its handle sees the reset now and the
    // next user's 5 and 6 later.
    P::In(pair);
    EXPECT_EQ(otherHolder->Key, 0);
    EXPECT_EQ(otherHolder->Value, 0);
    auto again = P::Fetch(5, 6);
    EXPECT_EQ(again, otherHolder);
    EXPECT_EQ(again->Key, 5);
    // Equal fields, different pairs.
    EXPECT_NE(P::Fetch(5, 6), again);
}

TEST(ArrayPoolTest, FetchesByExactLength) {
    using A = ArrayPool<long>;
    A::In(std::vector<long>{1, 2});  // first of its length: parked unchanged
    A::In(std::vector<long>{3, 4});  // first element reset
    EXPECT_EQ(A::Fetch(3), std::vector<long>(3));
    EXPECT_EQ(A::Fetch(2), (std::vector<long>{1, 2}));
    // Arrays leave in the order they were parked; only element 0 of this one was reset, so 3
    // became 0 and 4 stayed.
    EXPECT_EQ(A::Fetch(2), (std::vector<long>{0, 4}));
    EXPECT_EQ(A::Fetch(2), std::vector<long>(2));
}

TEST(PoolThreadDeathTest, UseOffTheMainThreadStopsTheProgram) {
    CollectionPool<std::list<int>>::Fetch();
    EXPECT_DEATH(
        {
            std::thread t([] { CollectionPool<std::list<int>>::Fetch(); });
            t.join();
        },
        "main-thread only");
}
