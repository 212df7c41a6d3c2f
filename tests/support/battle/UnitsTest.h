#pragma once
#include <gtest/gtest.h>

#include "battle/combat/bullets/BulletFactory.h"
#include "battle/combat/CombatSystems.h"
#include "battle/units/base/AUnit.h"
#include "battle/units/base/UnitComponentFactory.h"
#include "battle/units/base/UnitFactory.h"
#include "battle/units/base/UnitSystems.h"
#include "battle/units/creatures/ACreature.h"
#include "core/hub/AFlow.h"
#include "core/hub/FlowProcess.h"
#include "core/hub/Source.h"
#include "data/model/Model.h"
#include "engine/core/Log.h"
#include "support/FrameworkTest.h"
#include "support/battle/FieldBattleManager.h"
#include "support/battle/FixtureTables.h"
#include "support/battle/FixtureUnits.h"
#include "support/battle/ManualClock.h"
#include "tests/data/model/ModelFakes.h"

namespace testing_support {

// A flow that stands for the battle flow.
class FixtureBattleFlow : public KV::AFlow {
public:
    FixtureBattleFlow() : AFlow(KV::GameState::BattleFlow) {}
};

// Units on a field: the combat and unit systems marked, fixture kinds filed with the
// unit factory, a normal battle whose manager is a FieldBattleManager, a unit template
// "FixtureBody" and a manual clock. Units are built outside the battle flow until
// EnterBattleFlow.
class UnitsTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        engine::log::SetLevel(spdlog::level::off);
        KV::CombatSystems::Register();
        KV::UnitSystems::Register();
        KV::doubles::RegisterFixtureKinds();
        KV::doubles::AddUnitTemplate("FixtureBody");
        battle.manager = &manager;
        manager.JoinRun(&battle);
        KV::Model::Battle(&battle);
        manager.arm = [](KV::IUnit& unit) {
            if (auto* u = dynamic_cast<KV::AUnit*>(&unit)) u->ActiveBuffTriggers();
        };
        manager.identify = [](KV::ACreature* c) { return c->UniqueID(); };
        manager.destroyCreature = [](KV::ACreature* c) { KV::UnitFactory::Recycle(c); };
    }
    void TearDown() override {
        KV::UnitFactory::Release();
        KV::UnitComponentFactory::Release();
        KV::BulletFactory::Release();
        KV::Model::Battle(nullptr);
        KV::Source::Battle::UnitTowerPrefabs.reset();
        KV::Source::Battle::UnitMonsterPrefabs.reset();
        FrameworkTest::TearDown();
    }

    void EnterBattleFlow() {
        KV::FlowProcess::Jump<FixtureBattleFlow>();
        clock.Step(2);
        ASSERT_TRUE(KV::FlowProcess::IsIn(KV::GameState::BattleFlow));
    }
    // A unit of the record with that id, from the unit table, on `side`, placed at the
    // cell and filed as active.
    KV::AUnit* Build(std::int32_t id, KV::Combater side = KV::Combater::Player, glm::ivec2 cell = {5, 7},
                     bool active = true) {
        KV::UnitVO vo = KV::Singleton<KV::UnitVODictionary>::Dock().GetUnitVOByID(id);
        vo.CombaterIdentity = static_cast<std::int32_t>(side);
        KV::AUnit* unit = KV::UnitFactory::BuildUnit(manager.Body(), vo);
        if (!unit) return nullptr;
        unit->SetActorPosition(manager.CellCentre(cell.x, cell.y));
        if (active) manager.Add(*unit);
        return unit;
    }

    KV::doubles::FieldBattleManager manager;
    KV::doubles::FakeBattleModel battle{KV::BattleType::NormalBattle};
    ManualClock clock;
};

} // namespace testing_support
