/*
 * Drives one creature's navigation by switching it between a walking agent and a standing
 * obstacle, both disabled at construction. A switch disables the role being left at once and
 * enables the other from a timer callback, so the switches themselves don't turn both on together.
 * One group of handles covers the switches and the radius ramp, and a new switch cancels that
 * whole group first. The start timer stands apart and belongs to ordering and stopping moves.
 * Since the scene object may lack either component and releasing clears both pointers, the methods
 * test them before use.
 */
#include "battle/units/creatures/NavMover.h"

#include <algorithm>
#include <utility>

#include "battle/units/base/AUnit.h"
#include "battle/units/creatures/IMoverOwner.h"
#include "core/helpers/Utils.h"
#include "core/helpers/VectorExtension.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavPath.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace KV {

NavMover::NavMover(AUnit& unit) : unit_(&unit) {
    if (engine::GameObject* go = unit.GO()) {
        pathfindingAgent = go->GetComponentInChildren<engine::NavMeshAgent>(true);
        pathfindingOb = go->GetComponentInChildren<engine::NavMeshObstacle>(true);
    }
    if (pathfindingAgent) {
        pathfindingAgent->SetEnabled(false);
        // Read before a ramp can change it: CompleteTurnToAgent overwrites the agent's radius and
        // needs this value to grow back to.
        avoidRadius = pathfindingAgent->radius();
    }
    if (pathfindingOb) pathfindingOb->SetEnabled(false);
}

NavMover::~NavMover() {
    // The timer callbacks capture `this`, so all four handles must be cancelled before the mover
    // is gone.
    CancelSwitches();
    startHandler.Cancel();
}

bool NavMover::IsEnable() const { return pathfindingAgent && pathfindingAgent->isOnNavMesh(); }

bool NavMover::IsStatic() const {
    // An agent without a path counts as static even if it still has some velocity; with a path,
    // the speed measure must be at least 0.05 to count as moving.
    return !pathfindingAgent || !pathfindingAgent->hasPath() ||
           VectorExtension::MathAbs(pathfindingAgent->velocity()) < StillMeasure;
}

bool NavMover::IsBlocked() const {
    // After a StopClear, isStart stays false until StartDelay has passed, so an agent still
    // picking up speed just after its order is not taken for a blocked one.
    return isStart && !isStop && pathfindingAgent && pathfindingAgent->hasPath() &&
           pathfindingAgent->pathStatus() == engine::NavPathStatus::Complete &&
           VectorExtension::MathAbs(pathfindingAgent->velocity()) < StillMeasure;
}

bool NavMover::HasPath() const { return pathfindingAgent && pathfindingAgent->hasPath(); }

bool NavMover::CanMove() const { return pathfindingAgent && pathfindingAgent->enabled(); }

void NavMover::CanMove(bool value) {
    if (pathfindingAgent) pathfindingAgent->SetEnabled(value);
}

// Without an agent the speed queries answer with the maximum sentinel, not 0, so callers must tell
// it apart before calculating with it.
float NavMover::MoveSpeed() const { return pathfindingAgent ? pathfindingAgent->speed() : Utils::maxfloat; }

float NavMover::AngularSpeed() const {
    return pathfindingAgent ? pathfindingAgent->angularSpeed() : Utils::maxfloat;
}

glm::vec3 NavMover::MoveVectorVelocity() const {
    return pathfindingAgent ? pathfindingAgent->velocity() : Utils::max;
}

float NavMover::MoveVelocity() const {
    return pathfindingAgent ? VectorExtension::MathAbs(pathfindingAgent->velocity()) : Utils::maxfloat;
}

void NavMover::SetDestiny(const glm::vec3& des) {
    if (pathfindingAgent) pathfindingAgent->SetDestination(des);
}

