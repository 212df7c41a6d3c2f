#pragma once
#include <memory>

#include "battle/normal/NormalBattleManager.h"
#include "battle/normal/NormalBattleManagerSystems.h"
#include "battle/normal/BattleModels.h"
#include "battle/normal/NormalBattle.h"
#include "support/battle/BattleTablesTest.h"

namespace testing_support {

// A normal battle with its real model and manager over the shared battle tables, the
// manager systems marked. StartBattle runs the battle model's Init as the battle flow does.
class ManagerTest : public BattleTablesTest {
protected:
    void SetUp() override {
        BattleTablesTest::SetUp();
        KV::NormalBattleManagerSystems::Register();
        KV::Services::Install<KV::IBattleModels>(std::make_unique<KV::BattleModels>());
    }

    KV::NormalBattleManager& Manager() { return dynamic_cast<KV::NormalBattleManager&>(*Battle().Manager()); }
    // The battle model's Init, then the manager's next-tick set-up.
    KV::NormalBattleManager& StartBattle() {
        InitBattle();
        return Manager();
    }
    // Puts the manager into the fight as the deployment and the controller leave it:
    // state Playing, the win test chosen, and the fight started on the next tick.
    void EnterFight() {
        KV::NormalBattleManager& manager = Manager();
        manager.SetState(KV::BattleManagerMode::Playing);
        manager.DefineWinCondition();
        manager.StartFight();
        clock.Step(2);
    }
};

} // namespace testing_support
