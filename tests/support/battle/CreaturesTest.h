#pragma once
#include <memory>

#include "battle/units/creatures/ACreature.h"
#include "support/battle/FixtureCreatures.h"
#include "support/battle/UnitsTest.h"

namespace testing_support {

// Creatures on a field: warriors are ScriptedCreatures walking with a ScriptedMover,
// built from the template "FixtureCreature" (an attack clip of 2 s). Record 100 is a
// melee warrior, 101 a ranged one; both hunt the player's side (Camp 1), search and
// target type bits 2 (towers) then 4 (creatures), reach 1, search range 3, speed 130,
// cooldown 1 s, interval 0.5 s and shoot bullet 900 (a melee strike of skill-less
// damage). Record 1 is a tower of type bit 2, record 2 a creature-typed tower (bit 4).
class CreaturesTest : public UnitsTest {
protected:
    void SetUp() override {
        UnitsTest::SetUp();
        KV::UnitFactory::RegisterKind(KV::UnitKind::Warrior,
                                      std::make_unique<KV::doubles::FixtureKindFactory<KV::doubles::ScriptedCreature>>());
        KV::doubles::AddCreatureTemplate("FixtureCreature", 2.f);
        CreatureRecord(100, 1);
        CreatureRecord(101, 0);
        KV::doubles::FixtureTables::Unit(1, KV::UnitVO::FunctionTower).Type = 2;
        KV::doubles::FixtureTables::Unit(2, KV::UnitVO::FunctionTower).Type = 4;
        KV::doubles::FixtureTables::Bullet(900).Type = 0;
    }

    static KV::UnitVO& CreatureRecord(std::int32_t id, std::int32_t subclass) {
        KV::UnitVO& vo = KV::doubles::FixtureTables::Unit(id, KV::UnitVO::FunctionWarrior);
        vo.Subclass = subclass;
        vo.Appearance = "FixtureCreature";
        vo.Type = 4;
        vo.Camp = 1;
        vo.SearchSequence = {2, 4};
        vo.TargetSequence = {2, 4};
        vo.RangeMax = 1.f;
        vo.SearchRange = 3;
        vo.Mobility = 130;
        vo.Cooldown = 1.f;
        vo.AttackInterval = 0.5f;
        vo.ActionSpeed = 1.f;
        vo.BulletBornTime = 0.2f;
        vo.Bullet = 900;
        return vo;
    }
    // A creature of that record on `side` at the cell, filed as active, set Idle as
    // the battle manager does.
    KV::doubles::ScriptedCreature* Creature(std::int32_t id, KV::Combater side, glm::ivec2 cell) {
        auto* c = dynamic_cast<KV::doubles::ScriptedCreature*>(Build(id, side, cell, false));
        if (!c) return nullptr;
        manager.AddCreature(*c);
        c->SetState(KV::UnitState::Idle);
        return c;
    }
    void StartFight() {
        manager.fighting = true;
        manager.mode = KV::BattleManagerMode::Playing;
    }
    // Runs frames until the predicate holds (at most `frames`); answers whether it did.
    template <typename P>
    bool StepUntil(P predicate, int frames = 600) {
        for (int i = 0; i < frames; ++i) {
            if (predicate()) return true;
            clock.Step();
        }
        return predicate();
    }
};

} // namespace testing_support
