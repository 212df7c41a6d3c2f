/*
 * Drives a battle field's unit registries through building, spawning and destruction, and checks
 * that the lists by kind, the active units, the building positions and the grid stay in agreement.
 * The tests build through units(), read back through its getters, and see side effects through
 * hooks that push into local variables, the controller's handles and the fight ends that the field
 * records. Where the outcome of a fight matters, StartFight comes after the building and before
 * the destruction, because destroying units while nothing fights records no end. Registry, record
 * and tree state outlives a single step, so later checks often depend on the earlier calls of the
 * same test.
 */
#include <algorithm>

#include "FieldTest.h"
#include "battle/units/creatures/Hero.h"
#include "data/tables/combat/HeroSkillVODictionary.h"
#include "data/tables/monster/MonsterObj.h"
#include "support/battle/FixtureCreatures.h"

namespace testing_support {
namespace {

using KV::AUnit;
using KV::RecordCentre;
using KV::RecordType;

class FieldUnitsTest : public FieldTest {
protected:
    // Every registry agrees with the active units and the grid.
    void ExpectConsistent() {
        const auto& active = units().ActiveUnits();
        // The hero has no list of its own here: it stands among the warriors. Deliver units are
        // kept in a keyed map, so they are walked separately through Values().
        for (const auto* list : {&units().bases(), &units().enemyBases(), &units().walls(), &units().staticBuildings(),
                                 &units().dynamicBuildBuildings(), &units().warriors(), &units().enemyWarriors()})
            for (std::uint64_t id : *list) EXPECT_TRUE(active.contains(id)) << id;
        for (std::uint64_t id : units().delivers().Values()) EXPECT_TRUE(active.contains(id)) << id;
        // An id of 0 stands for no registered hero. Any other id must also be found in the
        // warriors list, so destroying the hero has to clear both.
        if (units().HeroInstanceID() != 0) {
            const auto& w = units().warriors();
            EXPECT_NE(std::find(w.begin(), w.end(), units().HeroInstanceID()), w.end());
        }
        // A cell is blocked exactly where a registered building stands.
        KV::IntGrid blocked(14, 24, KV::BattleGrid::FreeCell);
        // The expected grid is built from nothing but the registered positions and shapes, so it
        // shares no state with the grid under test. A 2 by 2 shape at (2, 2), for example, blocks
        // (2, 2), (3, 2), (2, 3) and (3, 3).
        for (const auto& [id, cell] : units().BuildingPositions()) {
            // A failed ASSERT leaves only this helper, and the calling test goes on. It has to
            // stand before the lookup below, where at() would throw for an unknown id.
            ASSERT_TRUE(active.contains(id));
            // Only the extents of the shape are used; the values in its cells are not read.
            const auto& shape = dynamic_cast<AUnit&>(*active.at(id)).UnitShape();
            for (std::size_t i = 0; i < shape.size(); ++i)
                for (std::size_t j = 0; j < shape[i].size(); ++j)
                    blocked(cell.x + static_cast<int>(i), cell.y + static_cast<int>(j)) = KV::BattleGrid::BlockedCell;
        }
        // Comparing whole grids catches both kinds of error: a building that blocks too little,
        // and a cell that stays blocked after its building is gone.
        EXPECT_EQ(*field.grid.StaticMap(), blocked);
    }
    // The number of WaitTime entries is what matters to the tests, as it tells how many spawn
    // times the monster has; the times themselves are all zero.
    static KV::MonsterObj Spawn(std::int32_t unit, std::int32_t point, std::size_t waits = 1) {
        KV::MonsterObj m;
        m.UnitID = unit;
        m.Point = point;
        m.WaitTime.assign(waits, 0.f);
        return m;
    }
    // A null lookup stays null through the cast, so a caller can assert on the result.
    AUnit* Unit(std::uint64_t id) { return dynamic_cast<AUnit*>(units().GetActiveUnitByUniqueID(id)); }
};

TEST_F(FieldUnitsTest, BuildAndDestroyKeepEveryRegistryConsistent) {
    AUnit* tower = units().BuildStaticBuilding(1100, At(2, 2), Player, "");
    AUnit* wall = units().BuildDynamicBuilding(1200, At(6, 2), Player, "", false);
    AUnit* camp = units().BuildSelfBase(1300, At(2, 8), Player, "");
    AUnit* stone = units().BuildThirdStones(1200, At(8, 12), Third, "");
    AUnit* base = units().BuildEnemyBase(1300, At(6, 18), Enemy, "");
    AUnit* troop = units().BuildWarrior(1400, At(4, 5), Player);
    AUnit* hero = units().BuildWarrior(1401, At(5, 5), Player);
    AUnit* deliver = units().BuildOrGetDeliver(1600, At(1, 1), Player);
    for (AUnit* u : {tower, wall, camp, stone, base, troop, hero, deliver}) ASSERT_NE(u, nullptr);

    // The troop, the hero and the deliver unit are active but hold no building position, which
    // leaves five of the eight for the next check.
    EXPECT_EQ(units().ActiveUnits().size(), 8u);
    EXPECT_EQ(units().BuildingPositions().size(), 5u);
    EXPECT_EQ(units().BuildingPositions().at(camp->UniqueID()), KV::IBattleManager::Cell(2, 8));
    EXPECT_EQ(units().HeroInstanceID(), hero->UniqueID());
    // The hero is built through BuildWarrior and counts like the ordinary troop.
    EXPECT_EQ(units().WarriorBuildCount(), 2);
    EXPECT_FALSE(tower->IsHide());
    EXPECT_EQ(controller.handles.size(), 2u);  // the player camp and the enemy base
    ExpectConsistent();

    // Putting a placed building on the grid again changes nothing; a taken place builds nothing.
    units().SetBuilding(tower, 9, 9);
    EXPECT_EQ(units().BuildingPositions().at(tower->UniqueID()), KV::IBattleManager::Cell(2, 2));
    // The refused build returns null and must leave no half-registered unit behind; the
    // consistency check that follows would show one.
    EXPECT_EQ(units().BuildStaticBuilding(1100, At(3, 3), Player, ""), nullptr);
    ExpectConsistent();

    // The same deliver unit comes back, moved.
    EXPECT_EQ(units().BuildOrGetDeliver(1600, At(3, 1), Player), deliver);
    // Deliver units are kept one per unit id, so the second request for 1600 finds the first unit
    // instead of adding to the map.
    EXPECT_EQ(units().delivers().Count(), 1u);

    units().DestroyBuilding(tower);
    units().DestroyBuilding(stone);
    units().DestroyCreature(hero);
    // The hero id falls back to 0 with the hero's own destruction, while the other warrior is
    // still registered.
    EXPECT_EQ(units().HeroInstanceID(), 0u);
    units().DestroyDeliver(deliver);
    ExpectConsistent();
    // Eight units less the tower, the stone, the hero and the deliver unit leave the wall, the
    // camp, the enemy base and the troop.
    EXPECT_EQ(units().ActiveUnits().size(), 4u);

    units().DestroyAllWarriors();
    units().DestroyAllDynamicBuildings();
    // Takes the enemy base as well as the player's camp: both are still active here, and nothing
    // may be left afterwards.
    units().DestroyAllCamps();
    ExpectConsistent();
    EXPECT_TRUE(units().ActiveUnits().empty());
    EXPECT_TRUE(units().BuildingPositions().empty());
    EXPECT_TRUE(field.ends.empty());  // nothing was fighting
}

TEST_F(FieldUnitsTest, DestroyingTheLastEnemyBaseWinsThroughTheManager) {
    // The hook is asked whether the battle is won. Here that is the case once no enemy base is
    // registered.
    units().GetHooks().winCondition = [this] { return units().enemyBases().empty(); };
    KV::Singleton<RecordCentre>::Dock().Active();
    // Starting from 0 lets the record follow the bases: each one built below adds 1, which gives
    // the 2 checked before the fight.
    RecordCentre::SetRecord(RecordType::BattleEnemyHp, 0, 1);
    RecordCentre::SetRecord(RecordType::BattleCampHP, 3, 1);  // tagged with the battle type
    AUnit* first = units().BuildEnemyBase(1300, At(2, 18), Enemy, "");
    AUnit* second = units().BuildEnemyBase(1300, At(8, 18), Enemy, "");
    AUnit* camp = units().BuildSelfBase(1300, At(6, 2), Player, "");
    units().BuildWarrior(1400, At(4, 5), Player);
    EXPECT_EQ(RecordCentre::CheckRecord(RecordType::BattleEnemyHp, 1), 2);
    field.StartFight();

    std::vector<std::int32_t> shown;
    units().GetHooks().showCampHp = [&](std::int32_t hp) { shown.push_back(hp); };
    units().DestroyBuilding(camp);
    // One lost camp counts as one point of damage, and the hook is given what remains of the
    // record: 3 - 1 = 2.
    EXPECT_EQ(units().battleSelDamage(), 1);
    EXPECT_EQ(shown, std::vector<std::int32_t>{2});

    units().DestroyBuilding(first);
    EXPECT_EQ(RecordCentre::CheckRecord(RecordType::BattleEnemyHp, 1), 1);
    EXPECT_EQ(field.dynamicRebuilds, 1);
    // The second base still stands, so the win condition is false and the fight goes on.
    EXPECT_TRUE(field.ends.empty());

    units().DestroyBuilding(second);
    // A single entry also proves that the win is reported once, not once per destroyed base.
    EXPECT_EQ(field.ends, std::vector<bool>{true});
    EXPECT_EQ(RecordCentre::CheckRecord(RecordType::BattleCampHP, 1), 2);  // the lost camp is consumed
}

TEST_F(FieldUnitsTest, LosingTheLastTroopEndsTheFight) {
    // One row pairs the type of the current tree node with the expected result and the value that
    // the end of the fight leaves in the node's isFinish.
    struct Case {
        std::int32_t nodeType;
        bool won;
        std::int32_t reason;
    };
    // The same loss of the last troop ends differently by node type: type 1 is lost and stores 5,
    // while type 8 counts as won and keeps the 0 set below.
    for (const Case c : {Case{1, false, 5}, Case{8, true, 0}}) {
        SCOPED_TRACE(c.nodeType);
        // Tree and field are shared by both rounds, so the node and the recorded ends are set anew
        // each time.
        tree.nodes[1].type = c.nodeType;
        tree.nodes[1].isFinish = 0;
        field.ends.clear();
        AUnit* troop = units().BuildWarrior(1400, At(4, 5), Player);
        KV::MonsterObj m = Spawn(1500, 0);
        units().Born().SetArea(0, {6, 20});
        units().BuildEnemyWarrior(m, Enemy, 0);
        field.StartFight();
        units().DestroyCreature(troop);  // a monster still stands
        EXPECT_EQ(field.ends, std::vector<bool>{c.won});
        EXPECT_EQ(tree.nodes[1].isFinish, c.reason);
        // Clears the monster and the fighting flag, so that the next round builds on an empty
        // field and starts a fight of its own.
        units().DestroyAllMonsters();
        field.fighting = false;
    }

    // The last monster gone while troops stand shows the speed-up button.
    int shown = 0;
    units().GetHooks().showAccelerateButton = [&] { ++shown; };
    units().BuildWarrior(1400, At(4, 5), Player);
    units().Born().SetArea(0, {6, 20});
    units().BuildEnemyWarrior(Spawn(1500, 0), Enemy, 0);
    field.StartFight();
    // The last round of the loop left its own entry in ends. Without this the final check for an
    // empty list would fail.
    field.ends.clear();
    units().DestroyCreature(Unit(units().enemyWarriors().front()));
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(field.ends.empty());
}

TEST_F(FieldUnitsTest, MonstersSpreadOverTheirBornArea) {
    // Expected x and z are measured from the world position of the area's anchor cell, whereas the
    // y in each row is an absolute height.
    const glm::vec3 corner = At(4, 16);
    units().Born().SetArea(3, {4, 16});
    struct Case {
        std::int32_t unit;
        std::size_t waits;
        glm::vec3 offset;
    };
    // The rows form one sequence and must keep their order: how many monsters the point has
    // already spawned helps to choose the place. The second row gets the right column because one
    // monster came before it; the last row, with the same unit and the same two spawn times, gets
    // the left column because the count has started over.
    const Case cases[] = {
        {1500, 1, {1.0f, 0.15f, 1.5f}},   // one spawn time: the area's centre
        {1500, 2, {1.5f, 0.15f, 1.5f}},   // the second: the right column's midpoint
        {1500, 3, {1.5f, 0.15f, 2.25f}},  // the third: the cell above to the right
        {1501, 3, {0.5f, 2.3f, 2.25f}},   // a flier, fourth
        {1500, 3, {0.f, 0.15f, 0.f}},     // the fifth: the anchor's low corner
        {1502, 1, {1.0f, 0.15f, 1.5f}},   // two cells wide: the centre, and the count starts over
        {1500, 2, {0.5f, 0.15f, 1.5f}},   // first again, two spawn times: the left column's midpoint
    };
    for (const Case& c : cases) {
        units().BuildEnemyWarrior(Spawn(c.unit, 3, c.waits), Enemy, 7);
        // A new monster is appended, so the last id belongs to the one just built.
        AUnit* m = Unit(units().enemyWarriors().back());
        ASSERT_NE(m, nullptr);
        const glm::vec3 at = m->TF()->position();
        EXPECT_FLOAT_EQ(at.x, corner.x + c.offset.x) << c.unit;
        EXPECT_FLOAT_EQ(at.y, c.offset.y) << c.unit;
        EXPECT_FLOAT_EQ(at.z, corner.z + c.offset.z) << c.unit;
        // The monster remembers its spawn point, 3, and not the 7 passed beside it.
        EXPECT_EQ(m->AutoBornID(), 3);
    }
    EXPECT_EQ(units().enemyWarriors().size(), 7u);
}

TEST_F(FieldUnitsTest, SpawnsWithoutABornAreaOrABuiltMonsterCountNothing) {
    std::vector<std::int32_t> counted;
    units().GetHooks().spawnCounted = [&](std::int32_t p) { counted.push_back(p); };
    // The grid has columns 0 to 13 and rows 0 to 23, so 14 and 24 are the first values outside it.
    // Each area breaks one axis only, which shows that both are checked.
    units().Born().SetArea(1, {14, 3});   // off the grid in columns only
    units().Born().SetArea(2, {3, 24});   // in rows only
    units().Born().SetArea(4, {-1, 3});
    units().Born().SetArea(5, {3, 3});
    // Points 1, 2 and 4 have areas off the grid, and point 9 was never given one.
    for (std::int32_t point : {1, 2, 4, 9}) units().BuildEnemyWarrior(Spawn(1500, point), Enemy, 0);
    units().BuildEnemyWarrior(Spawn(4242, 5), Enemy, 0);  // no such record: nothing built
    EXPECT_TRUE(units().enemyWarriors().empty());
    EXPECT_TRUE(counted.empty());
    // Counts must be empty, not merely zero: a failed spawn may not leave an entry for its point.
    EXPECT_TRUE(units().Born().Counts().empty());

    // The same point with a known unit succeeds, so the failure above came from the missing record
    // and not from the area.
    units().BuildEnemyWarrior(Spawn(1500, 5), Enemy, 0);
    EXPECT_EQ(counted, std::vector<std::int32_t>{5});
    EXPECT_EQ(units().Born().Count(5), 1);
}

TEST_F(FieldUnitsTest, SpeedUpTogglesAndDeathsRefreshTheField) {
    std::vector<float> scales;
    units().GetHooks().setTimeScale = [&](float s) { scales.push_back(s); };
    units().ChangeGameAccelerate();
    units().ChangeGameAccelerate();
    units().SetGameTimeSpeed(1.f);
    // Two toggles give 2 and then 1. The direct call passes its 1 on too, although the speed does
    // not change.
    EXPECT_EQ(scales, (std::vector<float>{2.f, 1.f, 1.f}));
    EXPECT_FALSE(units().isGameAccelerate());

    std::vector<AUnit*> replans;
    units().GetHooks().kinds.rePlan = [&](AUnit& u) { replans.push_back(&u); };
    AUnit* troop = units().BuildWarrior(1400, At(4, 5), Player);
    AUnit* other = units().BuildWarrior(1400, At(6, 5), Player);
    units().Born().SetArea(0, {6, 20});
    units().BuildEnemyWarrior(Spawn(1500, 0), Enemy, 0);
    AUnit* monster = Unit(units().enemyWarriors().front());
    // Only the monster aims at the troop, so it alone is planned again by the refresh; the troop
    // itself and the other warrior are not.
    monster->SetTarget(troop);
    troop->SetRoadBlockedTrue();
    units().RefreshBattleCreatureAIMemoryInclude(troop);
    units().ClearAllUnitBlock();
    EXPECT_EQ(replans, std::vector<AUnit*>{monster});
    EXPECT_FALSE(troop->IsRoadBlocked());
    EXPECT_EQ(units().GetActiveUnitByUnitID(1500), monster);
    // Both warriors share unit id 1400, so only the instance id tells them apart.
    EXPECT_EQ(units().GetActiveUnitByInstanceID(other->InstanceID()), other);
}

TEST_F(FieldUnitsTest, TheFieldsHeroCastsItsFirstSpecialSkill) {
    using KV::doubles::FixtureTables;
    // BuildWarrior has to yield a real Hero here, or the cast below gives null. The factory must
    // therefore be registered before the build.
    KV::UnitFactory::RegisterKind(KV::UnitKind::Warrior, std::make_unique<KV::doubles::FixtureKindFactory<KV::Hero>>());
    KV::doubles::AddCreatureTemplate("FixtureCreature", 2.f);
    KV::UnitVO& vo = FixtureTables::Unit(1401, KV::UnitVO::FunctionWarrior);
    vo.Subclass = 4;
    vo.Appearance = "FixtureCreature";
    FixtureTables::Bullet(900).Type = 0;
    // The map key and the record's ID are both 50, the number handed to AddSpecialSkill later; its
    // Value names the bullet record 900 prepared above.
    KV::UnitSkillVO& skill = KV::Singleton<KV::HeroSkillVODictionary>::Dock().m_MapSkillVO[50];
    skill.ID = 50;
    skill.Type = KV::Hero::ActiveSkill;
    skill.Value = {900};
    skill.Cooldown = 8.f;
    skill.Count = 1;

    // Without a registered hero nothing is cast.
    units().HeroSkillDeliver();
    auto* hero = dynamic_cast<KV::Hero*>(units().BuildWarrior(1401, field.grid.LocationPosition(5, 4), 2));
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(units().HeroInstanceID(), hero->UniqueID()) << "a hero is registered when built";
    hero->AddSpecialSkill(50);
    units().HeroSkillDeliver();
    EXPECT_TRUE(hero->SpecialSkillLock());
    // Index 0 is the first special skill added, the only one this hero has.
    EXPECT_EQ(hero->DeliveredSpecialSkillIndex(), 0);
}

} // namespace
} // namespace testing_support
