/*
 * Runs fire and thunder skills against a real UnitTileMapManager instead of a recording fake. A
 * skill asks the cell map for an area of fire, the map accepts or refuses each cell, and damage to
 * units on burning cells comes back while its worker thread runs. The fixture installs the map for
 * the skills and must take it out again before disposing of it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "support/NullScreenServices.h"
#include "tests/battle/combat/CombatFakes.h"
#include "battle/combat/skills/SkillFactory.h"
#include "battle/map/UnitTileMapManager.h"
#include "core/define/Define.h"
#include "tests/battle/map/CellEffectFakes.h"

using namespace KV;
using namespace KV::doubles;

namespace {

// Elemental skills on the fight's real cell-effect map, its worker thread live.
class CellEffectSkillTest : public CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        map = std::make_unique<UnitTileMapManager>();
        // The map asks for the battle through this function; grid is a member of the fixture and
        // so outlives the map that TearDown destroys.
        map->SetBattleSource([this] { return &grid; });
        map->OnAwake();
        testing_support::UseCellEffectMap(&map->CombatMap());
        manager.Add(attacker);
    }
    void TearDown() override {
        // The skills' pointer is cleared first, so nothing can reach the map while it is being
        // disposed of.
        testing_support::UseCellEffectMap(nullptr);
        map->OnDispose();
        map.reset();
        CombatTest::TearDown();
    }
    // A skill of the element, cast by the player's attacker at enemies.
    ASkill& Element(ElementType element) {
        SkillVO vo;
        vo.ID = 77;
        vo.Element = static_cast<std::int32_t>(element);
        vo.ElementValue = 5.f;  // seconds of fire
        ASkill* s = SkillFactory::BuildSkill(&manager.Body(), vo);
        EXPECT_NE(s, nullptr);
        s->Attacker(&attacker);
        s->TargetCamp = 1;
        return *s;
    }
    glm::vec3 Centre(int x, int y) const { return grid.LocationPositionGridCenter(x, y, 1); }
    // Frames of the main step while the worker runs, until `done` or the limit.
    template <typename Done>
    void RunUntil(Done done) {
        // The limit turns a hit that never comes into a failed check instead of an endless loop,
        // and yield lets the worker get on between frames.
        for (int i = 0; i < 200000 && !done(); ++i) {
            Frames(1, 0.01f);
            map->OnUpdate();
            std::this_thread::yield();
        }
    }

    testing_support::FakeGridBattle grid;
    std::unique_ptr<UnitTileMapManager> map;
    FakeCombatUnit attacker{Record(), Combater::Player};
};

TEST_F(CellEffectSkillTest, FireBurnsOnlyCellsWithoutWaterIceOrObstacleAndHurtsTheEnemyOnThem) {
    ASSERT_TRUE(map->HasWorker());
    // Three of the five cells within reach of the cast get a state that keeps fire out: the centre
    // and its neighbours on either side. That leaves (5,4) and (5,6) to burn.
    map->SetCellState(5, 5, MapCellEffectType::Water, -1.f, 0, 2, 7);
    map->SetCellState(6, 5, MapCellEffectType::Ice, -1.f, 0, 2, 7);
    map->SetCellState(4, 5, MapCellEffectType::Obstacle, -1.f, 0, 2, 7);
    testing_support::FakeMapUnit monster(UnitType::Creature, 1);
    monster.StandOn(5, 4);
    grid.Add(monster);
    // Standing on the cell is not all the test relies on: the map is also told to watch this unit,
    // by address.
    map->RegisterUnitToCheckCell(&monster);

    Element(ElementType::Fire).ElementEffect(Centre(5, 5), 1.f, {0.f, 0.f, 1.f}, 360.f);
    for (auto [x, y, burns] : {std::tuple{5, 4, true}, {5, 6, true}, {5, 5, false}, {6, 5, false}, {4, 5, false}})
        EXPECT_EQ(map->HasCellState(x, y, MapCellEffectType::Fire), burns) << x << "," << y;
    EXPECT_EQ(map->GetCell(5, 4)->QueryEffectsStatePlusEffectValue(MapCellEffectType::Fire),
              Define::Setting::PlayerFireDamage);

    RunUntil([&] { return !monster.fireHits.empty(); });
    ASSERT_FALSE(monster.fireHits.empty());
    EXPECT_EQ(monster.fireHits.front(), Define::Setting::PlayerFireDamage);
    // The monster is a local and is gone before TearDown runs, so the map must let go of it here.
    // TearDown disposes a second time, which OnDispose has to bear.
    map->OnDispose();  // while the monster still exists
}

TEST_F(CellEffectSkillTest, ThunderLightsOnlyGrassCells) {
    map->SetCellState(3, 3, MapCellEffectType::Grass, -1.f, 0, 2, 7);
    // The centre (3,4) and the far side (3,5) are in reach as well but carry no grass, so they
    // must stay unlit.
    Element(ElementType::Thunder).ElementEffect(Centre(3, 4), 1.f, {0.f, 0.f, 1.f}, 360.f);
    EXPECT_TRUE(map->HasCellState(3, 3, MapCellEffectType::Fire));
    EXPECT_FALSE(map->HasCellState(3, 4, MapCellEffectType::Fire));
    EXPECT_FALSE(map->HasCellState(3, 5, MapCellEffectType::Fire));
    // The fire stays while the worker counts the other states down.
    RunUntil([n = 0]() mutable { return ++n > 50; });
    EXPECT_TRUE(map->HasCellState(3, 3, MapCellEffectType::Fire));
}

} // namespace
