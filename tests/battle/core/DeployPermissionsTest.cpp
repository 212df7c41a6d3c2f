/*
 * Checks which units a run may deploy and which components are preset on them. Permissions are id
 * lists by key from which the troop line-up is built; presets also feed the placement rules and
 * config modifiers, each with its own saved text. Pushes and removals of presets have to keep
 * those texts in step, which the tests read directly from the save object.
 */
#include "ManagerPartsTest.h"

namespace testing_support {
namespace {

using Ids = std::vector<std::int32_t>;

class DeployPermissionsTest : public ManagerPartsTest {
protected:
    void SetUp() override {
        ManagerPartsTest::SetUp();
        KV::doubles::FixtureTables::Unit(2000, 100).Subclass = 4;
        KV::doubles::FixtureTables::Unit(3000, 1);
        KV::doubles::FixtureTables::Unit(4000, 10);
        // Component 7: two more units per placement, one more BattleQi, and edit group 50.
        KV::ComponentObj count, cost, edits;
        count.ID = 2;
        count.SummonAttributeID = 2;
        // The fraction is dropped when the count is added: two pushes of component 7 give 4, not
        // 5.
        count.Value = 2.7f;
        cost.ID = 2;
        cost.SummonAttributeID = 1;
        cost.Value = 1.f;
        edits.ID = 13;
        edits.EditID = 50;
        KV::doubles::FixtureTables::Component(7, {count, cost, edits});
        KV::doubles::FixtureTables::Component(8, {});
        KV::doubles::FixtureTables::EditRow(501, 50, 1010, 1100, 1, 1.f);
        KV::doubles::FixtureTables::EditRow(502, 50, 1010, 1060, 1, 1.f);
        // The rules are read before a test pushes presets, and the counter is cleared afterwards
        // so that it counts only the test's own saves.
        rules.Analysis(KV::PlacementRules::Kind::Count);
        rules.Analysis(KV::PlacementRules::Kind::Cost);
        rules.Analysis(KV::PlacementRules::Kind::Times);
        saves = 0;
    }
};

TEST_F(DeployPermissionsTest, AFreshRunPermitsTheDefaultLineUp) {
    permissions.AnalysisTroopsDeployPermission();
    EXPECT_EQ(permissions.Permissions(), (KV::IBattleManager::IdLists{{1, {1010, 1030, 1100}}}));
    EXPECT_EQ(save.TroopDeployBattlePermission, "TP|1:1010,1030,1100");
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(permissions.PlayerTroop().Hero, -1);
    EXPECT_EQ(permissions.PlayerTroop().Military, (Ids{1010, 1030, 1100}));
}

TEST_F(DeployPermissionsTest, SavedPermissionsBuildTheLineUp) {
    save.TroopDeployBattlePermission = "XX|0:2000|1:1010|2:3000";
    permissions.AnalysisTroopsDeployPermission();
    const KV::Troop& troop = permissions.PlayerTroop();
    EXPECT_EQ(troop.Hero, 2000);
    // The hero is also listed under Military, after the plain troop although its key is read
    // first. The header XX does not stop the reading.
    EXPECT_EQ(troop.Military, (Ids{1010, 2000}));
    EXPECT_EQ(troop.Buildings, Ids{3000});
    EXPECT_TRUE(troop.Delivers.empty());
    EXPECT_EQ(saves, 0);

    // Broken pieces are left out, the rest is read.
    save.TroopDeployBattlePermission = "TP|1:1010,x,1030|y:1100|2|1:1010";
    permissions.AnalysisTroopsDeployPermission();
    // The bad id x is skipped within its list, while y:1100 and the bare 2 add nothing; the
    // repeated 1010 is not stored twice.
    EXPECT_EQ(permissions.Permissions(), (KV::IBattleManager::IdLists{{1, {1010, 1030}}}));
}

TEST_F(DeployPermissionsTest, GrantingAndWithdrawingKeepsEachIdOnce) {
    permissions.InitTroopsDeployPermission();
    permissions.PushTroopDeployPermission(1010, 3);
    permissions.PushTroopDeployPermission(4000, 1);  // camps are never permitted
    permissions.PushTroopDeployPermission(3000, 1);
    EXPECT_EQ(permissions.Permissions(), (KV::IBattleManager::IdLists{{1, {1010, 1030, 1100}}, {2, {3000}}}));
    // A second argument of 0 withdraws the id. Its key stays with an empty list, which the saved
    // text leaves out.
    permissions.PushTroopDeployPermission(3000, 0);
    EXPECT_EQ(permissions.Permissions().at(2), Ids{});
    EXPECT_FALSE(permissions.IsUnitInPermission(3000));
    permissions.CodeTroopsDeployPermissionAndSave();
    EXPECT_EQ(save.TroopDeployBattlePermission, "TP|1:1010,1030,1100");
}

TEST_F(DeployPermissionsTest, PresetsAreSavedAndTheirRemovalRewritesEveryText) {
    permissions.PushComponentToUnitPreSet(1010, 7);
    permissions.PushComponentToUnitPreSet(1010, 7);
    EXPECT_EQ(save.BuildingComponentState, "BC|1010:7,7");
    // Presets stack, so each effect is applied per entry: 2 + 2 units, 1 + 1 cost, and rows 501
    // and 502 twice.
    EXPECT_EQ(save.BuildingUnitsSetCountAdd, "BUC|1010:4");
    EXPECT_EQ(save.BuildingUnitsSetCostAdd, "BUCS|1010:2");
    EXPECT_EQ(save.IDVOModifies, "BM|1010:501,502,501,502");

    // A fresh run of the parts reads the same state back.
    KV::PlacementRules rules2(access);
    KV::ConfigModifiers modifiers2(access);
    KV::DeployPermissions permissions2(access, rules2, modifiers2);
    permissions2.AnalysisUnitsPreWeaponComponents();
    modifiers2.AnalysisIdVOModifies();
    rules2.Analysis(KV::PlacementRules::Kind::Count);
    EXPECT_EQ(permissions2.Presets(), permissions.Presets());
    EXPECT_EQ(modifiers2.IdModifies(), modifiers.IdModifies());
    // Reading presets back must not apply them again: the rules text already holds 4, and a second
    // pass would double it.
    EXPECT_EQ(rules2.Query(KV::PlacementRules::Kind::Count, 1010), 4);

    // Replacing one of them undoes its effects, and every text says so at once.
    permissions.ReplaceComponentFromUnit(1010, 7, 8);
    EXPECT_EQ(save.BuildingComponentState, "BC|1010:7,8");
    // One of two entries of 7 is taken back, 4 - 2 = 2; component 8 has no parts and adds nothing.
    EXPECT_EQ(save.BuildingUnitsSetCountAdd, "BUC|1010:2");
    EXPECT_EQ(save.BuildingUnitsSetCostAdd, "BUCS|1010:1");
    EXPECT_EQ(save.IDVOModifies, "BM|1010:501,502");
    permissions.RemoveComponentFromUnit(1010, 7);
    EXPECT_EQ(save.BuildingComponentState, "BC|1010:8");
    // A count back at 0 loses its entry and leaves the bare header, while the id keeps an empty
    // list among the edits.
    EXPECT_EQ(save.BuildingUnitsSetCountAdd, "BUC");
    EXPECT_EQ(save.IDVOModifies, "BM|1010:");
    permissions.RemoveComponentFromUnit(1010, 7);  // no longer preset: nothing happens
    EXPECT_EQ(save.BuildingComponentState, "BC|1010:8");
}

TEST_F(DeployPermissionsTest, PresetComponentsAreMountedOnBuiltUnits) {
    permissions.PushComponentToUnitPreSet(1010, 8);
    permissions.PushComponentToUnitPreSet(1010, 8);
    KV::AUnit* unit = Build(1010);
    ASSERT_NE(unit, nullptr);
    permissions.PreSetUnitComponent(*unit);
    // One component is mounted per preset entry, so listing 8 twice mounts two.
    EXPECT_EQ(unit->PickedUnitComponents().size(), 2u);
    KV::AUnit* other = Build(1030);
    permissions.PreSetUnitComponent(*other);
    EXPECT_TRUE(other->PickedUnitComponents().empty());
}

} // namespace
} // namespace testing_support
