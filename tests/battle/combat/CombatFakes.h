#pragma once
#include <glm/geometric.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CombatUnitFakes.h"
#include "battle/combat/bullets/ABullet.h"
#include "battle/combat/bullets/BulletFactory.h"
#include "core/hub/Source.h"
#include "data/tables/TablesFixture.h"
#include "data/tables/combat/SkillVODictionary.h"
#include "data/tables/effect/EffectVODictionary.h"
#include "data/tables/effect/SoundEffectVODictionary.h"

namespace KV::doubles {

// A fixture with the combat systems, writable tables and a running battle.
class CombatTest : public testing_support::TablesTest {
protected:
    void SetUp() override {
        TablesTest::SetUp();
        CombatSystems::Register();
        BuffFactory::ReleaseCache();
        battle.manager = &manager;
        manager.JoinRun(&battle);
        Model::Battle(&battle);
    }
    void TearDown() override {
        Model::Battle(nullptr);
        TablesTest::TearDown();
    }
    static UnitVO Record(std::int32_t atk = 10, std::vector<std::int32_t> slots = {1}) {
        UnitVO vo;
        vo.ID = 7;
        vo.HP = 100;
        vo.ATK = atk;
        vo.Cooldown = 1.f;
        vo.BuffSlot = std::move(slots);
        return vo;
    }

    FakeCombatManager manager;
    FakeBattleModel battle{BattleType::NormalBattle};
};

// A fixture for bullets: skill, effect and sound tables, fake units with bodies on
// the field, and a shot helper.
class BulletTestBase : public CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        Write("Condition.json", R"({"Data": []})");
        // 1: all units, full attack; 2: all units, half; 3: units that are not ground
        // units; 4: ground units.
        Write("Skill.json", R"({"Data": [
            {"ID": 1, "Type": 0, "Value": 10000, "TargetHeight": 0},
            {"ID": 2, "Type": 0, "Value": 5000, "TargetHeight": 0},
            {"ID": 3, "Type": 0, "Value": 10000, "TargetHeight": 1},
            {"ID": 4, "Type": 0, "Value": 10000, "TargetHeight": 2}]})");
        // Kinds with templates: at shooting 215 (at the bullet) and 229 (1.5 above it);
        // at the skills' start 220 (plugged to the target's pivot) and 230 (plugged to
        // the bullet); at the first damage 224.
        Write("Effect.json", R"({"Data": [
            {"ID": 1, "EffectID": 215, "TimePoint": 0, "StartPos": 0},
            {"ID": 2, "EffectID": 229, "TimePoint": 0, "StartPos": 0, "OffsetY": 1.5},
            {"ID": 3, "EffectID": 220, "TimePoint": 1, "StartPos": 4, "Plug": 1},
            {"ID": 4, "EffectID": 230, "TimePoint": 1, "StartPos": 0, "Plug": 1},
            {"ID": 5, "EffectID": 224, "TimePoint": 2, "StartPos": 4}]})");
        Write("Sound.json", R"({"Data": [{"ID": 1, "FileName": "hit", "TimePoint": 2}]})");
        Singleton<ConditionVODictionary>::Dock();
        Singleton<SkillVODictionary>::Dock();
        Singleton<EffectVODictionary>::Dock();
        Singleton<SoundEffectVODictionary>::Dock();
        Settle();
    }
    void TearDown() override {
        BulletFactory::Release();
        units.clear();
        Source::Battle::BulletPrefabs.reset();
        CombatTest::TearDown();
    }

    static UnitVO UnitRecord(float hitRadius = 0.5f, std::int32_t terrestrial = 1) {
        UnitVO vo = Record();
        vo.Type = 1;
        vo.HitRadius = hitRadius;
        vo.Terrestrial = terrestrial;
        vo.RangeMax = 4.f;
        return vo;
    }
    // A unit of that side with its body at `at`, on the field.
    FakeBodyUnit& Unit(Combater side, const glm::vec3& at, float hitRadius = 0.5f, std::int32_t terrestrial = 1) {
        units.push_back(std::make_unique<FakeBodyUnit>(UnitRecord(hitRadius, terrestrial), side));
        FakeBodyUnit& u = *units.back();
        u.Place(at);
        manager.Add(u);
        return u;
    }
    // A record of that kind hitting the opposite side's units (type bit 1) with skill 1.
    static BulletVO Bullet(std::int32_t type) {
        BulletVO vo;
        vo.ID = 900;
        vo.Type = type;
        vo.Size = 1.f;
        vo.Camp = 1;
        vo.Object = 1;
        vo.Tag = 5;
        vo.Skill = {1};
        return vo;
    }
    // Builds the bullet with a hit record of attack 10 aimed from the shooter's pivot at
    // the target's pivot (or at `at`), and shoots it when `subShoot` is given.
    ABullet* Fire(const BulletVO& vo, FakeCombatUnit& shooter, FakeCombatUnit* target,
                  std::optional<glm::vec3> at = std::nullopt, std::optional<std::int32_t> subShoot = 0) {
        auto hit = UnitInterActiveObject::Get();
        hit->AttackerUniqueId = shooter.UniqueID();
        hit->TargetUniqueId = target ? target->UniqueID() : 0;
        hit->Atk = 10;
        hit->ExecuteStartPos = ABullet::PivotPosition(&shooter);
        hit->ExecuteTargetPos = at ? *at : ABullet::PivotPosition(target);
        glm::vec3 d = hit->ExecuteTargetPos - hit->ExecuteStartPos;
        d.y = 0.f;
        if (glm::length(d) > 0.f) hit->ExecuteDir = glm::normalize(d);
        ABullet* b = BulletFactory::BuildBullet(shooter.Fight(), vo, std::move(hit));
        if (b && subShoot) b->Shoot(*subShoot);
        return b;
    }
    // A bullet template with a trigger sphere and a kinematic body.
    static void AddTemplate(const std::string& name, float radius = 0.3f) {
        std::shared_ptr<engine::GameObject> t = engine::GameObject::CreateTemplate(name);
        auto* sphere = t->AddComponent<engine::SphereCollider>();
        sphere->isTrigger = true;
        sphere->SetRadius(radius);
        t->AddComponent<engine::Rigidbody>()->isKinematic = true;
        if (!Source::Battle::BulletPrefabs) Source::Battle::BulletPrefabs.emplace();
        (*Source::Battle::BulletPrefabs)[name] = std::move(t);
    }

    std::vector<std::unique_ptr<FakeBodyUnit>> units;
};

} // namespace KV::doubles
