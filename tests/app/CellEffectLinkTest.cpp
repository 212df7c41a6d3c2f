/*
 * Takes one battle through its stages and checks CombatBattle::EffectMap() at each: null with no
 * battle, with a manager that has no map, before the map's OnAwake and after its OnDormancy, and
 * the map's own CombatMap() in between. Each stage builds on the state the last one left, so their
 * order matters.
 */
#include <gtest/gtest.h>

#include "app/Registrations.h"
#include "battle/combat/CombatBattle.h"
#include "battle/map/UnitTileMapManager.h"
#include "tests/contracts/NullBattleManager.h"
#include "data/model/Model.h"
#include "support/FrameworkTest.h"
#include "tests/data/model/ModelFakes.h"

namespace {

// A battle manager that holds the fight's cell-effect map.
class MapBattleManager : public KV::doubles::NullBattleManager {
public:
    KV::UnitTileMapManager* UnitEffectMapManager() const override { return map; }
    // Not owned; it starts null, which gives the "no map" stage until the test sets it.
    KV::UnitTileMapManager* map = nullptr;
};

class CellEffectLinkTest : public testing_support::FrameworkTest {};

TEST_F(CellEffectLinkTest, CombatReachesTheRunningFightsMapOnly) {
    // The start's own service, not a test's null object.
    testing_support::ResetProcessState();
    app::InstallServices(1);
    EXPECT_EQ(KV::CombatBattle::EffectMap(), nullptr) << "no battle";

    MapBattleManager manager;
    KV::doubles::FakeBattleModel battle(KV::BattleType::NormalBattle);
    battle.manager = &manager;
    manager.JoinRun(&battle);
    KV::Model::Battle(&battle);
    EXPECT_EQ(KV::CombatBattle::EffectMap(), nullptr) << "no map";

    KV::UnitTileMapManager map;
    map.SetBattleSource([&manager] { return &manager; });
    map.UseWorkerThread(false);
    manager.map = &map;
    EXPECT_EQ(KV::CombatBattle::EffectMap(), nullptr) << "a map not started";
    map.OnAwake();
    EXPECT_EQ(KV::CombatBattle::EffectMap(), &map.CombatMap());
    map.OnDormancy();
    EXPECT_EQ(KV::CombatBattle::EffectMap(), nullptr) << "a parked map";
    // The battle, manager and map are locals, so the model drops its pointer before they are
    // destroyed.
    KV::Model::Battle(nullptr);
}

} // namespace
