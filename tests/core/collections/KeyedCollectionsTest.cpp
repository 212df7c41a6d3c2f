/*
 * Checks the keyed containers: a two-way map, dictionaries with two and three key levels, maps of
 * lists, and a queue with lookup by key. The common thread is what happens off the normal path:
 * refused adds, missing keys, emptied levels and changes made during a visit. Several tests hold
 * on to an inner map or list across a removal, because these are handed out as shared objects and
 * not as copies. The two list maps run through the same typed tests and are then compared where
 * they differ.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/collections/DoubleMap.h"
#include "core/collections/FourDictionary.h"
#include "core/collections/MultiMap.h"
#include "core/collections/QueueDictionary.h"
#include "core/collections/TripleDictionary.h"
#include "core/collections/UnOrderMultiMap.h"
#include "engine/core/Log.h"

using namespace KV;

namespace {
// Information lines are filtered out in tests; these tests read them.
struct InfoLines {
    // The capture is a member and so is already in place here. Restoring the level in the
    // destructor also covers a test that leaves early through a failed ASSERT.
    InfoLines() { engine::log::SetLevel(spdlog::level::info); }
    ~InfoLines() { engine::log::SetLevel(spdlog::level::warn); }
    engine::log::Capture log;
};
}  // namespace

TEST(DoubleMapTest, RejectedAddsChangeNeitherDirection) {
    // Shared pointers serve as keys and values because they can be null, which the two empty cases
    // need.
    auto a = std::make_shared<int>(1), b = std::make_shared<int>(2), c = std::make_shared<int>(3);
    struct Case {
        const char* name;
        std::shared_ptr<int> key, value;
    };
    const Case cases[] = {
        {"known key, new value", a, c},
        {"new key, known value", c, b},
        {"empty key", nullptr, c},
        {"empty value", c, nullptr},
    };
    for (const Case& k : cases) {
        DoubleMap<std::shared_ptr<int>, std::shared_ptr<int>> map;
        map.Add(a, b);
        map.Add(k.key, k.value);
        EXPECT_EQ(map.Count(), 1u) << k.name;
        EXPECT_EQ(map.GetValueByKey(a), b) << k.name;
        EXPECT_EQ(map.GetKeyByValue(b), a) << k.name;
        // In each refused pair, c is the new half. Finding it in either direction would mean that
        // the add had written one side before it noticed the clash.
        EXPECT_FALSE(map.ContainsKey(c)) << k.name;
        EXPECT_FALSE(map.ContainsValue(c)) << k.name;
    }
}

TEST(DoubleMapTest, LooksUpBothWaysAndAnswersMissesWithDefaults) {
    DoubleMap<int, std::string> map;
    map.Add(1, "one");
    map.Add(2, "two");
    EXPECT_EQ(map[1], "one");
    // The operand's type picks the direction, and the explicit std::string selects the lookup from
    // value to key.
    EXPECT_EQ(map[std::string("two")], 2);
    // The index operator throws on a miss, while the Get methods answer with a default that can't
    // be told from a stored 0 or empty text.
    EXPECT_THROW(map[3], std::out_of_range);
    EXPECT_EQ(map.GetValueByKey(3), "");
    EXPECT_EQ(map.GetKeyByValue("three"), 0);
    std::string v = "x";
    EXPECT_FALSE(map.TryGetValueByKey(3, v));
    // A miss overwrites the output argument, so a caller can't keep a fallback in it.
    EXPECT_EQ(v, "");
    // Key of one pair and value of another.
    EXPECT_TRUE(map.Contains(1, "two"));
    EXPECT_FALSE(map.Contains(1, "three"));

    map.RemoveByValue("one");
    EXPECT_FALSE(map.ContainsKey(1));
    map.RemoveByKey(2);
    EXPECT_FALSE(map.ContainsValue("two"));
    EXPECT_EQ(map.Count(), 0u);
    EXPECT_TRUE(map.Keys().empty());
}

TEST(TripleDictionaryTest, RejectedAddKeepsFirstValueAndLogsIt) {
    InfoLines lines;
    auto& log = lines.log;
    TripleDictionary<int, int, std::string> d;
    EXPECT_TRUE(d.TryAdd(1, 2, "first"));
    EXPECT_FALSE(d.TryAdd(1, 2, "second"));
    std::string v;
    EXPECT_TRUE(d.TryGetByTKey(1, 2, v));
    EXPECT_EQ(v, "first");
    // The line names both keys and the refused value, not the one that was kept.
    EXPECT_EQ(log.Count("无法添加1 -> 2 second"), 1);
}

TEST(TripleDictionaryTest, TryRemoveDropsMainKeyOnlyWhenItsMapEndsEmpty) {
    struct Case {
        const char* name;
        std::vector<int> subKeys;  // filled under main key 1
        int remove;
        bool mainKeyStays;
        std::size_t valuesLeft;
    };
    const Case cases[] = {
        {"absent sub key, empty inner map", {}, 9, false, 0},
        {"absent sub key, entries left", {5}, 9, true, 1},
        {"last sub key", {5}, 5, false, 0},
        {"one of two sub keys", {5, 6}, 5, true, 1},
    };
    for (const Case& c : cases) {
        TripleDictionary<int, int, int> d;
        d.TryAdd(1, 0, 0);
        // Erasing through the inner map goes round TryRemove, which would have dropped the main
        // key together with its last entry.
        d[1].erase(0);  // main key 1 with an empty inner map
        for (int sk : c.subKeys) d.TryAdd(1, sk, sk * 10);
        // The check for emptiness follows the inner map's state and not the success of the
        // removal: an absent sub key 9 still drops main key 1 when nothing is left under it.
        d.TryRemove(1, c.remove);
        EXPECT_EQ(d.Count() == 1, c.mainKeyStays) << c.name;
        EXPECT_EQ(d.AllValueCount(), c.valuesLeft) << c.name;
    }
}

TEST(TripleDictionaryTest, ClearsEmptyHeldInnerMaps) {
    TripleDictionary<int, int, int> d;
    d.TryAdd(1, 1, 10);
    d.TryAdd(1, 2, 20);
    d.TryAdd(2, 1, 30);
    std::shared_ptr<TripleDictionary<int, int, int>::Inner> held;
    ASSERT_TRUE(d.TryGetByK(1, held));

    // Empties each inner map but keeps both main keys.
    d.ClearSubKey();
    EXPECT_EQ(d.Count(), 2u);
    EXPECT_EQ(d.AllValueCount(), 0u);

    // Puts a value back so that the next check has something to lose.
    d.TryAdd(1, 3, 40);
    d.Clear();
    EXPECT_EQ(d.Count(), 0u);
    EXPECT_EQ(d.AllValueCount(), 0u);
    // Clear empties the inner maps themselves before letting them go, so a holder of one sees it
    // become empty.
    EXPECT_TRUE(held->empty());
    EXPECT_FALSE(d.TryGetByK(1, held));
    // A failed lookup also sets the caller's pointer to null, which releases the map held until
    // now.
    EXPECT_EQ(held, nullptr);
    EXPECT_THROW(d[1], std::out_of_range);
}

TEST(TripleDictionaryTest, VisitsInOrderStopOnFirstTrueAndRejectChanges) {
    TripleDictionary<int, int, int> d;
    for (int k : {3, 1, 2})
        for (int sk : {7, 5}) d.TryAdd(k, sk, k * 10 + sk);

    std::vector<int> seen;
    d.ForeachValue([&](const int&, const int&, int& v) { seen.push_back(v); });
    // The visit follows the order of adding on both levels, main keys 3, 1, 2 and sub keys 7, 5,
    // and sorts nothing.
    EXPECT_EQ(seen, (std::vector<int>{37, 35, 17, 15, 27, 25}));

    int visits = 0;
    d.ForeachValueBreak([&](const int&, const int&, int&) { return ++visits > 0; });
    EXPECT_EQ(visits, 1);

    d.RemoveByCondition([](const int& k, const int& sk) { return k == 1 || sk == 5; });
    // Of six values, 3/7 and 2/7 remain. Main key 1 lost both of its entries and disappears with
    // them.
    EXPECT_EQ(d.Keys(), (std::vector<int>{3, 2}));
    EXPECT_EQ(d.AllValueCount(), 2u);

    // A visitor must not change the structure it is walking. The change is detected and thrown,
    // for a main key here and for a sub key below.
    EXPECT_THROW(d.ForeachValue([&](const int& k, const int&, int&) { d.TryRemoveMainKey(k); }),
                 CollectionModifiedError);
    EXPECT_THROW(d.ForeachSubkey(2, [&](const int&, const int& sk, int&) { d.TryRemove(2, sk); }),
                 CollectionModifiedError);
}

TEST(FourDictionaryTest, AddsLooksUpAndRemovesByLevel) {
    InfoLines lines;
    auto& log = lines.log;
    FourDictionary<int, int, int, std::string> d;
    EXPECT_TRUE(d.TryAdd(1, 2, 3, "a"));
    EXPECT_FALSE(d.TryAdd(1, 2, 3, "b"));
    EXPECT_EQ(log.Count("添加失败"), 1);
    d.TryAdd(1, 2, 4, "c");

    struct Miss {
        int k, k1, k2;
    };
    // Each row misses on a different level, and each has to reset the output in the same way.
    for (Miss m : {Miss{9, 2, 3}, Miss{1, 9, 3}, Miss{1, 2, 9}}) {
        std::string v = "x";
        EXPECT_FALSE(d.TryGetValue(m.k, m.k1, m.k2, v));
        EXPECT_EQ(v, "");
    }
    std::string v;
    EXPECT_TRUE(d.TryGetValue(1, 2, 3, v));
    EXPECT_EQ(v, "a");

    d.TryRemove(1, 2, 3);
    std::shared_ptr<FourDictionary<int, int, int, std::string>::Level2> l2;
    EXPECT_TRUE(d.TryGetByTKey1(1, 2, l2));
    // Three keys remove a single value; its neighbour under 4 stays.
    EXPECT_EQ(l2->size(), 1u);

    // Removing the only first sub key leaves the main key with an empty map.
    d.TryRemove(1, 2);
    EXPECT_EQ(d.Count(), 1u);
    // Here the levels behave unlike TripleDictionary, whose TryRemove drops a main key that has
    // become empty.
    EXPECT_TRUE(d[1].empty());
    d.TryRemove(1);
    EXPECT_EQ(d.Count(), 0u);
}

TEST(FourDictionaryTest, ClearsLevelByLevel) {
    FourDictionary<int, int, int, int> d;
    d.TryAdd(1, 1, 1, 1);
    d.TryAdd(1, 2, 1, 2);
    d.TryAdd(2, 1, 1, 3);
    int values = 0;
    // Stops as soon as the callback returns true, at the second of three values.
    d.ForeachValueBreak([&](const int&, const int&, const int&, int&) { return ++values == 2; });
    EXPECT_EQ(values, 2);

    // Each clear empties one level and keeps the keys above it: first the innermost maps, so main
    // key 1 still has two sub keys, then the sub keys, then everything.
    d.ClearTKey2();
    EXPECT_EQ(d[1].size(), 2u);
    EXPECT_TRUE(d[1].at(1)->empty());
    d.ClearTKey1();
    EXPECT_EQ(d.Count(), 2u);
    EXPECT_TRUE(d[1].empty());
    d.Clear();
    EXPECT_EQ(d.Count(), 0u);
}

template <typename M>
class MultiMapsTest : public ::testing::Test {};
using MultiMapTypes = ::testing::Types<MultiMap<int, int>, UnOrderMultiMap<int, int>>;
TYPED_TEST_SUITE(MultiMapsTest, MultiMapTypes);

TYPED_TEST(MultiMapsTest, ListsAreLiveRecycledAndCopiedOut) {
    TypeParam m;
    m.Add(1, 10);
    m.Add(1, 10);
    m.Add(1, 11);
    auto live = m[1];
    ASSERT_NE(live, nullptr);
    // Equal values under one key are kept, not merged.
    EXPECT_EQ(*live, (std::vector<int>{10, 10, 11}));

    auto copy = m.GetAll(1);
    copy.push_back(99);
    // GetAll gives a copy, so the added 99 stays outside the map.
    EXPECT_EQ(m[1]->size(), 3u);
    EXPECT_TRUE(m.GetAll(7).empty());
    EXPECT_EQ(m.GetOne(7), 0);
    EXPECT_EQ(m.GetOne(1), 10);

    EXPECT_TRUE(m.Remove(1, 10));
    EXPECT_FALSE(m.Remove(1, 12));
    EXPECT_FALSE(m.Remove(7, 10));
    // Only the first matching 10 is removed.
    EXPECT_EQ(*m[1], (std::vector<int>{10, 11}));

    // Removing the key empties the list handed out before.
    EXPECT_TRUE(m.Remove(1));
    // The list is emptied for reuse, so a caller who needs the values beyond a removal has to copy
    // them first.
    EXPECT_TRUE(live->empty());
    EXPECT_FALSE(m.Remove(1));

    m.Add(2, 20);
    EXPECT_TRUE(m.Remove(2, 20));
    EXPECT_FALSE(m.ContainsKey(2));
    // The last value takes its key along, and indexing a missing key gives null without creating
    // an entry.
    EXPECT_EQ(m[2], nullptr);
}

TYPED_TEST(MultiMapsTest, ParksAtMostOneHundredAndOneLists) {
    TypeParam m;
    for (int i = 0; i < 101; ++i) m.RecycleList(std::make_shared<std::vector<int>>());
    EXPECT_EQ(m.ParkedCount(), 101u);
    // The store of spare lists is full at 101, and this one is simply not kept.
    m.RecycleList(std::make_shared<std::vector<int>>());
    EXPECT_EQ(m.ParkedCount(), 101u);
    // A new key takes a parked list before a new one is made.
    m.Add(1, 1);
    EXPECT_EQ(m.ParkedCount(), 100u);
}

TEST(MultiMapTest, VisitsKeysSortedWhileUnorderedKeepsAddOrder) {
    MultiMap<int, int> sorted;
    UnOrderMultiMap<int, int> unordered;
    for (int k : {3, 1, 2}) {
        sorted.Add(k, k);
        unordered.Add(k, k);
    }
    std::vector<int> keys;
    for (auto& [k, list] : sorted.GetDictionary()) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<int>{1, 2, 3}));
    // The unordered map starts with the key added first, 3, where the sorted map starts with 1.
    EXPECT_EQ(unordered.First().first, 3);
    EXPECT_EQ((UnOrderMultiMap<int, int>{}.First().second), nullptr);

    // Clear parks the unordered map's lists and drops the sorted map's.
    sorted.Clear();
    unordered.Clear();
    EXPECT_EQ(sorted.ParkedCount(), 0u);
    EXPECT_EQ(unordered.ParkedCount(), 3u);
    EXPECT_EQ(unordered.Count(), 0u);
}

TEST(QueueDictionaryTest, KeepsQueueOrderAndAnswersMisses) {
    QueueDictionary<int, std::string> q;
    q.Dequeue();  // empty: nothing
    EXPECT_EQ(q.Count(), 0u);
    // Dequeue tolerates an empty queue, but reading the first key throws, so callers check the
    // count before reading.
    EXPECT_THROW(q.FirstKey(), std::out_of_range);

    q.Enqueue(3, "c");
    q.Enqueue(1, "a");
    q.Enqueue(2, "b");
    q.Enqueue(1, "again");  // a queued key stays as it was
    EXPECT_EQ(q.Count(), 3u);
    EXPECT_EQ(q[1], "a");
    EXPECT_THROW(q[9], std::out_of_range);

    // Takes a key out of the middle: 3, 1, 2 becomes 3, 2. Removing an unknown key does nothing.
    q.Remove(1);
    q.Remove(9);
    EXPECT_FALSE(q.ContainsKey(1));
    EXPECT_EQ(q.FirstKey(), 3);
    EXPECT_EQ(q.FirstValue(), "c");
    q.Dequeue();
    // After 3 leaves, the next key is 2; the removed 1 leaves no gap behind.
    EXPECT_EQ(q.FirstKey(), 2);
    q.Clear();
    EXPECT_EQ(q.Count(), 0u);
}
