#pragma once
#include <memory>
#include <string>

#include "battle/units/base/UnitFactory.h"
#include "battle/units/buildings/BuildingKinds.h"
#include "data/tables/combat/SkillVODictionary.h"
#include "support/battle/BattleGround.h"
#include "support/battle/UnitsTest.h"

namespace testing_support {

// Buildings on a field: the real tower, wall and piece factories filed over the
// fixture kinds, a path graph and a cell-effect map, buildings and pieces taken off
// the field handed back through the unit factory, a fixture monster kind and a bullet
// that strikes at once with the shooter's attack (bullet 900, skill 901).
class BuildingsTest : public UnitsTest {
protected:
    static constexpr std::int32_t StrikeBullet = 900;

    void SetUp() override {
        UnitsTest::SetUp();
        KV::BuildingKinds::Register();
        ground = std::make_unique<BattleGround>(manager);
        manager.destroy = [this](KV::IUnit& unit) {
            manager.Remove(unit);
            KV::UnitFactory::Recycle(dynamic_cast<KV::AUnit*>(&unit));
        };
        KV::SkillVO& skill = KV::Singleton<KV::SkillVODictionary>::Dock().m_MapSkillVO[901];
        skill.ID = 901;
        skill.Type = 0;
        skill.Value = 10000;
        KV::BulletVO& bullet = KV::doubles::FixtureTables::Bullet(StrikeBullet);
        bullet.Type = 5;
        bullet.Camp = 1;
        bullet.Object = 1;
        bullet.Skill = {901};
        AddTemplates();
    }
    void TearDown() override {
        KV::UnitFactory::Release();
        ground.reset();
        KV::Source::Battle::UnitWallPrefabs.reset();
        KV::Source::Battle::UnitEvaPlusPrefabs.reset();
        UnitsTest::TearDown();
    }

    // Templates named "TowerBody" (a turning "LR" part and a "FirePos"), "WallBody" and
    // "PieceBody" (each with a "skin"), from the fixture unit template.
    static void AddTemplates() {
        KV::doubles::AddUnitTemplate("TowerBody");
        auto& towers = *KV::Source::Battle::UnitTowerPrefabs;
        AddChild(*towers["TowerBody"], "LR");
        AddChild(*towers["TowerBody"], "FirePos");
        KV::doubles::AddUnitTemplate("WallBody");
        KV::doubles::AddUnitTemplate("PieceBody");
        KV::Source::Battle::UnitWallPrefabs.emplace();
        (*KV::Source::Battle::UnitWallPrefabs)["WallBody"] = towers["WallBody"];
        KV::Source::Battle::UnitEvaPlusPrefabs.emplace();
        (*KV::Source::Battle::UnitEvaPlusPrefabs)["PieceBody"] = {towers["PieceBody"]};
        AddChild(*towers["WallBody"], "skin");
        AddChild(*towers["PieceBody"], "skin");
    }
    static void AddChild(engine::GameObject& parent, const char* name) {
        parent.AddTemplateChild(engine::GameObject::CreateTemplate(name));
    }

    // A tower record of that kind: attack 10, range 0 to 3, one shot a second, aiming
    // at enemy units of type 1.
    static KV::UnitVO& Tower(std::int32_t id, std::int32_t subclass) {
        KV::UnitVO& vo = KV::doubles::FixtureTables::Unit(id, KV::UnitVO::FunctionTower, 300);
        vo.Subclass = subclass;
        vo.Appearance = "TowerBody";
        vo.Type = 2;
        vo.RangeMax = 3.f;
        vo.AttackInterval = 1.f;
        vo.BulletBornTime = 0.1f;
        vo.Cooldown = 1.f;
        vo.Camp = 1;
        vo.SearchSequence = {1};
        vo.TargetSequence = {1};
        vo.Bullet = StrikeBullet;
        return vo;
    }
    // A monster record of type 1 with hit radius 0.5.
    static KV::UnitVO& MonsterRecord(std::int32_t id, std::int32_t hp) {
        KV::UnitVO& vo = KV::doubles::FixtureTables::Unit(id, KV::UnitVO::FunctionWarrior, hp);
        vo.Type = 1;
        vo.CombaterIdentity = 1;
        return vo;
    }
    // The fixture monster of the record at a world position, active from the next frame.
    KV::AUnit* Monster(std::int32_t id, const glm::vec3& at) {
        KV::UnitVO vo = KV::Singleton<KV::UnitVODictionary>::Dock().GetUnitVOByID(id);
        KV::AUnit* unit = KV::UnitFactory::KindFactory(KV::UnitKind::Monster)->Build(vo, [this](KV::AUnit& u) {
            u.SetFight(&manager.Body());
            u.TakeUniqueID(manager.Body().NextUniqueId());
        });
        unit->SetActorPosition(at);
        // One frame off the field lets its pivot follow before anything looks for it.
        clock.Step();
        manager.Add(*unit);
        return unit;
    }
    // The fight runs; the built units stand ready.
    void Fight() {
        manager.mode = KV::BattleManagerMode::Playing;
        manager.fighting = true;
    }
    // A building at a cell, built in the battle flow during the fight, settled (its cells
    // and box placed) and Idle.
    KV::AUnit* Place(std::int32_t id, glm::ivec2 cell, KV::Combater side = KV::Combater::Player) {
        KV::AUnit* unit = Build(id, side, cell);
        if (!unit) return nullptr;
        // Built during the fight: a second in state None, then armed and Idle.
        for (int i = 0; i < 120 && unit->State() != KV::UnitState::Idle; ++i) clock.Step();
        return unit;
    }

    std::unique_ptr<BattleGround> ground;
};

} // namespace testing_support
