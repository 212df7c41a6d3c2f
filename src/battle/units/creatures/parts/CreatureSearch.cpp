/*
 * Picks the unit a creature should go for, in stages that may wait for path answers. FindGoal
 * tries a wall within reach, then walks the type masks of the unit's SearchSequence; each mask
 * fills a queue sorted by distance, whose candidates are tested one by one. PathAnswer feeds the
 * result back and resumes the queue, and CheckLastUnit closes the search when the masks run out.
 * The search advances only in state Waiting; UseGoalResult later turns the result into the
 * creature's target. Units are held by unique ID and looked up again on use.
 */
#include "battle/units/creatures/parts/CreatureSearch.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "battle/combat/CombatBattle.h"
#include "battle/units/creatures/ACreature.h"
#include "core/helpers/Utils.h"
#include "core/helpers/VectorExtension.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

namespace KV {

namespace {

glm::vec3 PivotTransformPosition(const AUnit& unit) {
    return unit.Pivot() ? unit.Pivot()->position() : unit.PivotPosition();
}

// Inserts (key, id) in front of the first entry with a larger key, so that equal keys
// keep their order of arrival.
void InsertOrdered(std::deque<float>& keys, std::deque<std::uint64_t>& ids, float key, std::uint64_t id) {
    // Keys 2, 5 and a new key 2 give index 1, behind the equal one. Both queues must stay the same
    // length, as one index serves both.
    const auto at = std::upper_bound(keys.begin(), keys.end(), key);
    // Taken before the insertion, which invalidates the iterator.
    const auto index = at - keys.begin();
    keys.insert(at, key);
    ids.insert(ids.begin() + index, id);
}

} // namespace

void CreatureSearch::ClearQueues() {
    targetDisSequences.clear();
    targetUniSequences.clear();
    subCheckPathQueue.clear();
    subCheckPathDistances.clear();
}

void CreatureSearch::Reset() {
    findTargetState_ = FindState::NotStarted;
    findResultTarget_.reset();
    searchState_ = SearchState::Passive;
    findInterval_ = 0;
    ClearQueues();
}

void CreatureSearch::Stop() {
    searchState_ = SearchState::Passive;
    // Any state but Waiting makes PathAnswer drop a late answer; FindGoal may still start a new
    // search from here.
    findTargetState_ = FindState::Break;
    findResultTarget_.reset();
    ClearQueues();
}

void CreatureSearch::Pace(int threshold, bool needNoLiveTarget) {
    ++findInterval_;
    if (findInterval_ <= threshold) return;
    // Lets a creature through only on frames whose last digit equals that of its ID, which spreads
    // the searches over ten frames. With threshold 5 the sixth call is the earliest, and later
    // ones follow until the digits agree.
    if (owner_.UniqueID() % 10 != engine::Time::frameCount() % 10) return;
    // Reset before the checks below, so a turn they refuse costs a full new wait.
    findInterval_ = 0;
    IBattleBody* fight = owner_.Fight();
    if (fight && fight->Grid().isInScanningMap()) return;
    if (findTargetState_ == FindState::Waiting) return;
    AUnit* target = owner_.TargetUnit();
    if (needNoLiveTarget && target && target->IsAlive()) return;
    owner_.FindGoal();
}

bool CreatureSearch::CompareType(std::int32_t type, const std::vector<std::int32_t>& compareTypes) {
    // One shared bit is enough: type 4 matches mask 6, but not mask 3.
    return std::any_of(compareTypes.begin(), compareTypes.end(), [type](std::int32_t mask) { return (mask & type) > 0; });
}

bool CreatureSearch::IsCampMatch(Combater other) const {
    const auto a = static_cast<std::int32_t>(owner_.Side());
    const auto b = static_cast<std::int32_t>(other);
    // Equal sides give 2, sides whose numbers add up to 3 give 1, any other pair gives 4; Camp is
    // the set of these bits the unit may target.
    const std::int32_t relation = a == b ? 2 : (a + b == 3 ? 1 : 4);
    return (relation & owner_.VO().Camp) != 0;
}

// --- reach tests ----------------------------------------------------------------

bool CreatureSearch::Reach(const glm::vec3& o, AUnit* t, bool withOwnRadius) const {
    if (!t || !t->IsAlive() || !owner_.HasAttributes()) return false;
    const float R = owner_.CurAttr().RangeMax();
    if (owner_.IsRangeCreature()) {
        // The limit lies half a unit inside the nominal reach: range 5 against a hit radius of 1
        // gives 5.5.
        const float bound = R + t->VO().HitRadius - 0.5f;
        return VectorExtension::InDistance(o, PivotTransformPosition(*t), 0.f, bound) <= 0;
    }
    const auto& shape = t->UnitShape();
    const float W = static_cast<float>(shape.size());
    const float D = shape.empty() ? 0.f : static_cast<float>(shape.front().size());
    const float h = withOwnRadius ? owner_.VO().HitRadius : 0.f;
    const glm::vec3 P = t->PivotPosition();
    // A box test in which depth counts one and a half times as much as width. Range 1 against a 2
    // by 2 shape, without own radius, passes below 2 in x and below 3 in z.
    return std::fabs(o.x - P.x) < R + W * 0.5f + h * 0.5f && std::fabs(o.z - P.z) < R * 1.5f + D * 0.75f + h * 0.75f;
}

// --- the staged search ----------------------------------------------------------

void CreatureSearch::FindGoal() {
    if (!owner_.IsAlive() || findTargetState_ == FindState::Waiting) return;
    // Set before any step runs, since the queue and the path answers do nothing in another state;
    // it also turns away a second FindGoal during the search.
    findTargetState_ = FindState::Waiting;
    // NextStep counts up before it reads, so the first mask is entry 0.
    CurCheckSequenceIndex = -1;
    findResultTarget_.reset();
    if (AUnit* wall = WallInTheWay()) {
        findResultTarget_ = wall->UniqueID();
        findTargetState_ = FindState::Finished;
        return;
    }
    NextStep();
}

// A wall stands in a ground creature's way when the creature can hit it from where it
// stands: it batters the wall before it walks on. The levels alone would never come to
// it: a wall's type comes after the buildings and creatures in every sequence that names
// it, and the base stays reachable for as long as it stands, so a level in front of the
// wall's always has a candidate.
AUnit* CreatureSearch::WallInTheWay() const {
    IBattleBody* fight = owner_.Fight();
    if (!fight || owner_.IsFlyCreature() || !owner_.HasAttributes()) return nullptr;
    AUnit* nearest = nullptr;
    float best = 0.f;
    const glm::vec3 from = owner_.PivotPosition();
    for (const auto& [id, unit] : fight->Units().ActiveUnits()) {
        if (!unit || unit->UType() != UnitType::Wall || !IsCampMatch(unit->Side())) continue;
        auto* wall = dynamic_cast<AUnit*>(unit);
        if (!wall || wall->State() == UnitState::None || !wall->IsAlive() ||
            !CompareType(wall->CurTypeFlags(), owner_.VO().SearchSequence) || owner_.AICore().IsRemember(wall) ||
            !owner_.IsTargetAttackable(wall))
            continue;
        const float d = VectorExtension::NormalSquareDistance(from, wall->PivotPosition());
        // A strict comparison: of two walls equally far away, the first one met is kept.
        if (!nearest || d < best) {
            nearest = wall;
            best = d;
        }
    }
    return nearest;
}

void CreatureSearch::UseGoalResult() {
    // Must be fetched before the reset below wipes the stored ID.
    AUnit* result = Result();
    findResultTarget_.reset();
    findTargetState_ = FindState::NotStarted;
    AUnit* target = owner_.TargetUnit();
    if (target && target->IsAlive()) {
        // The same target again changes nothing, and the remembered units stay remembered. A live
        // target is released even when the search found nothing.
        if (target == result) return;
        owner_.ReleaseTarget();
    }
    if (result) {
        owner_.SetTarget(result);
        owner_.AICore().ClearMemory();
    }
}

AUnit* CreatureSearch::Result() const {
    // Null also when the chosen unit has left the active units since the search finished.
    return findResultTarget_ ? owner_.ActiveUnitOf(*findResultTarget_) : nullptr;
}

void CreatureSearch::ClearGoalResult() {
    findTargetState_ = FindState::NotStarted;
    findResultTarget_.reset();
}

void CreatureSearch::NextStep() {
    ++CurCheckSequenceIndex;
    const auto& sequence = owner_.VO().SearchSequence;
    if (CurCheckSequenceIndex >= static_cast<std::int32_t>(sequence.size()))
        CheckLastUnit();
    else
        CheckSequenceUnit(sequence[static_cast<std::size_t>(CurCheckSequenceIndex)]);
}

void CreatureSearch::CheckSequenceUnit(std::int32_t mask) {
    ClearQueues();
    if (IBattleBody* fight = owner_.Fight()) {
        // Nearest first; equal distances keep the field's order.
        std::vector<std::pair<float, std::uint64_t>> found;
        found.reserve(fight->Units().ActiveUnits().size());
        const glm::vec3 from = owner_.PivotPosition();
        for (const auto& [id, unit] : fight->Units().ActiveUnits()) {
            // The side is read through the unit's interface first: the units of the
            // wrong camp, half the field, need no cast.
            if (!unit || !IsCampMatch(unit->Side())) continue;
            auto* other = dynamic_cast<AUnit*>(unit);
            if (!other || !other->IsAlive() || (other->CurTypeFlags() & mask) <= 0) continue;
            found.emplace_back(VectorExtension::NormalSquareDistance(from, other->PivotPosition()), other->UniqueID());
        }
        std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [d, id] : found) {
            subCheckPathDistances.push_back(d);
            subCheckPathQueue.push_back(id);
        }
    }
    // Called with an empty queue too, which moves the search on to the next mask.
    CheckQueueExecute();
}

