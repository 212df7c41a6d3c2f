/*
 * Finds a creature's next target in stages and answers whether a target is in reach. FindGoal
 * starts a search that walks the masks of SearchSequence in order; for each mask the matching
 * units queue up nearest first, and the first one in reach, or with a usable path, wins. When no
 * mask yields one, CheckLastUnit makes a final pick. Path answers come back through a callback, so
 * the search rests in Waiting between steps, and once it is Finished UseGoalResult applies the
 * result or ClearGoalResult drops it.
 */
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "battle/combat/CombatBattle.h"
#include "battle/units/creatures/ACreature.h"
#include "core/helpers/Utils.h"
#include "core/helpers/VectorExtension.h"
#include "engine/scene/Transform.h"

namespace KV {

namespace {

glm::vec3 PivotTransformPosition(const AUnit& unit) {
    return unit.Pivot() ? unit.Pivot()->position() : unit.PivotPosition();
}

// Inserts (key, id) in front of the first entry with a larger key, so that equal keys
// keep their order of arrival.
void InsertOrdered(std::deque<float>& keys, std::deque<std::uint64_t>& ids, float key, std::uint64_t id) {
    // Both deques get the insertion at one index, which keeps a key and its id in step.
    const auto at = std::upper_bound(keys.begin(), keys.end(), key);
    const auto index = at - keys.begin();
    keys.insert(at, key);
    ids.insert(ids.begin() + index, id);
}

} // namespace

bool ACreature::CompareType(std::int32_t type, const std::vector<std::int32_t>& compareTypes) {
    // One shared bit with a mask is enough: type 6 against {1, 4} matches through 4. An empty list
    // matches nothing.
    return std::any_of(compareTypes.begin(), compareTypes.end(), [type](std::int32_t mask) { return (mask & type) > 0; });
}

bool ACreature::IsCampMatch(Combater other) const {
    const auto a = static_cast<std::int32_t>(Side());
    const auto b = static_cast<std::int32_t>(other);
    // Same side gives 2, side values adding up to 3 give 1, and other pairs give 4. With Camp 5,
    // values 1 and 2 match, while 1 and 1 do not.
    const std::int32_t relation = a == b ? 2 : (a + b == 3 ? 1 : 4);
    return (relation & VO().Camp) != 0;
}

// --- reach tests ----------------------------------------------------------------

namespace {

bool Reach(ACreature& self, const glm::vec3& o, AUnit* t, bool withOwnRadius) {
    if (!t || !t->IsAlive() || !self.HasAttributes()) return false;
    const float R = self.CurAttr().RangeMax();
    if (self.IsRangeCreature()) {
        // Range 3 and a target radius of 0.5 give a bound of 3.
        const float bound = R + t->VO().HitRadius - 0.5f;
        return VectorExtension::InDistance(o, PivotTransformPosition(*t), 0.f, bound) <= 0;
    }
    const auto& shape = t->UnitShape();
    const float W = static_cast<float>(shape.size());
    const float D = shape.empty() ? 0.f : static_cast<float>(shape.front().size());
    const float h = withOwnRadius ? self.VO().HitRadius : 0.f;
    const glm::vec3 P = t->PivotPosition();
    // A box test, deeper on z than on x. For R 1, a 2 by 1 shape and h 0, the limits are 1 + 1 = 2
    // on x and 1.5 + 0.75 = 2.25 on z.
    return std::fabs(o.x - P.x) < R + W * 0.5f + h * 0.5f && std::fabs(o.z - P.z) < R * 1.5f + D * 0.75f + h * 0.75f;
}

} // namespace

// Leaves out the creature's own radius, so for a creature that is not ranged this test is tighter
// than the other overloads.
bool ACreature::IsTargetAttackable() { return Reach(*this, PivotPosition(), TargetUnit(), false); }

bool ACreature::IsTargetAttackable(AUnit* target) { return Reach(*this, PivotPosition(), target, true); }

bool ACreature::IsTargetAttackable(const glm::vec3& fromPoint) { return Reach(*this, fromPoint, TargetUnit(), true); }

bool ACreature::IsTargetAttackable(const glm::vec3& fromPoint, AUnit* target) {
    return Reach(*this, fromPoint, target, true);
}

// --- the staged search ----------------------------------------------------------

void ACreature::FindGoal() {
    // A search already waiting is left to run, since a restart would reset its index while a path
    // answer is pending.
    if (!IsAlive() || findTargetState == KV::FindState::Waiting) return;
    findTargetState = KV::FindState::Waiting;
    CurCheckSequenceIndex = -1;
    findResultTarget = nullptr;
    ProcessTargetFinderStep();
}

void ACreature::UseGoalResult() {
    AUnit* result = findResultTarget;
    findResultTarget = nullptr;
    findTargetState = KV::FindState::NotStarted;
    AUnit* target = TargetUnit();
    // A living target that is also the result is kept without release or memory change; one that
    // differs is released, even when the result is null.
    if (target && target->IsAlive()) {
        if (target == result) return;
        ReleaseTarget();
    }
    if (result) {
        SetTarget(result);
        AICore_->ClearMemory();
    }
}

void ACreature::ClearGoalResult() {
    findTargetState = KV::FindState::NotStarted;
    findResultTarget = nullptr;
}

void ACreature::ProcessTargetFinderStep() {
    ++CurCheckSequenceIndex;
    const auto& sequence = VO().SearchSequence;
    if (CurCheckSequenceIndex >= static_cast<std::int32_t>(sequence.size()))
        CheckLastUnit();
    else
        CheckSequenceUnit(sequence[static_cast<std::size_t>(CurCheckSequenceIndex)]);
}

void ACreature::CheckSequenceUnit(std::int32_t mask) {
    // Candidates and path results belong to one mask, so those of the previous mask are dropped.
    targetDisSequences.clear();
    targetUniSequences.clear();
    subCheckPathQueue.clear();
    subCheckPathDistances.clear();
    if (IBattleManager* manager = CombatBattle::Manager()) {
        // Nearest first; equal distances keep the field's order.
        std::vector<std::pair<float, std::uint64_t>> found;
        found.reserve(manager->ActiveUnits().size());
        const glm::vec3 from = PivotPosition();
        for (const auto& [id, unit] : manager->ActiveUnits()) {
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
    CheckQueueExecute();
}

void ACreature::CheckQueueExecute() {
    if (findTargetState != KV::FindState::Waiting) return;
    // Set by the path callback, which makes the first reachable living candidate win and leaves
    // the rest of the queue untried.
    if (findResultTarget) {
        targetDisSequences.clear();
        targetUniSequences.clear();
        findTargetState = KV::FindState::Finished;
        return;
    }
    while (!subCheckPathQueue.empty()) {
        const std::uint64_t id = subCheckPathQueue.front();
        subCheckPathQueue.pop_front();
        subCheckPathDistances.pop_front();
        // Ids are looked up again here because a unit may have died or left while an earlier path
        // answer was awaited.
        AUnit* candidate = ActiveUnit(id);
        if (!candidate || candidate->State() == UnitState::None || !candidate->IsAlive()) continue;
        if (searchState == SearchState::Passive) {
            // Range 5 and radius 0.5 compare against 5.5 squared, 30.25. The clamp keeps a
            // negative sum from turning positive once squared.
            const float reach = std::max(0.f, CurAttr().SearchRange() + candidate->VO().HitRadius);
            if (VectorExtension::NormalSquareDistance(PivotPosition(), candidate->PivotPosition()) >= reach * reach)
                continue;
        }
        if (AICore_->IsRemember(candidate)) continue;
        if (IsTargetAttackable(candidate)) {
            findResultTarget = candidate;
            targetDisSequences.clear();
            targetUniSequences.clear();
            findTargetState = KV::FindState::Finished;
            return;
        }
        if (Mover_) {
            Mover_->CalculatePathLength(this, candidate, [this](std::uint64_t unitId, bool able, float length) {
                PathAbleAndLengthCheckCallback(unitId, able, length);
            });
        } else {
            PathAbleAndLengthCheckCallback(id, false, Utils::maxfloat);
        }
        // One path request at a time; its callback calls CheckQueueExecute again to go on with the
        // queue.
        return;
    }
    // Shortest path first, taking the first id that still resolves to a unit.
    while (!targetUniSequences.empty() && !findResultTarget) {
        findResultTarget = ActiveUnit(targetUniSequences.front());
        targetUniSequences.pop_front();
        targetDisSequences.pop_front();
    }
    targetDisSequences.clear();
    targetUniSequences.clear();
    if (findResultTarget)
        findTargetState = KV::FindState::Finished;
    else
        ProcessTargetFinderStep();
}

void ACreature::PathAbleAndLengthCheckCallback(std::uint64_t unitUniqueID, bool isAble, float length) {
    // An answer to a search that ended (the creature went back to its pool) is dropped.
    if (findTargetState != KV::FindState::Waiting) return;
    if (isAble) {
        InsertOrdered(targetDisSequences, targetUniSequences, length, unitUniqueID);
        AUnit* unit = ActiveUnit(unitUniqueID);
        if (unit && unit->IsAlive()) findResultTarget = unit;
    }
    CheckQueueExecute();
}

void ACreature::CheckLastUnit() {
    AUnit* winner = nullptr;
    float best = 10000000.f;
    if (IBattleManager* manager = CombatBattle::Manager()) {
        for (const auto& [id, unit] : manager->ActiveUnits()) {
            if (!unit || !IsCampMatch(unit->Side())) continue;
            auto* other = dynamic_cast<AUnit*>(unit);
            if (!other || !other->HasComponent(LastPassComponent) || AICore_->IsRemember(other)) continue;
            if (other->State() == UnitState::None || !other->IsAlive() ||
                !CompareType(other->CurTypeFlags(), VO().SearchSequence))
                continue;
            const float d = VectorExtension::NormalSquareDistance(PivotPosition(), other->PivotPosition());
            if (d < best) {
                best = d;
                winner = other;
            }
        }
    }
    // With no winner the memory is cleared, so units skipped as remembered can be considered by a
    // later search.
    if (winner)
        findResultTarget = winner;
    else
        AICore_->ClearMemory();
    // Finished even with no winner, so UseGoalResult may find a null result.
    findTargetState = KV::FindState::Finished;
    if (Mover_) Mover_->Reset();
}

} // namespace KV
