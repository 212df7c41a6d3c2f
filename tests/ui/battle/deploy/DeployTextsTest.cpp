/*
 * Checks the two text jobs of DeployLineUp without opening a page. One test sends a hero and a
 * list of bench entries through Units and Text and compares the joined ids; the other lets
 * ReplaceHero swap the hero id inside the texts of a save. The entries carry only an id and a
 * flag, so the kind of each unit has to come from the unit table that SetUp fills.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/define/Define.h"
#include "core/hub/SingletonHub.h"
#include "data/store/SaveObject.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "support/FrameworkTest.h"
#include "ui/battle/deploy/DeployLineUp.h"

using namespace KV;

namespace {

class DeployTextsTest : public testing_support::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // Subclass tells the warriors apart: 11 and 12, with 4 and 5, count as heroes and are
        // dropped from the bench, while 35, with 1, goes along.
        Unit(11, UnitVO::FunctionWarrior, 4);
        Unit(12, UnitVO::FunctionWarrior, 5);
        Unit(21, UnitVO::FunctionMilitary);
        Unit(35, UnitVO::FunctionWarrior, 1);
        Unit(40, UnitVO::FunctionTower);
        Unit(41, UnitVO::FunctionWall);
        Unit(42, UnitVO::FunctionCamp);
        Unit(43, 300);
        Unit(50, UnitVO::FunctionDeliver);
    }
    static void Unit(std::int32_t id, std::int32_t functionType, std::int32_t subclass = 0) {
        // Taken by reference, so the assignments land in the table itself; fields not named here
        // keep their values.
        UnitVO& vo = Singleton<UnitVODictionary>::Dock().m_MapUnitVO[id];
        vo.ID = id;
        vo.FunctionType = functionType;
        vo.Subclass = subclass;
    }
};

TEST_F(DeployTextsTest, LineUpIsTheHeroTheUnlockedBenchUnitsInListOrderAndTheHeroAgain) {
    using Entry = DeployLineUp::Entry;
    struct Case {
        const char* what;
        std::int32_t hero;
        // Each entry is a unit id and whether it is unlocked, in bench order.
        std::vector<Entry> entries;
        const char* text;
    };
    // In the first case Units keeps 21 and 35, and Text puts the hero on both ends: 11_21_35_11.
    // With no hero the -1 is written like an id.
    const std::vector<Case> cases = {
        {"two unlocked units", 11, {{21, true}, {35, true}}, "11_21_35_11"},
        {"list order is kept", 11, {{35, true}, {21, true}}, "11_35_21_11"},
        {"no other unit", 11, {}, "11_11"},
        {"locked units stay off", 11, {{21, false}, {35, true}}, "11_35_11"},
        {"towers, walls, camps and helpers stay off", 11, {{40, true}, {41, true}, {42, true}, {43, true}, {21, true}},
         "11_21_11"},
        {"heroes, the chosen one too, stay off", 11, {{11, true}, {12, true}, {35, true}}, "11_35_11"},
        {"deliver units stay off while they cannot deliver", 11, {{50, true}, {21, true}}, "11_21_11"},
        {"no hero", -1, {{21, true}}, "-1_21_-1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DeployLineUp::Text(c.hero, DeployLineUp::Units(c.entries)), c.text) << c.what;
    // With the tuning switch StageSkillTurn on, deliver units deliver and go along.
    Define::Setting::StageSkillTurn = true;
    // The same entries gave 11_21_11 above, so the switch alone lets 50 in.
    EXPECT_EQ(DeployLineUp::Text(11, DeployLineUp::Units({{50, true}, {21, true}})), "11_50_21_11");
    // The switch is static and would stay on for later tests in the process; the check above is
    // not fatal, so this line is reached even when it fails.
    Define::Setting::StageSkillTurn = false;
}

TEST_F(DeployTextsTest, ChosenHeroTakesTheRunningHerosPlaceInTheRunTexts) {
    struct Case {
        const char* what;
        std::string permission, positions, costs;
        std::string permissionAfter, positionsAfter, costsAfter;
        bool replaced;
    };
    // The running hero is the single id in the first field after TP: 0:20 gives 20. That id is
    // then matched whole at the head of each entry, so 20>3>4 becomes 11>3>4 while 120 and 201
    // stay. Where the first field gives no single id, the call returns false and the texts are
    // left alone.
    const std::vector<Case> cases = {
        {"hero 20 replaced by 11", "TP|0:20|1:30", "PT|20>3>4", "BUCS|20:2", "TP|0:11|1:30", "PT|11>3>4", "BUCS|11:2",
         true},
        {"the hero's field is the last one", "TP|0:20", "PT|30>1>1|20>3>4", "", "TP|0:11", "PT|30>1>1|11>3>4", "", true},
        {"ids that only contain the hero's digits stay", "TP|0:20|1:120,201", "PT|120>1>1|20>3>4|201>5>5",
         "BUCS|120:1|20:2|201:3", "TP|0:11|1:120,201", "PT|120>1>1|11>3>4|201>5>5", "BUCS|120:1|11:2|201:3", true},
        {"another category holding the same id stays", "TP|0:20|1:20", "PT|20>3>4", "", "TP|0:11|1:20", "PT|11>3>4", "",
         true},
        {"an entry that does not read stays as it is", "TP|0:20", "PT|x>1>1|20>3>4", "BUCS|20", "TP|0:11",
         "PT|x>1>1|11>3>4", "BUCS|20", true},
        {"a first field of two ids changes nothing", "TP|3:40,41|0:20", "PT|20>3>4", "BUCS|20:2", "TP|3:40,41|0:20",
         "PT|20>3>4", "BUCS|20:2", false},
        {"no category field changes nothing", "TP", "PT|20>3>4", "", "TP", "PT|20>3>4", "", false},
        {"no run changes nothing", "", "", "", "", "", "", false},
    };
    for (const Case& c : cases) {
        // A new save for each case, so no text carries over from the one before.
        SaveObject save("Save02");
        save.TroopDeployBattlePermission = c.permission;
        save.TroopDeployPositions = c.positions;
        // The three building texts get the same input because they must be rewritten by the same
        // rule.
        save.BuildingUnitsSetCostAdd = c.costs;
        save.BuildingUnitsSetTimesAdd = c.costs;
        save.BuildingUnitsSetCountAdd = c.costs;
        EXPECT_EQ(DeployLineUp::ReplaceHero(save, 11), c.replaced) << c.what;
        EXPECT_EQ(save.TroopDeployBattlePermission, c.permissionAfter) << c.what;
        EXPECT_EQ(save.TroopDeployPositions, c.positionsAfter) << c.what;
        EXPECT_EQ(save.BuildingUnitsSetCostAdd, c.costsAfter) << c.what;
        EXPECT_EQ(save.BuildingUnitsSetTimesAdd, c.costsAfter) << c.what;
        EXPECT_EQ(save.BuildingUnitsSetCountAdd, c.costsAfter) << c.what;
    }
    // The running hero chosen again leaves the texts to the letter.
    SaveObject save("Save02");
    // 011 reads as the number 11, the hero chosen below, so the call succeeds; a rewrite would
    // show by dropping the leading zero.
    save.TroopDeployBattlePermission = "TP|0:011|1:30";
    save.TroopDeployPositions = "PT|011>3>4";
    EXPECT_TRUE(DeployLineUp::ReplaceHero(save, 11));
    EXPECT_EQ(save.TroopDeployBattlePermission, "TP|0:011|1:30");
    EXPECT_EQ(save.TroopDeployPositions, "PT|011>3>4");
}

} // namespace
