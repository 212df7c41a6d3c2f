#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "BootFixture.h"
#include "app/autoplay/AutoPlayer.h"
#include "app/autoplay/ScreenTapper.h"
#include "battle/combat/BattleSignals.h"
#include "battle/combat/CombatBattle.h"
#include "battle/units/base/AUnit.h"
#include "battle/units/base/UnitShape.h"
#include "battle/units/camps/Camp.h"
#include "battle/units/creatures/ACreature.h"
#include "battle/core/BattleField.h"
#include "battle/core/SharedBattleManager.h"
#include "battle/core/controller/BattleControllerNew.h"
#include "contracts/IBattleController.h"
#include "contracts/IBattleManager.h"
#include "contracts/IBattleModel.h"
#include "core/hub/SingletonHub.h"
#include "data/model/Model.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/path/PathService.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiSystem.h"
#include "uikit/page/WQUIPage.h"
#include "tutorial/GuideCode.h"
#include "tutorial/GuideSystem.h"

namespace {

using KV::AUnit;
using KV::BattleSignals;
using KV::Combater;
using KV::UnitType;

// The shipped game's first battle: its map's base tiles stand the player's base and the
// enemy base, and the cannon stands behind the player's end. The automatic player takes
// the game there as a person would.
class CampBattleTest : public testing_support::PlayedBootTest {
protected:
    void SetUp() override {
        PlayedBootTest::SetUp();
        seed = 1;
    }
    static std::vector<const AUnit*> Units(const KV::IBattleManager::IdList& ids) {
        std::vector<const AUnit*> units;
        for (std::uint64_t id : ids)
            if (const auto* unit = dynamic_cast<const AUnit*>(Manager()->GetActiveUnitByUniqueID(id))) units.push_back(unit);
        return units;
    }
    void PlayToTheFight() {
        Boot();
        player = std::make_unique<KV::AutoPlayer>([this](const std::string& line) { lines.push_back(line); });
        for (int i = 0; i < 60 * 200 && !player->Fighting(); ++i) {
            Frames(1);
            player->Step();
        }
    }
    // To the first battle's deployment: the birth points laid out, the fight not begun.
    void PlayToTheDeployment() {
        Boot();
        player = std::make_unique<KV::AutoPlayer>([this](const std::string& line) { lines.push_back(line); });
        auto deploying = [] {
            auto* manager = dynamic_cast<KV::SharedBattleManager*>(Manager());
            KV::IBattleModel* battle = KV::Model::Battle();
            return manager && battle && battle->Controller() && !manager->IsStartFight() &&
                   manager->State() == KV::BattleManagerMode::Playing &&
                   battle->Controller()->GetControllerMode() == KV::ControllerMode::Deploy &&
                   !manager->Field().units.Born().Areas().empty();
        };
        for (int i = 0; i < 60 * 200 && !deploying(); ++i) {
            Frames(1);
            player->Step();
        }
        player.reset();
        Frames(3);
    }
    // The ends of the monsters' way on the first battle: a birth point's cell and three
    // rows in front of the player's base.
    struct Way {
        glm::ivec2 born{0, 0};
        glm::ivec2 base{0, 0};
        glm::vec3 from{0.f};
        glm::vec3 to{0.f};
    };
    static Way MonstersWay(KV::SharedBattleManager& manager) {
        Way way;
        way.born = manager.Field().units.Born().Areas().begin()->second;
        const auto bases = Units(manager.bases());
        if (!bases.empty())
            manager.LocationIndex(bases.front()->Position() + glm::vec3(0.1f, 0.f, 0.1f), way.base.x, way.base.y);
        way.from = manager.LocationPosition(way.born.x, way.born.y) + glm::vec3(1.f, 0.f, 1.5f);
        way.to = manager.LocationPosition(way.base.x, way.base.y + 3) + glm::vec3(1.f, 0.f, 0.75f);
        return way;
    }
    static engine::Path PathOf(const Way& way) {
        engine::PathRequest request;
        request.start = way.from;
        request.end = way.to;
        request.graphMask = 1u;
        return engine::PathService::Active()->ComputePath(request);
    }
    // The first cell of `path`, in a row half-way between the birth point and the base,
    // from which a wall of `shape` one column to its left stands across the way.
    static std::optional<glm::ivec2> WallAcross(KV::SharedBattleManager& manager, const Way& way,
                                                const engine::Path& path, const KV::IBattleManager::Shape& shape) {
        for (const glm::vec3& p : path.vectorPath) {
            glm::ivec2 cell{0, 0};
            manager.LocationIndex(p, cell.x, cell.y);
            if (cell.y < (way.born.y + way.base.y) / 2 || cell.y > way.born.y - 2) continue;
            const glm::ivec2 at{cell.x - 1, cell.y};
            if (manager.IsBuildAvailableWithNoDeny(manager.LocationPosition(at.x, at.y), shape) &&
                manager.LeavesMonstersAWay(manager.LocationPosition(at.x, at.y), shape))
                return at;
        }
        return std::nullopt;
    }
    static bool ScreenPoint(const glm::vec3& world, engine::Vector2& out) {
        engine::Camera* camera = KV::Model::MainCamera();
        if (!camera) return false;
        const engine::Vector3 p = camera->WorldToScreenPoint(world);
        out = {p.x, p.y};
        return p.z > 0.f;
    }

