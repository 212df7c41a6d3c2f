/*
 * Checks a line-up made of a hero and three id lists: which kind an id belongs to, the order of
 * the visit, the counts, and how many placements the manager's permissions allow. The line-up
 * itself holds only ids; the permitted numbers are asked from the manager on each call.
 */
#include <gtest/gtest.h>

#include "battle/units/creatures/Troop.h"
#include "support/battle/UnitsTest.h"

namespace {

using namespace KV;
using namespace KV::doubles;
using testing_support::UnitsTest;

class TroopTest : public UnitsTest {
protected:
    void SetUp() override {
        UnitsTest::SetUp();
        FixtureTables::Unit(5, UnitVO::FunctionWarrior).Subclass = 4;
        FixtureTables::Unit(7, UnitVO::FunctionWarrior);
        FixtureTables::Unit(8, UnitVO::FunctionWarrior);
    }
};

TEST_F(TroopTest, AHeroAmongTheMilitaryIsTheHeroVisitedOnceAndNotCounted) {
    // The hero's id 5 is repeated in the first list. Lookup finds the hero first, the visit passes
    // it once, and GetCount(0) gives 2 for 7 and 8.
    const Troop troop(5, {5, 7, 8}, {20, 21}, {9});
    EXPECT_EQ(troop.GetTroopTypeById(5), 1);
    EXPECT_EQ(troop.GetTroopTypeById(7), 2);
    EXPECT_EQ(troop.GetTroopTypeById(21), 3);
    EXPECT_EQ(troop.GetTroopTypeById(9), 4);
    EXPECT_EQ(troop.GetTroopTypeById(4), -1);
    std::vector<std::int32_t> visited;
    troop.ForEach([&](std::int32_t id) { visited.push_back(id); });
    EXPECT_EQ(visited, (std::vector<std::int32_t>{5, 7, 8, 20, 21, 9}));
    // An empty callback must be tolerated.
    troop.ForEach({});
    EXPECT_EQ(troop.GetCount(0), 2);
    EXPECT_EQ(troop.GetCount(1), 2);
    EXPECT_EQ(troop.GetCount(2), 1);
    EXPECT_EQ(troop.GetCount(3), 0);
}

TEST_F(TroopTest, CountsAndSequencesFollowThePermittedPlacements) {
    const Troop troop(-1, {7, 8}, {20}, {});
    EXPECT_EQ(troop.TroopCount(manager), 0);
    EXPECT_TRUE(troop.GetAllTroopSequences(manager).empty());
    manager.permissions = {{7, 2}, {20, 1}};
    // 7 may be placed twice and 20 once, while 8 has no permission and adds nothing: 2 + 0 + 1 =
    // 3.
    EXPECT_EQ(troop.TroopCount(manager), 3);
    EXPECT_EQ(troop.GetAllTroopSequences(manager), (std::deque<std::int32_t>{7, 7, 20}));
}

TEST_F(TroopTest, EmptyAndClearedLineUps) {
    Troop troop(5, {7}, {}, {9});
    troop.Clear();
    const Troop empty;
    // The cast gives both pointers one type, which the braced list needs to deduce its element
    // type.
    for (const Troop* t : {static_cast<const Troop*>(&troop), &empty}) {
        EXPECT_EQ(t->Hero, -1);
        for (int type : {0, 1, 2}) EXPECT_EQ(t->GetCount(type), 0);
        EXPECT_EQ(t->GetTroopTypeById(5), -1);
    }
}

TEST_F(TroopTest, ViewString) {
    EXPECT_EQ(Troop(5, {7, 8}, {}, {9}).ToViewString(), "Hero ->5: Militery -> 7-> 8: Buildings : Delivers -> 9");
}

} // namespace
