#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "app/autoplay/ButtonDrag.h"
#include "data/tables/unit/UnitVO.h"
#include "support/FrameworkTest.h"
#include "support/battle/FixtureTables.h"

namespace {

using KV::ButtonDrag;
using KV::UnitVO;
using KV::doubles::FixtureTables;
using Ids = std::vector<std::int32_t>;

// The HUD's buttons of a line-up as the camps leave it: the hero, a troop, four tower
// kinds and the wall, in the order of the HUD's button map.
class ButtonDragTest : public testing_support::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        FixtureTables::Unit(110, UnitVO::FunctionWarrior).Subclass = 4;
        FixtureTables::Unit(1010, UnitVO::FunctionWarrior);
        for (std::int32_t tower : {3010, 3020, 3030, 3040}) FixtureTables::Unit(tower, UnitVO::FunctionTower);
        FixtureTables::Unit(1, UnitVO::FunctionWall);
    }
    static Ids Order(const std::set<std::int32_t>& standing) {
        return ButtonDrag::InOrder({1, 1010, 3010, 3020, 3030, 3040, 110},
                                   [&standing](std::int32_t id) { return standing.contains(id); });
    }
};

// The wall goes right after the first tower, before the other tower kinds take the
// placements; second towers and a second wall come last.
TEST_F(ButtonDragTest, TheWallFollowsTheFirstTowerBeforeTheOtherKinds) {
    struct Case {
        const char* what;
        std::set<std::int32_t> standing;
        Ids order;
    };
    for (const Case& c : {
             Case{"nothing stands: the hero, the towers, then the wall", {}, {110, 3010, 3020, 3030, 3040, 1, 1010}},
             Case{"a tower stands: the wall first", {110, 3020}, {110, 1, 3010, 3030, 3040, 3020, 1010}},
             Case{"tower and wall stand: the other kinds, then seconds", {3010, 1}, {110, 3020, 3030, 3040, 3010, 1, 1010}},
             Case{"a standing wall without a tower: the towers first", {1}, {110, 3010, 3020, 3030, 3040, 1, 1010}},
         })
        EXPECT_EQ(Order(c.standing), c.order) << c.what;
}

// A tower kind a new card brought is tried before the kinds set in earlier battles of
// the run, first tower or not; the wall keeps its turn after the first tower.
TEST_F(ButtonDragTest, AmongTowersAlikeTheKindSetTheFewestTimesGoesFirst) {
    const std::map<std::int32_t, int> setBefore{{3010, 4}, {3020, 2}, {3040, 1}, {1, 5}};
    const auto order = [&setBefore](const std::set<std::int32_t>& standing) {
        return ButtonDrag::InOrder(
            {1, 1010, 3010, 3020, 3030, 3040, 110}, [&standing](std::int32_t id) { return standing.contains(id); },
            [&setBefore](std::int32_t id) { return setBefore.contains(id) ? setBefore.at(id) : 0; });
    };
    EXPECT_EQ(order({}), (Ids{110, 3030, 3040, 3020, 3010, 1, 1010}));
    EXPECT_EQ(order({110, 3040}), (Ids{110, 1, 3030, 3020, 3010, 3040, 1010}));
}

} // namespace