    std::vector<std::string> lines;
};

TEST_F(CampBattleTest, TheTroopsTakeTheEnemyBaseDownWithoutGivingUpOnTheirTargetsAgainAndAgain) {
    PlayToTheFight();
    KV::IBattleManager* manager = Manager();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(player->Fighting()) << "the first battle's fight never began";
    // The base tiles stood their camps; the cannon is no base.
    const auto bases = Units(manager->bases());
    const auto enemyBases = Units(manager->enemyBases());
    ASSERT_EQ(bases.size(), 1u);
    ASSERT_EQ(enemyBases.size(), 1u);
    EXPECT_EQ(bases.front()->VO().ID, 2010);
    EXPECT_EQ(enemyBases.front()->VO().ID, 2100);
    auto* cannon = dynamic_cast<KV::Camp*>(manager->Camp());
    ASSERT_NE(cannon, nullptr);
    EXPECT_EQ(cannon->VO().ID, 2000);
    const std::uint64_t enemyBase = enemyBases.front()->UniqueID();

    int enemyBasesDestroyed = 0;
    BattleSignals::UnitEvent::Listener destroyed([&](const BattleSignals::Unit& unit) {
        if (unit.uniqueId == enemyBase) ++enemyBasesDestroyed;
    });
    auto& signals = KV::Singleton<KV::CombatBattle>::Dock().Signals;
    signals.UnitDestroyed.Add(destroyed);
    // A walking player creature that lets go of a target still alive gave it up.
    struct Seen {
        std::uint64_t target = 0;
        KV::UnitState state = KV::UnitState::None;
    };
    std::map<std::uint64_t, Seen> seen;
    std::map<std::uint64_t, int> givenUp;
    bool baseTargeted = false;
    for (int i = 0; i < 60 * 120 && manager->IsStartFight(); ++i) {
        Frames(1);
        player->Step();
        for (const auto& [id, unit] : manager->ActiveUnits()) {
            const auto* creature = dynamic_cast<const AUnit*>(unit);
            if (!creature || creature->UType() != UnitType::Creature || creature->Side() != Combater::Player) continue;
            const auto* target = dynamic_cast<const AUnit*>(creature->Target());
            const std::uint64_t now = target ? target->UniqueID() : 0;
            if (now == enemyBase) baseTargeted = true;
            Seen& before = seen[id];
            if (before.target != 0 && now == 0 && before.state == KV::UnitState::Moving) {
                const auto* was = dynamic_cast<const AUnit*>(manager->GetActiveUnitByUniqueID(before.target));
                if (was && was->IsAlive()) ++givenUp[id];
            }
            before = {now, creature->State()};
        }
    }
    // The automatic player reads the result once the battle's end has been shown.
    const auto resultLine = [this] {
        for (const std::string& line : lines)
            if (line.rfind("battle 1-1: ", 0) == 0) return line;
        return std::string();
    };
    for (int i = 0; i < 60 * 20 && resultLine().empty(); ++i) {
        Frames(1);
        player->Step();
    }
    signals.UnitDestroyed.Remove(destroyed);

    EXPECT_TRUE(baseTargeted) << "no troop went for the enemy base";
    EXPECT_EQ(enemyBasesDestroyed, 1);
    EXPECT_EQ(resultLine().rfind("battle 1-1: won", 0), 0u) << resultLine();
    ASSERT_FALSE(seen.empty());
    int most = 0;
    for (const auto& [id, count] : givenUp) most = std::max(most, count);
    EXPECT_LE(most, 2) << "a troop gave up on live targets " << most << " times";
}

TEST_F(CampBattleTest, APressADragAndAReleaseOnTheAimPlaneFireTheCannon) {
    PlayToTheFight();
    KV::IBattleManager* manager = Manager();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(player->Fighting());
    auto* cannon = dynamic_cast<KV::Camp*>(manager->Camp());
    ASSERT_NE(cannon, nullptr);
    // The fight's hints are put away (their overlay page too); then the field is open
    // to a finger.
    KV::GuideSystem::CloseGuide(KV::GuideCode::None);
    KV::WQUIPage::ClosePage("UIGuide");
    const glm::vec3 pressAt{-1.f, 0.5f, 1.f}, releaseAt{1.5f, 0.5f, 4.f};
    engine::Vector2 from, to;
    ASSERT_TRUE(ScreenPoint(pressAt, from));
    ASSERT_TRUE(ScreenPoint(releaseAt, to));
    for (int i = 0; i < 60 * 10 && !KV::ScreenTapper::OnOpenScreen(from); ++i) {
        Frames(1);
        player->Step();
    }
    ASSERT_TRUE(KV::ScreenTapper::OnOpenScreen(from)) << "no control of the screen lies under the press";
    // From here on only this test's finger touches the screen.
    player.reset();
    auto feed = std::make_shared<engine::ScriptedInput>();
    engine::Input::SetBackend(feed);
    for (int i = 0; i < 60 * 5 && !cannon->CDCheck(); ++i) Frames(1);
    ASSERT_TRUE(cannon->CDCheck());
    // The view closes in on the field as the fight starts (within half a second): the
    // finger's points are read again where the settled view shows the two places.
    Frames(30);
    ASSERT_TRUE(ScreenPoint(pressAt, from));
    ASSERT_TRUE(ScreenPoint(releaseAt, to));
    const std::int32_t ammo = manager->RemainAmmo();
    ASSERT_GT(ammo, 0);

    int shots = 0;
    BattleSignals::UnitEvent::Listener shot([&](const BattleSignals::Unit& unit) {
        if (unit.type == UnitType::Camp && unit.side == Combater::Player) ++shots;
    });
    auto& signals = KV::Singleton<KV::CombatBattle>::Dock().Signals;
    signals.Shot.Add(shot);
    // A press on the open field, a drag up the field, a release.
    const float start = engine::Time::unscaledTime() + 0.02f;
    feed->Down(start, from).Move(start + 0.1f, (from + to) * 0.5f).Move(start + 0.2f, to);
    ASSERT_FALSE(cannon->Dots().empty()) << "the battle scene holds the aim line's dots";
    engine::GameObject* dots = &cannon->Dots().front()->parent()->gameObject();
    auto* controller = dynamic_cast<KV::BattleControllerNew*>(KV::Model::Battle()->Controller());
    ASSERT_NE(controller, nullptr);
    for (int i = 0; i < 60 && !feed->Finished(); ++i) Frames(1);
    Frames(2);
    EXPECT_TRUE(controller->Aiming()) << "the press on the aim plane began an aim";
    EXPECT_TRUE(dots->activeSelf()) << "the line shows while the finger aims";
    EXPECT_EQ(manager->RemainAmmo(), ammo) << "no shot before the release";
    // The aim follows the finger onto the aim plane.
    EXPECT_NEAR(cannon->CurrentGoal().x, releaseAt.x, 0.3f);
    EXPECT_NEAR(cannon->CurrentGoal().z, releaseAt.z, 0.3f);

    feed->Up(engine::Time::unscaledTime() + 0.01f, to);
    for (int i = 0; i < 60 && shots == 0; ++i) Frames(1);
    signals.Shot.Remove(shot);
    EXPECT_GE(shots, 1) << "the release fires a volley";
    EXPECT_EQ(manager->RemainAmmo(), ammo - 1);
    EXPECT_FALSE(cannon->CDCheck()) << "the gun cools down after the shot";
    EXPECT_FALSE(dots->activeSelf()) << "the line hides with the shot";
    EXPECT_FALSE(controller->Aiming());

    // A second release before the cooldown has run out fires nothing.
    const float again = engine::Time::unscaledTime() + 0.01f;
    feed->Drag(again, from, to, 0.1f, 2);
    for (int i = 0; i < 30 && !feed->Finished(); ++i) Frames(1);
    Frames(2);
    EXPECT_EQ(manager->RemainAmmo(), ammo - 1);
}

// The first battle's deployment on the shipped map and the shipped battle scene's path
// graph: a horizontal wall the battle builds across the ground way from a birth point to
// the player's base makes that way go round it: the way that crossed the wall's cells
// keeps off every one of them, and the monsters still have one.
// A wall or a tower that comes to the bench in the deployment (a card's building that
// found no place) stands there as a building does, without components, and nothing
// is written at warning level about its save text.
TEST_F(CampBattleTest, ABuildingPushedOntoTheBenchStandsThereWithoutAWarning) {
    PlayToTheDeployment();
    KV::IBattleController* controller = KV::Model::Battle()->Controller();
    ASSERT_NE(controller, nullptr);
    // The played boots keep only errors; the bench's words are warnings.
    engine::log::SetLevel(spdlog::level::warn);
    engine::log::Capture log;
    for (std::int32_t id : {1, 3010}) EXPECT_TRUE(controller->PushNewCacheUnit(id, false)) << id;
    Frames(3);
    int shown = 0;
    for (const auto& [place, entry] : *controller->DeployCachedDataDic())
        if (entry && (entry->Key == 1 || entry->Key == 3010)) ++shown;
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(log.Count("save text"), 0) << log.Lines().front();
}

TEST_F(CampBattleTest, AWallAcrossTheMonstersWayMakesTheirWayGoRoundIt) {
    PlayToTheDeployment();
    auto* manager = dynamic_cast<KV::SharedBattleManager*>(Manager());
    ASSERT_NE(manager, nullptr);
    ASSERT_FALSE(manager->IsStartFight());
    ASSERT_NE(engine::PathService::Active(), nullptr);
    ASSERT_FALSE(manager->bases().empty());
    const Way way = MonstersWay(*manager);
    const engine::Path before = PathOf(way);
    ASSERT_TRUE(before.IsValid()) << before.errorLog;
    // Across the way, in a row half-way between the birth point and the base, where a
    // three-cell wall may stand.
    const KV::UnitVO wallRecord = KV::Singleton<KV::UnitVODictionary>::Dock().GetUnitVOByID(2200);
    ASSERT_EQ(wallRecord.FunctionType, KV::UnitVO::FunctionWall);
    const std::optional<glm::ivec2> anchor = WallAcross(*manager, way, before, KV::UnitShape::GetShape(wallRecord));
    ASSERT_TRUE(anchor) << "no row of the way takes a wall";
    ASSERT_NE(manager->BuildDynamicBuilding(2200, manager->LocationPosition(anchor->x, anchor->y),
                                            static_cast<std::int32_t>(Combater::Player), "", false),
              nullptr);
    Frames(4);
    const engine::Path after = PathOf(way);
    ASSERT_TRUE(after.IsValid()) << after.errorLog;
    const glm::vec3 low = manager->LocationPosition(anchor->x, anchor->y) - glm::vec3(0.01f, 0.f, 0.01f);
    const glm::vec3 high = low + glm::vec3(3.f, 0.f, 1.5f);
    const auto onWall = [&](const glm::vec3& p) { return p.x > low.x && p.x < high.x && p.z > low.z && p.z < high.z; };
    EXPECT_TRUE(std::any_of(before.vectorPath.begin(), before.vectorPath.end(), onWall)) << "the way crossed the cells";
    for (const glm::vec3& p : after.vectorPath) EXPECT_FALSE(onWall(p)) << "the way crosses the wall at " << p.x << "," << p.z;
}

// A walking monster that comes against a wall on its way batters it: the wall loses hit
// points although the player's base stays reachable round it and comes first in the
// monster's search. A flying monster at the same place has no wall in its way.
TEST_F(CampBattleTest, AWalkingMonsterThatComesAgainstAWallInItsWayBattersItAFlyingOneFliesOn) {
    PlayToTheFight();
    auto* manager = dynamic_cast<KV::SharedBattleManager*>(Manager());
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(manager->IsStartFight());
    ASSERT_FALSE(manager->bases().empty());
    const Way way = MonstersWay(*manager);
    const engine::Path path = PathOf(way);
    ASSERT_TRUE(path.IsValid()) << path.errorLog;
    const KV::UnitVO wallRecord = KV::Singleton<KV::UnitVODictionary>::Dock().GetUnitVOByID(2200);
    const std::optional<glm::ivec2> anchor = WallAcross(*manager, way, path, KV::UnitShape::GetShape(wallRecord));
    ASSERT_TRUE(anchor) << "no row of the way takes a wall";
    auto* wall = dynamic_cast<AUnit*>(manager->BuildDynamicBuilding(
        2200, manager->LocationPosition(anchor->x, anchor->y), static_cast<std::int32_t>(Combater::Player), "", false));
    ASSERT_NE(wall, nullptr);
    Frames(4);
    const std::int32_t full = wall->CurHP();
    // The shipped flying monster first, then the melee walker, on the cell above the
    // wall's middle (the birth point's side).
    const glm::vec3 above = manager->LocationPositionGridCenter(anchor->x + 1, anchor->y + 1, 1);
    for (const auto& [unitId, batters] : {std::pair{5003, false}, std::pair{5001, true}}) {
        SCOPED_TRACE(unitId);
        KV::ACreature* monster = manager->BuildWarrior(unitId, above, static_cast<std::int32_t>(Combater::Enemy));
        ASSERT_NE(monster, nullptr);
        ASSERT_EQ(monster->IsFlyCreature(), !batters);
        Frames(2);
        // A hit wakes it as the cannon's shots wake the stage's monsters: from then on it
        // goes after the whole field's buildings, the base first, not only what is near.
        monster->Damage(1, nullptr, nullptr);
        const float before = glm::distance(monster->PivotPosition() * glm::vec3(1.f, 0.f, 1.f), way.to);
        for (int frame = 0; frame < 60 * 4 && wall->CurHP() == full && monster->IsAlive(); ++frame) Frames(1);
        if (batters) {
            ASSERT_TRUE(monster->IsAlive() || wall->CurHP() < full) << "the monster fell before it reached the wall";
            EXPECT_LT(wall->CurHP(), full);
        } else {
            // It flew on towards the base instead of standing at the wall (whose hit points
            // its shots, aimed at a unit in the air's height, do not reach).
            ASSERT_TRUE(monster->IsAlive()) << "the monster fell before it could pass the wall";
            EXPECT_NE(monster->TargetUnit(), wall);
            EXPECT_LT(glm::distance(monster->PivotPosition() * glm::vec3(1.f, 0.f, 1.f), way.to), before - 1.f);
            EXPECT_EQ(wall->CurHP(), full);
            manager->DestroyCreature(monster);
            Frames(2);
        }
    }
}

} // namespace
