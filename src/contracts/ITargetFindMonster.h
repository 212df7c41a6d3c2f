#pragma once
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

namespace engine {
class PathAgent;
} // namespace engine

namespace KV {

class IUnit;

// What the monster target search reads of and does to a monster (AMonster). The
// monster kind of the units library implements it next to IUnit; the search finds it
// on the units of IBattleManager::ActiveUnits by cast. Main thread only: the search's
// worker thread works on copies the main thread takes.
class ITargetFindMonster {
public:
    // AMonster.MonsterType values.
    static constexpr std::int32_t FlyMelee = 2;
    static constexpr std::int32_t FlyRange = 4;

    virtual ~ITargetFindMonster() = default;

    virtual std::uint64_t FindUniqueID() const = 0;
    virtual bool IsAlive() const = 0;
    // The unit's active flag.
    virtual bool FindActive() const = 0;
    // Spawner group id.
    virtual std::int32_t AutoBornID() const = 0;
    // The id of the monster's unit record.
    virtual std::int32_t FindUnitID() const = 0;
    // The record's SearchSequence.
    virtual std::vector<std::int32_t> SearchSequence() const = 0;
    virtual glm::vec3 FindPivotPosition() const = 0;
    // Current attack ring: squared ground bounds and the maximum range.
    virtual float SquareRangeMax() const = 0;
    virtual float SquareRangeMin() const = 0;
    virtual float RangeMax() const = 0;
    virtual std::int32_t MonsterType() const = 0;
    virtual bool IsRangeMonster() const = 0;
    virtual void SetInFindProcess(bool value) = 0;
    virtual bool isSearchingCancel() const = 0;
    // The monster's path agent; none while it has no mover.
    virtual engine::PathAgent* AiStar() = 0;
    virtual void SetGoal(IUnit* unit, const glm::vec3& targetPoint, bool v) = 0;
};

} // namespace KV
