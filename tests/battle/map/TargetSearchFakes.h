/*
 * Fake structures, monsters and a battle for the target-search tests. What the search asks through
 * the contract interfaces is answered from public fields, so a test shapes a case by writing them
 * before the queue reads them. What the search decides comes back through SetGoal, which records
 * it for the test to inspect.
 */
#pragma once
#include <memory>
#include <vector>

#include "contracts/ITargetFindMonster.h"
#include "contracts/ITargetFindUnit.h"
#include "engine/path/PathAgent.h"
#include "tests/battle/map/CellEffectFakes.h"

namespace testing_support {

// A player structure with plain fields.
class FakeStructure : public FakeMapUnit, public KV::ITargetFindUnit {
public:
    // The default flags value 2 matches the step in FakeMonster's default sequence, so a plain
    // tower is a candidate for a plain monster.
    explicit FakeStructure(KV::UnitType type = KV::UnitType::Tower, std::int32_t flags = 2)
        : FakeMapUnit(type, 1), flags(flags) {}
    std::uint64_t FindUniqueID() const override { return id; }
    KV::UnitType FindUnitType() const override { return type; }
    bool IsAlive() const override { return alive; }
    KV::UnitState FindState() const override { return state; }
    std::int32_t CurTypeFlags() const override { return flags; }
    // Compares for equality, not by bits: a structure has a single component, and the default 0
    // matches just a query for 0.
    bool HasComponent(std::int32_t c) const override { return c == component; }
    std::int32_t ActionLimit() const override { return actionLimit; }
    glm::vec3 FindPivotPosition() const override { return position; }
    const Shape& FindShape() const override { return shape; }
    std::vector<glm::vec3> PathFindingPointPositions() const override { return points; }
    std::vector<glm::vec3> WallAtkPos() const override { return points; }

    std::int32_t flags;
    KV::UnitState state = KV::UnitState::Idle;
    std::int32_t component = 0;
    std::int32_t actionLimit = 0;
    std::vector<glm::vec3> points;
};

// A monster with a path agent on the active path service.
class FakeMonster : public FakeMapUnit, public KV::ITargetFindMonster {
public:
    struct Goal {
        // Null when the search ended without a target.
        KV::IUnit* unit;
        glm::vec3 point;
        bool v;
    };
    FakeMonster() : FakeMapUnit(KV::UnitType::Creature, 2), agent(std::make_unique<engine::PathAgent>()) {
        // The agent may plan paths but does not walk, so the distances a test sets up stay as they
        // are while frames run.
        agent->canMove = false;
    }
    std::uint64_t FindUniqueID() const override { return id; }
    bool IsAlive() const override { return alive; }
    bool FindActive() const override { return active; }
    std::int32_t AutoBornID() const override { return group; }
    std::int32_t FindUnitID() const override { return unitId; }
    std::vector<std::int32_t> SearchSequence() const override { return sequence; }
    glm::vec3 FindPivotPosition() const override { return position; }
    // Derived from rangeMax, so the two ranges cannot disagree: a range of 2 gives 4.
    float SquareRangeMax() const override { return rangeMax * rangeMax; }
    float SquareRangeMin() const override { return 0.f; }
    float RangeMax() const override { return rangeMax; }
    std::int32_t MonsterType() const override { return monsterType; }
    bool IsRangeMonster() const override { return false; }
    void SetInFindProcess(bool v) override { inFindProcess = v; }
    bool isSearchingCancel() const override { return false; }
    engine::PathAgent* AiStar() override { return agent.get(); }
    // Appends instead of replacing, so the size of the list reveals a goal delivered twice.
    void SetGoal(KV::IUnit* unit, const glm::vec3& point, bool v) override { goals.push_back({unit, point, v}); }
    // Moves unit and agent together; writing position alone would leave the agent at its old
    // place.
    void Place(const glm::vec3& p) {
        position = p;
        agent->SetPosition(p);
    }

    bool active = true;
    // Shared by all monsters unless a test changes it, so they also share the answer cached for
    // their group.
    std::int32_t group = 7;
    std::int32_t unitId = 1001;
    std::vector<std::int32_t> sequence{2};
    float rangeMax = 1.f;
    std::int32_t monsterType = 1;
    bool inFindProcess = false;
    std::unique_ptr<engine::PathAgent> agent;
    std::vector<Goal> goals;
};

class FakeSearchBattle : public FakeGridBattle {
public:
    KV::IUnit* Camp() const override { return camp; }
    KV::IUnit* camp = nullptr;
};

} // namespace testing_support
