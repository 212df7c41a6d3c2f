#pragma once
#include <glm/vec3.hpp>

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "battle/units/creatures/CreatureType.h"
#include "contracts/Combater.h"

namespace KV {

class ACreature;
class AUnit;

// A creature's staged target search and its pacing. The search walks the record's
// SearchSequence: for each type mask it asks the mover, nearest candidate first, whether
// a path reaches the candidate (the answers may come in later frames), and keeps the
// nearest reachable one by path length; past the last mask it takes the nearest carrier
// of the last-pass component. A passive creature looks only within its search range.
// Before the levels, a walking creature takes a wall it can already hit: it is in its way.
// The pacing starts a search on the frames the creature's unique id picks, so that a
// field of creatures spreads its searches over ten frames. Owned by the creature.
// Main thread only.
class CreatureSearch {
public:
    explicit CreatureSearch(ACreature& owner) : owner_(owner) {}

    // A fresh search state at the creature's set-up; stopped (Break) at its hand-back.
    void Reset();
    void Stop();

    // Counts a frame and, past `threshold` frames and on the creature's own frame of
    // ten, starts a search (unless one waits, the map is being scanned or, with
    // `needNoLiveTarget`, the creature has a live target).
    void Pace(int threshold, bool needNoLiveTarget);
    void RestartPacing() { findInterval_ = 0; }

    void FindGoal();
    // Takes the result as the target (releasing another live one) and ends the search.
    void UseGoalResult();
    // Ends the search without using its result.
    void ClearGoalResult();
    void PathAnswer(std::uint64_t unitUniqueID, bool isAble, float length);

    FindState State() const { return findTargetState_; }
    // The unit found, while it is still on the field: a search may finish frames before
    // its result is used, and the unit may have left (and gone back to its pool) since.
    AUnit* Result() const;
    SearchState Mode() const { return searchState_; }
    void SetMode(SearchState mode) { searchState_ = mode; }
    // A passive creature that is hit or given a target goes after it.
    void Wake() {
        if (searchState_ == SearchState::Passive) searchState_ = SearchState::Active;
    }

    // Whether `target` is within attack reach from `from`: for a ranged creature by
    // distance to its pivot, for a melee one by the target's footprint (with or without
    // the creature's own hit radius).
    bool Reach(const glm::vec3& from, AUnit* target, bool withOwnRadius) const;
    // The side relation of two sides (2 equal, 1 Enemy against Player, 4 otherwise)
    // meets the record's Camp bits.
    bool IsCampMatch(Combater other) const;
    static bool CompareType(std::int32_t type, const std::vector<std::int32_t>& compareTypes);

private:
    // The nearest wall the creature can hit from where it stands, if it walks and its
    // sequence names walls.
    AUnit* WallInTheWay() const;
    void NextStep();
    void CheckSequenceUnit(std::int32_t mask);
    void CheckQueueExecute();
    void CheckLastUnit();
    void ClearQueues();

    ACreature& owner_;
    FindState findTargetState_ = FindState::NotStarted;
    // The unique id of the unit found, not the unit: it is looked up when it is used.
    std::optional<std::uint64_t> findResultTarget_;
    SearchState searchState_ = SearchState::Passive;
    std::int32_t findInterval_ = 5;
    std::int32_t CurCheckSequenceIndex = -1;
    std::deque<float> targetDisSequences;
    std::deque<std::uint64_t> targetUniSequences;
    std::deque<std::uint64_t> subCheckPathQueue;
    std::deque<float> subCheckPathDistances;
};

} // namespace KV
