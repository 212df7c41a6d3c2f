#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "battle/units/buildings/AAtkTower.h"
#include "battle/units/buildings/AAuraTower.h"
#include "battle/units/buildings/ACureTower.h"
#include "battle/units/buildings/ASpecialTower.h"
#include "battle/units/buildings/TowerFactory.h"
#include "engine/physics/Physics.h"
#include "data/tables/combat/BuffVODictionary.h"
#include "data/tables/combat/SkillVODictionary.h"
#include "tests/battle/units/BuildingsTest.h"

namespace {

using namespace KV;
using namespace KV::doubles;
using testing_support::BuildingsTest;

class TowerTest : public BuildingsTest {
protected:
    void SetUp() override {
        BuildingsTest::SetUp();
        EnterBattleFlow();
        Fight();
    }
    // A world position `dx` to the side of the tower's position.
    static glm::vec3 Beside(const AUnit& tower, float dx) { return tower.Position() + glm::vec3(dx, 0.f, 0.f); }
};

TEST_F(TowerTest, TheFactoryBuildsTheKindOfEachSubclassAndNothingForTheOthers) {
    const std::pair<std::int32_t, TowerType> kinds[] = {{0, TowerType::AtkTower},  {1, TowerType::CureTower},
                                                        {2, TowerType::AuraTower}, {3, TowerType::Special},
                                                        {5, TowerType::AtkTower},  {6, TowerType::AtkTower}};
    for (auto [subclass, type] : kinds) {
        auto* tower = TowerFactory::BuildCannon(Tower(10 + subclass, subclass));
        ASSERT_NE(tower, nullptr) << subclass;
        EXPECT_EQ(tower->GetTowerType(), type) << subclass;
        UnitFactory::Recycle(tower);
    }
    EXPECT_EQ(TowerFactory::BuildCannon(Tower(14, 4)), nullptr);
    EXPECT_EQ(TowerFactory::BuildCannon(Tower(17, 7)), nullptr);
}

TEST_F(TowerTest, ACannonShootsAMonsterAtItsInclusiveRangeBoundDeadAndThenLetsItGo) {
    Tower(1, 0);
    MonsterRecord(50, 25);
    auto* cannon = dynamic_cast<Cannon*>(Place(1, {5, 7}));
    ASSERT_NE(cannon, nullptr);
    // Range 3 plus the monster's hit radius 0.5: just beyond it nothing is found.
    AUnit* far = Monster(50, Beside(*cannon, 3.52f));
    clock.Step(3);
    EXPECT_EQ(cannon->State(), UnitState::Searching);
    EXPECT_EQ(cannon->Target(), nullptr);

    AUnit* monster = Monster(50, Beside(*cannon, 3.5f));
    clock.Step();
    ASSERT_EQ(cannon->Target(), monster);
    clock.Step();
    EXPECT_EQ(cannon->State(), UnitState::Attack);
    EXPECT_TRUE(cannon->AttackLock);
    // One shot of 10 per second: the third kills it.
    clock.Advance(2.95f);
    EXPECT_EQ(monster->CurHP(), 5);
    clock.Advance(0.1f);
    EXPECT_FALSE(monster->IsAlive());
    auto& hits = static_cast<FixtureMonster*>(monster)->hits;
    EXPECT_EQ(hits, (std::vector<std::int32_t>{10, 10, 10}));
    // Dead but still referenced: one more cycle without a shot ends the attack.
    EXPECT_TRUE(cannon->AttackLock);
    EXPECT_EQ(cannon->Target(), monster);
    clock.Advance(1.05f);
    EXPECT_EQ(hits.size(), 3u);
    EXPECT_FALSE(cannon->AttackLock);
    EXPECT_EQ(cannon->ShootIdx(), -1);
    clock.Step();
    EXPECT_NE(cannon->Target(), monster);
    EXPECT_TRUE(static_cast<FixtureMonster*>(far)->hits.empty());
}

// A tower handed back leaves its target's watcher list; rebuilt from the pool it starts
// with no aim, and a monster of its earlier life leaving the field does not take away
// the monster it shoots now.
TEST_F(TowerTest, ARecycledTowerForgetsItsTargetAndKeepsTheNewOneWhenAnOldOneLeaves) {
    Tower(1, 0);
    MonsterRecord(50, 1000);
    auto* cannon = dynamic_cast<Cannon*>(Place(1, {5, 7}));
    ASSERT_NE(cannon, nullptr);
    AUnit* old = Monster(50, Beside(*cannon, 1.f));
    clock.Step(2);
    ASSERT_EQ(cannon->Target(), old);
    ASSERT_EQ(old->Watchers().size(), 1u);
    UnitFactory::Recycle(cannon);
    EXPECT_TRUE(old->Watchers().empty());
    EXPECT_EQ(cannon->Target(), nullptr);

    auto* rebuilt = dynamic_cast<Cannon*>(Place(1, {5, 12}));
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_EQ(rebuilt->Target(), nullptr);
    AUnit* fresh = Monster(50, Beside(*rebuilt, 1.f));
    clock.Step(2);
    ASSERT_EQ(rebuilt->Target(), fresh);
    // Switching targets leaves the old target's watchers.
    rebuilt->SetTarget(old);
    EXPECT_EQ(std::count(fresh->Watchers().begin(), fresh->Watchers().end(), rebuilt), 0);
    rebuilt->SetTarget(fresh);
    EXPECT_TRUE(old->Watchers().empty());
    UnitFactory::Recycle(old);
    clock.Step();
    EXPECT_EQ(rebuilt->Target(), fresh);
}

TEST_F(TowerTest, AnAttackWithSeveralCountsRunsThemOutWithoutShotsAtADeadTarget) {
    Tower(1, 0);
    MonsterRecord(50, 10);
    AUnit* cannon = Place(1, {5, 7});
    cannon->ChangeAttr().AtkCount(2);
    cannon->CurAttr().RefreshValue();
    ASSERT_EQ(cannon->CurAttr().AtkCount(), 3);
    AUnit* monster = Monster(50, Beside(*cannon, 1.f));
    clock.Step(2);
    ASSERT_TRUE(cannon->AttackLock);
    clock.Advance(1.05f);
    ASSERT_FALSE(monster->IsAlive());
    auto* tower = static_cast<ATower*>(cannon);
    // Three Fire steps find it dead (shot index 2, 3, 4), each one cycle after the last.
    clock.Advance(2.f);
    EXPECT_TRUE(cannon->AttackLock);
    EXPECT_EQ(tower->ShootIdx(), 3);
    clock.Advance(1.f);
    EXPECT_FALSE(cannon->AttackLock);
    EXPECT_EQ(tower->ShootIdx(), -1);
    EXPECT_EQ(static_cast<FixtureMonster*>(monster)->hits.size(), 1u);
}

TEST_F(TowerTest, TheMinimumRangeSkipsNearCandidatesAndReleasesANearTarget) {
    Tower(1, 0).RangeMin = 2.f;
    MonsterRecord(50, 100);
    AUnit* cannon = Place(1, {5, 7});
    // Closer than RangeMin - HitRadius (1.5): the search skips it.
    Monster(50, Beside(*cannon, 1.4f));
    clock.Step(2);
    EXPECT_EQ(cannon->Target(), nullptr);
    // Found by the search (1.5 <= 1.8) but closer than RangeMin itself: let go at once.
    AUnit* near = Monster(50, Beside(*cannon, -1.8f));
    clock.Step();
    EXPECT_EQ(cannon->Target(), near);
    cannon->AttackLock = false;
    clock.Step();
    EXPECT_EQ(cannon->Target(), nullptr);
    EXPECT_EQ(cannon->State(), UnitState::Attack);
}

TEST_F(TowerTest, MortarsAndFireCannonsFightAsAttackTowersAndLeaveTheFieldWhenDestroyed) {
    for (std::int32_t subclass : {5, 6}) {
        Tower(subclass, subclass);
        MonsterRecord(50, 10);
        AUnit* tower = Place(subclass, {5, 7});
        AUnit* monster = Monster(50, Beside(*tower, 1.f));
        clock.Step(2);
        EXPECT_EQ(tower->Target(), monster) << subclass;
        tower->Damage(1000, nullptr, nullptr);
        EXPECT_EQ(tower->State(), UnitState::Die);
        clock.Advance(0.3f);
        EXPECT_EQ(manager.destroyed.back(), tower) << subclass;
        EXPECT_FALSE(manager.Units().contains(tower->UniqueID()));
        manager.Remove(*monster);
        UnitFactory::Recycle(monster);
    }
}

TEST_F(TowerTest, ANegativeTurnTimeIsTakenAsNone) {
    Tower(1, 0).BulletBornTime = 1.5f;
    MonsterRecord(50, 100);
    auto* cannon = static_cast<ATower*>(Place(1, {5, 7}));
    Monster(50, Beside(*cannon, 1.f));
    clock.Step(2);
    ASSERT_TRUE(cannon->AttackLock);
    EXPECT_EQ(cannon->TurnTime(), 0.f);
}

TEST_F(TowerTest, ACureCrystalHealsOnlyDamagedUnitsOfItsSide) {
    UnitVO& vo = Tower(2, 1);
    vo.Camp = 2;
    MonsterRecord(60, 100).CombaterIdentity = 2;
    AUnit* crystal = Place(2, {5, 7});
    AUnit* whole = Monster(60, Beside(*crystal, 1.f));
    clock.Step(2);
    EXPECT_EQ(crystal->State(), UnitState::Searching);

    whole->Damage(40, nullptr, nullptr);
    clock.Step();
    EXPECT_EQ(crystal->Target(), whole);
    EXPECT_EQ(crystal->State(), UnitState::Attack);
    // The cycle goes on while the target lives; the bullet leaves a friend unhurt.
    clock.Advance(2.2f);
    EXPECT_TRUE(crystal->AttackLock);
    EXPECT_EQ(crystal->Target(), whole);
    EXPECT_EQ(whole->CurHP(), 60);
}

TEST_F(TowerTest, AnInvincibleAuraFiresItsCircleAtItselfOnceASecond) {
    Tower(3, 2).TargetSequence = {2};
    auto* aura = static_cast<ATower*>(Place(3, {5, 7}));
    EXPECT_EQ(aura->GetBulletVO().RangeType, 1);
    EXPECT_FLOAT_EQ(aura->GetBulletVO().RangeValue, 3.f);
    clock.Step(2);
    EXPECT_EQ(aura->Target(), aura);
    EXPECT_TRUE(aura->AttackLock);
    EXPECT_NEAR(aura->CD(), 1.f, 0.05f);
}

// The cure and aura towers with the shapes of the shipped ones: the crystal's bullet
// (its side, creatures and towers) carries a skill of negative damage, the aura's circle
// around itself a skill that lays a buff of -40 % damage taken. The heal is the HP that
// comes back to the hurt friend; the buff lands on the friend in the circle's reach and
// on no enemy there, and the aura deals no damage to its side.
TEST_F(TowerTest, TheCureTowerHealsAHurtFriendAndTheAuraShieldsItsSideOnly) {
    // A tower of the player's side whose bullet of that type carries one skill, and
    // reaches its own side's creatures, flyers and towers.
    const auto sideTower = [](std::int32_t id, std::int32_t subclass, std::int32_t bulletType, std::int32_t skillType,
                              std::int32_t skillValue) -> UnitVO& {
        SkillVO& skill = Singleton<SkillVODictionary>::Dock().m_MapSkillVO[id + 800];
        skill.ID = id + 800;
        skill.Type = skillType;
        skill.Value = skillValue;
        BulletVO& bullet = FixtureTables::Bullet(id + 900);
        bullet.Type = bulletType;
        bullet.Camp = 2;
        bullet.Object = 7;
        bullet.Skill = {id + 800};
        UnitVO& tower = Tower(id, subclass);
        tower.Camp = 2;
        tower.Bullet = id + 900;
        return tower;
    };
    UnitVO& crystal = sideTower(2, 1, 5, 0, -10000);
    crystal.ATK = 12;
    crystal.SearchSequence = crystal.TargetSequence = {1, 2, 4};
    MonsterRecord(60, 100).CombaterIdentity = 2;
    AUnit* tower = Place(2, {5, 7});
    AUnit* friendly = Monster(60, Beside(*tower, 1.f));
    friendly->Damage(50, nullptr, nullptr);
    ASSERT_EQ(friendly->CurHP(), 50);
    clock.Advance(2.5f);
    EXPECT_GT(friendly->CurHP(), 50);
    EXPECT_EQ((friendly->CurHP() - 50) % 12, 0) << "heals of the crystal's attack";
    clock.Advance(5.f);
    EXPECT_EQ(friendly->CurHP(), 100) << "healed up to its maximum, no more";
    for (AUnit* unit : {tower, friendly}) {
        manager.Remove(*unit);
        UnitFactory::Recycle(unit);
    }

    BuffVO& shield = FixtureTables::Buff(904, 1);
    shield.Value = {16, -40.f};
    shield.Time = 1500;
    UnitVO& aura = sideTower(3, 2, 4, 1, 904);
    FixtureTables::Bullet(903).RangeType = 1;
    aura.RangeMax = 2.5f;
    aura.Type = 4;
    aura.SearchSequence = aura.TargetSequence = {4};
    MonsterRecord(61, 100);
    AUnit* shielding = Place(3, {5, 12});
    AUnit* inReach = Monster(60, Beside(*shielding, 1.f));
    AUnit* enemy = Monster(61, Beside(*shielding, -1.f));
    AUnit* outOfReach = Monster(60, Beside(*shielding, 6.f));
    // Built in the fight, the monsters stand ready after a second; the next pulses reach them.
    clock.Advance(3.f);
    EXPECT_FLOAT_EQ(inReach->CurAttr().DamageCorrect(), -40.f) << "the friend in reach is shielded";
    EXPECT_FLOAT_EQ(enemy->CurAttr().DamageCorrect(), 0.f) << "no enemy is";
    EXPECT_FLOAT_EQ(outOfReach->CurAttr().DamageCorrect(), 0.f) << "nor a friend out of reach";
    EXPECT_EQ(inReach->CurHP(), 100);
    EXPECT_EQ(shielding->CurHP(), shielding->CurAttr().HP());
}

TEST_F(TowerTest, AnAuraWhoseOwnTypeIsNotWantedNeverAttacks) {
    Tower(3, 2);
    auto* aura = static_cast<ATower*>(Place(3, {5, 7}));
    for (int i = 0; i < 6; ++i) {
        clock.Step();
        EXPECT_FALSE(aura->AttackLock);
    }
}

TEST_F(TowerTest, TheFireDragonAuraHoldsTheCellsOfItsRangeAndGivesTheirFireItsAttack) {
    struct Case {
        float range;
        std::size_t cells;
    };
    // Footprint (5..6, 7..8), centre (6, 8): range 1 keeps the footprint; 3.5 keeps the
    // cells closer than 3.1; 5 the full radius.
    for (Case c : {Case{1.f, 4}, Case{3.5f, 32}, Case{5.f, 80}}) {
        Tower(4, 3).RangeMax = c.range;
        auto* aura = static_cast<ASpecialTower*>(Place(4, {5, 7}));
        aura->Scan();
        std::set<std::pair<int, int>> cells;
        for (const AUnit::Cell& cell : aura->HoldCellLocations()) {
            const float dx = static_cast<float>(cell.x) + 0.5f - 6.f, dz = static_cast<float>(cell.y) + 0.5f - 8.f;
            EXPECT_LT(std::sqrt(dx * dx + dz * dz), c.range == 3.5f ? 3.1f : c.range) << c.range;
            cells.emplace(cell.x, cell.y);
        }
        EXPECT_EQ(cells.size(), c.cells) << c.range;
        if (c.range == 1.f) {
            EXPECT_EQ(cells, (std::set<std::pair<int, int>>{{5, 7}, {5, 8}, {6, 7}, {6, 8}}));
        }
        aura->Effect();
        auto basket = ground->map->GetCell(5, 7);
        ASSERT_TRUE(basket.has_value());
        EXPECT_EQ(basket->QueryEffectsStatePlusEffectValue(MapCellEffectType::Fire), 10);
        EXPECT_EQ(basket->QueryEffectsStatePropertyCombatIdentify(MapCellEffectType::Fire), 2);
        EXPECT_EQ(basket->QueryEffectsStatePropertyCombatTargetCamp(MapCellEffectType::Fire), 1);
        manager.Remove(*aura);
        UnitFactory::Recycle(aura);
    }
}

TEST_F(TowerTest, ALevelUpLeavesExactlyOneObstacleBoxAndTheGraphAsAFreshScanFindsIt) {
    UnitVO& first = Tower(1, 0);
    first.NextLv = 7;
    Tower(7, 0).HP = 500;
    const std::size_t open = ground->BlockedCount();
    auto* tower = static_cast<ATower*>(Place(1, {5, 7}));
    clock.Step(3);
    const std::size_t blocked = ground->BlockedCount();
    EXPECT_GT(blocked, open);
    EXPECT_TRUE(ground->map->HasCellState(5, 7, MapCellEffectType::Obstacle));

    tower->LevelUP();
    clock.Step(3);
    EXPECT_EQ(tower->VO().ID, 7);
    EXPECT_EQ(tower->CurHP(), 500);
    const auto boxes = engine::Physics::OverlapSphere(tower->PivotPosition(), 3.f,
                                                      engine::LayerMask::GetMask({"ObstacleUnitMask"}));
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(ground->BlockedCount(), blocked);
    EXPECT_TRUE(ground->MatchesFreshScan());

    manager.Remove(*tower);
    UnitFactory::Recycle(tower);
    clock.Step(3);
    EXPECT_EQ(ground->BlockedCount(), open);
    EXPECT_TRUE(ground->MatchesFreshScan());
    EXPECT_FALSE(ground->map->HasCellState(5, 7, MapCellEffectType::Obstacle));
}

TEST_F(TowerTest, TheSaveTextListsTheComponentsAndTheHitPointsAndReadsBackOnlyTheComponents) {
    Tower(1, 0);
    FixtureTables::Component(7, {FixtureTables::Attribute(1, 5.f)});
    FixtureTables::Component(12, {});
    AUnit* tower = Place(1, {5, 7});
    EXPECT_EQ(tower->ToSaveValue(), "props,hp:300");
    tower->FromSaveValue("props,7,12,hp:10");
    EXPECT_EQ(tower->ToSaveValue(), "props,7,12,hp:305");

    struct Case {
        const char* text;
        std::size_t mounted;
        bool logged;
    };
    // An unknown id, a piece that is no number, a list without its hit points, a short
    // list and a text without its head are each read as far as they go, with a log line.
    engine::log::SetLevel(spdlog::level::warn);
    for (Case c : {Case{"props,hp:10", 0, false}, Case{"props,7,hp:10", 1, false}, Case{"", 0, false},
                   Case{"props", 0, true}, Case{"props,99,7,hp:1", 1, true}, Case{"props,x,7,hp:1", 1, true},
                   Case{"props,7", 1, true}, Case{"junk,7,hp:1", 0, true}}) {
        AUnit* fresh = Place(1, {9, 7});
        engine::log::Capture log;
        fresh->FromSaveValue(c.text);
        EXPECT_EQ(fresh->PickedUnitComponents().size(), c.mounted) << c.text;
        EXPECT_EQ(!log.LinesAtOrAbove(spdlog::level::warn).empty(), c.logged) << c.text;
        EXPECT_EQ(fresh->CurHP(), fresh->CurAttr().HP()) << c.text;
        manager.Remove(*fresh);
        UnitFactory::Recycle(fresh);
    }
}

TEST_F(TowerTest, DamageAndHealingShowTheirNumbersAndTheTowerDiesInTwoSteps) {
    Tower(1, 0);
    AUnit* tower = Place(1, {5, 7});
    tower->Damage(100, nullptr, nullptr);
    EXPECT_EQ(tower->CurHP(), 200);
    EXPECT_TRUE(static_cast<ATower*>(tower)->HudShown());
    tower->RecoverHP(30);
    EXPECT_EQ(tower->CurHP(), 230);
    tower->Damage(230, nullptr, nullptr);
    EXPECT_EQ(tower->State(), UnitState::Die);
    clock.Advance(0.15f);
    EXPECT_EQ(tower->State(), UnitState::Die);
    clock.Advance(0.1f);
    ASSERT_FALSE(manager.destroyed.empty());
    EXPECT_EQ(manager.destroyed.back(), tower);
}

} // namespace