glm::vec3 NavMover::EndPathPosition() const {
    if (!pathfindingAgent || !pathfindingAgent->hasPath()) return Utils::max;
    const std::vector<glm::vec3> corners = pathfindingAgent->corners();
    // The agent may report a path and still give no corners, and back() on an empty vector is
    // undefined.
    return corners.empty() ? Utils::max : corners.back();
}

void NavMover::MoveToTarget(const glm::vec3& pos) {
    if (!pathfindingAgent) return;
    isStop = false;
    // A path priority of 2 gives 2 * 10 + 50 = 70 while moving; StopClear puts the agent back to
    // 50.
    pathfindingAgent->SetAvoidancePriority(pathPriority * PriorityStep + BasePriority);
    pathfindingAgent->SetDestination(pos);
    // One handle holds the pending start, so an order repeated within StartDelay begins the wait
    // again instead of leaving two timers running.
    startHandler.Cancel();
    qo_Timer::In(StartDelay, qo_Timer::Callback([this] { isStart = true; }, "NavMover.Start"), &startHandler);
}

void NavMover::SetMoveSpeed(float speed) {
    engine::log::Debug("set speed true");
    if (pathfindingAgent) pathfindingAgent->SetSpeed(speed);
}

void NavMover::StopClear() {
    if (pathfindingAgent) {
        if (pathfindingAgent->hasPath()) pathfindingAgent->ResetPath();
        pathfindingAgent->SetAvoidancePriority(BasePriority);
    }
    // The pending start must go as well, or its callback would set isStart again after the stop.
    startHandler.Cancel();
    isStart = false;
    isStop = true;
}

// --- roles ---

void NavMover::CancelSwitches() {
    // Cancelling the ramp leaves the radius wherever it had got to; the next completed turn to the
    // agent starts it again from RampStartRadius.
    toAbHandler.Cancel();
    toAgHandler.Cancel();
    radioHandler.Cancel();
}

void NavMover::TurnToAgent(TurnCallback callback) {
    CancelSwitches();
    // The obstacle goes off a tick before the agent comes on, so the creature's own obstacle is
    // not enabled where its agent starts.
    if (pathfindingOb) pathfindingOb->SetEnabled(false);
    if (!pathfindingAgent) {
        // Nothing to switch: the caller goes on at once.
        TurnToPFAgCallback = nullptr;
        if (callback) callback();
        return;
    }
    // Kept in a member because the timer's lambda captures only `this`. A second request before
    // the tick overwrites it, and the first callback then does not run.
    TurnToPFAgCallback = std::move(callback);
    qo_Timer::NextFrameExecute(qo_Timer::Callback([this] { CompleteTurnToAgent(); }, "NavMover.TurnToAgent"),
                               &toAgHandler);
}

void NavMover::CompleteTurnToAgent() {
    if (!pathfindingAgent) return;
    pathfindingAgent->SetEnabled(true);
    // Set in the same call that enables the agent, so it does not spend a tick at full radius
    // among its neighbours.
    pathfindingAgent->SetRadius(RampStartRadius);
    rampStart_ = engine::Time::time();
    qo_Timer::In(
        RampTime,
        qo_Timer::Callback(
            [this] {
                if (!pathfindingAgent) return;
                // The clamp keeps a late callback from growing the radius past its own value. With
                // an avoidRadius of 0.45, 0.3 s into the ramp the share is 0.5 and the radius 0.05
                // + 0.4 * 0.5 = 0.25.
                const float share = std::clamp((engine::Time::time() - rampStart_) / RampTime, 0.f, 1.f);
                pathfindingAgent->SetRadius(RampStartRadius + (avoidRadius - RampStartRadius) * share);
            },
            "NavMover.RadiusRamp"),
        qo_Timer::Callback(
            [this] {
                // Writes the exact final radius, whatever share the last ramp step reached.
                if (pathfindingAgent) pathfindingAgent->SetRadius(avoidRadius);
            },
            "NavMover.RadiusRampEnd"),
        &radioHandler);
    // Moved out and cleared before the call, so a callback that orders another turn to the agent
    // can store its own without having it wiped afterwards.
    TurnCallback callback = std::move(TurnToPFAgCallback);
    TurnToPFAgCallback = nullptr;
    if (callback) callback();
}