void CreatureSearch::CheckQueueExecute() {
    if (findTargetState_ != FindState::Waiting) return;
    // Reached after a path answer with a live unit. The first reachable candidate by straight
    // distance therefore wins, even if a later one had a shorter path.
    if (findResultTarget_) {
        targetDisSequences.clear();
        targetUniSequences.clear();
        findTargetState_ = FindState::Finished;
        return;
    }
    while (!subCheckPathQueue.empty()) {
        const std::uint64_t id = subCheckPathQueue.front();
        // Removed before the path request, so the answer can resume with the next candidate
        // whenever it arrives.
        subCheckPathQueue.pop_front();
        subCheckPathDistances.pop_front();
        AUnit* candidate = owner_.ActiveUnitOf(id);
        if (!candidate || candidate->State() == UnitState::None || !candidate->IsAlive()) continue;
        // A passive creature notices only what is near: search range 5 and hit radius 1 give 6, so
        // a squared distance of 36 or more is passed over.
        if (searchState_ == SearchState::Passive) {
            // Clamped at 0 because squaring a negative reach would make it count as a positive
            // one.
            const float reach = std::max(0.f, owner_.CurAttr().SearchRange() + candidate->VO().HitRadius);
            if (VectorExtension::NormalSquareDistance(owner_.PivotPosition(), candidate->PivotPosition()) >=
                reach * reach)
                continue;
        }
        if (owner_.AICore().IsRemember(candidate)) continue;
        // What can be hit from here needs no path.
        if (owner_.IsTargetAttackable(candidate)) {
            findResultTarget_ = candidate->UniqueID();
            targetDisSequences.clear();
            targetUniSequences.clear();
            findTargetState_ = FindState::Finished;
            return;
        }
        if (MoverExecuter* mover = owner_.Mover()) {
            mover->CalculatePathLength(&owner_, candidate, [this](std::uint64_t unitId, bool able, float length) {
                PathAnswer(unitId, able, length);
            });
        } else {
            // Without a mover the candidate counts as unreachable, and the call goes on with the
            // rest of the queue.
            PathAnswer(id, false, Utils::maxfloat);
        }
        // Only one path request is open at a time; PathAnswer continues from here.
        return;
    }
    // Falls back on candidates that had a path but were not alive when the answer came, shortest
    // path first, if they can still be found among the active units.
    while (!targetUniSequences.empty() && !findResultTarget_) {
        if (AUnit* unit = owner_.ActiveUnitOf(targetUniSequences.front())) findResultTarget_ = unit->UniqueID();
        targetUniSequences.pop_front();
        targetDisSequences.pop_front();
    }
    targetDisSequences.clear();
    targetUniSequences.clear();
    if (findResultTarget_)
        findTargetState_ = FindState::Finished;
    else
        NextStep();
}