namespace {

using namespace KV;
using testing_support::BuildingsTest;

class TowerSearchTest : public BuildingsTest {
protected:
    void SetUp() override {
        BuildingsTest::SetUp();
        EnterBattleFlow();
        Fight();
    }
};

TEST_F(TowerSearchTest, TheFirstSearchEntryWinsOverANearerUnitOfALaterEntry) {
    UnitVO& vo = Tower(1, 0);
    vo.SearchSequence = {4, 1};
    vo.TargetSequence = {5};
    MonsterRecord(50, 100);
    MonsterRecord(51, 100).Type = 4;
    const glm::vec3 at = manager.CellCentre(5, 7);
    Monster(50, at + glm::vec3(1.f, 0.f, 0.f));
    AUnit* wanted = Monster(51, at + glm::vec3(2.5f, 0.f, 0.f));
    AUnit* cannon = Place(1, {5, 7});
    clock.Step();
    EXPECT_EQ(cannon->Target(), wanted);
}

TEST_F(TowerSearchTest, ADisarmWaitsForTheRunningCycleAndHoldsUntilTheTargetIsGone) {
    Tower(1, 0);
    MonsterRecord(50, 1000);
    AUnit* cannon = Place(1, {5, 7});
    AUnit* monster = Monster(50, cannon->Position() + glm::vec3(1.f, 0.f, 0.f));
    clock.Step(2);
    ASSERT_TRUE(cannon->AttackLock);
    cannon->actionLimit() |= static_cast<std::int32_t>(ActionLimitType::Disarm);
    clock.Advance(2.05f);
    // The cycle goes on at a living target.
    EXPECT_EQ(static_cast<doubles::FixtureMonster*>(monster)->hits.size(), 2u);
    EXPECT_EQ(cannon->State(), UnitState::Attack);
    // Once the cycle is let go of, the tower is disarmed and stays so after the limit ends.
    cannon->AttackLock = false;
    clock.Step();
    EXPECT_EQ(cannon->State(), UnitState::Disarm);
    cannon->actionLimit() = 0;
    clock.Step(3);
    EXPECT_EQ(cannon->State(), UnitState::Disarm);
    EXPECT_EQ(cannon->Target(), monster);
    monster->Damage(5000, nullptr, nullptr);
    clock.Step();
    EXPECT_EQ(cannon->State(), UnitState::Searching);
    EXPECT_EQ(cannon->Target(), nullptr);
}

} // namespace