void NavMover::TurnToObstacle(TurnCallback callback) {
    if (!pathfindingAgent) return;
    // Also drops a pending turn to the agent, which would otherwise enable the agent beside the
    // obstacle.
    CancelSwitches();
    TurnToPFAbCallback = std::move(callback);
    pathfindingAgent->SetEnabled(false);
    qo_Timer::NextFrameExecute(qo_Timer::Callback([this] { CompleteTurnToObstacle(); }, "NavMover.TurnToObstacle"),
                               &toAbHandler);
}

void NavMover::CompleteTurnToObstacle() {
    if (!pathfindingOb) return;
    pathfindingOb->SetEnabled(true);
    TurnCallback callback = std::move(TurnToPFAbCallback);
    TurnToPFAbCallback = nullptr;
    if (callback) callback();
}

// --- the reach question ---

float NavMover::PathLength(const std::vector<glm::vec3>& corners, const glm::vec3& targetPos) {
    if (corners.empty()) return 0.f;
    float length = 0.f;
    for (std::size_t i = 1; i < corners.size(); ++i)
        length += VectorExtension::NormalSquareDistance(corners[i - 1], corners[i]);
    // The last leg covers the gap when a path ends short of the target. Measures of 9 and 16
    // between corners and 4 to the target give 29; being squares, they do not add up to a squared
    // total length.
    return length + VectorExtension::NormalSquareDistance(corners.back(), targetPos);
}

void NavMover::CalculatePathLength(IMoverOwner* checkOwner, AUnit* target, PathLengthCallback respondCallback) {
    // A broken-off search gets no answer at all; past this line the callback runs exactly once,
    // before the method returns.
    if (!checkOwner || !target || !respondCallback || checkOwner->IsSearchBreak()) return;
    const std::uint64_t id = target->UniqueID();
    if (!pathfindingAgent || !unit_) {
        respondCallback(id, false, Utils::maxfloat);
        return;
    }
    const glm::vec3 pivot = target->PivotPosition();
    // Ranged creatures need no walkable way, and an agent off the mesh has no place to start a
    // path from, so both get the straight measure and count as reaching.
    if (checkOwner->IsRangeCreature() || !pathfindingAgent->isOnNavMesh()) {
        const glm::vec3 from = unit_->TF() ? unit_->TF()->position() : unit_->Position();
        respondCallback(id, true, VectorExtension::NormalSquareDistance(from, pivot));
        return;
    }
    engine::NavPath path;
    if (!pathfindingAgent->CalculatePath(pivot, path) || path.status == engine::NavPathStatus::None) {
        respondCallback(id, false, Utils::maxfloat);
        return;
    }
    // A path cut short still serves when the target can be attacked from where it ends.
    const bool reaches = path.status == engine::NavPathStatus::Complete ||
                         (!path.corners.empty() && checkOwner->IsTargetAttackable(path.corners.back(), target));
    if (reaches)
        respondCallback(id, true, PathLength(path.corners, pivot));
    else
        respondCallback(id, false, Utils::maxfloat);
}

// --- release ---

void NavMover::Release() {
    // Stopping needs the agent pointer, so it comes before the pointers are cleared. Both
    // components are then disabled, leaving the scene object as the constructor left it, and later
    // queries give their no-agent answers.
    StopClear();
    CancelSwitches();
    TurnToPFAbCallback = nullptr;
    TurnToPFAgCallback = nullptr;
    if (pathfindingOb) pathfindingOb->SetEnabled(false);
    if (pathfindingAgent) pathfindingAgent->SetEnabled(false);
    pathfindingOb = nullptr;
    pathfindingAgent = nullptr;
    unit_ = nullptr;
}

} // namespace KV