void CreatureSearch::PathAnswer(std::uint64_t unitUniqueID, bool isAble, float length) {
    // An answer to a search that ended (the creature went back to its pool) is dropped.
    if (findTargetState_ != FindState::Waiting) return;
    if (isAble) {
        InsertOrdered(targetDisSequences, targetUniSequences, length, unitUniqueID);
        AUnit* unit = owner_.ActiveUnitOf(unitUniqueID);
        if (unit && unit->IsAlive()) findResultTarget_ = unit->UniqueID();
    }
    CheckQueueExecute();
}

void CreatureSearch::CheckLastUnit() {
    AUnit* winner = nullptr;
    // A limit on the squared distance, so units beyond roughly 3162 are not chosen.
    float best = 10000000.f;
    if (IBattleBody* fight = owner_.Fight()) {
        for (const auto& [id, unit] : fight->Units().ActiveUnits()) {
            if (!unit || !IsCampMatch(unit->Side())) continue;
            auto* other = dynamic_cast<AUnit*>(unit);
            if (!other || !other->HasComponent(ACreature::LastPassComponent) || owner_.AICore().IsRemember(other))
                continue;
            if (other->State() == UnitState::None || !other->IsAlive() ||
                !CompareType(other->CurTypeFlags(), owner_.VO().SearchSequence))
                continue;
            const float d = VectorExtension::NormalSquareDistance(owner_.PivotPosition(), other->PivotPosition());
            if (d < best) {
                best = d;
                winner = other;
            }
        }
    }
    // With no winner the remembered units are forgotten, so the next search may consider them
    // again.
    if (winner)
        findResultTarget_ = winner->UniqueID();
    else
        owner_.AICore().ClearMemory();
    // Finished does not mean found: the result may be empty, and UseGoalResult then leaves the
    // creature without a target.
    findTargetState_ = FindState::Finished;
    if (MoverExecuter* mover = owner_.Mover()) mover->Reset();
}

} // namespace KV
