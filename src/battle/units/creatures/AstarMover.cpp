/*
 * Turns move orders into path searches on the creature's agent and watches whether the walk gets
 * anywhere. MoveToTarget clears the previous walk's state and asks for a path; only when that path
 * is set does OnSetPathTrue let the agent move and start the CheckBlock loop, which re-arms itself
 * until StopClear or a new order cancels it. Two roles, walking agent and standing obstacle,
 * switch the path component, the body mass and the cell-effect map together. Reach questions run
 * as separate path requests and leave the walk untouched.
 */
#include "battle/units/creatures/AstarMover.h"

#include <glm/geometric.hpp>

#include "battle/combat/CombatBattle.h"
#include "battle/map/UnitTileMapManager.h"
#include "battle/units/base/AUnit.h"
#include "battle/units/creatures/IMoverOwner.h"
#include "contracts/IMapEffectUnit.h"
#include "core/helpers/Utils.h"
#include "core/helpers/VectorExtension.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/path/PathAgentComponent.h"
#include "engine/path/PathService.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace KV {

namespace {

// The battle's cell-effect map while a battle with a fight runs, or none.
UnitTileMapManager* EffectMap(const AUnit& unit) {
    IBattleBody* fight = unit.Fight();
    return fight ? fight->Grid().UnitEffectMapManager() : nullptr;
}

} // namespace

// The agent starts with canMove off and stays put until a path is set. Water is open to flyers and
// to creatures whose seeker's mask has the water bit: mask 9 (8 + 1) passes, mask 7 does not.
AstarMover::AstarMover(IMoverOwner& owner) : Owner(&owner), currentPathEndPosition(Utils::max) {
    AUnit& unit = owner.MoverUnit();
    engine::GameObject* go = unit.GO();
    if (go) {
        AiStar = go->GetComponentInChildren<engine::PathAgentComponent>(true);
        if (AiStar) {
            AiStar->agent().canMove = false;
            AiSeeker = &AiStar->seeker();
        }
        if (auto* capsule = go->GetComponentInChildren<engine::CapsuleCollider>(true)) capsule->SetEnabled(true);
    }
    unit.CanWalkInWater = (AiSeeker && (AiSeeker->graphMask & WaterGraphMask) != 0) || owner.IsFlyCreature();
    if (engine::PathAgent* agent = Agent()) agent->AddTargetReached([this] { ReachEndOfPathCallback(); });
}

// The agent belongs to the scene object and can outlive this mover, so handlers and timers that
// captured this must go. After Release, Agent() is null and only the timers are left to cancel.
AstarMover::~AstarMover() {
    blockHandle.Cancel();
    ToAbsHandle.Cancel();
    if (engine::PathAgent* agent = Agent()) {
        agent->SetPathSetHandler({});
        agent->ClearTargetReached();
    }
}

// Null without a path component and after Release; the queries below then answer with stand-still
// values or the Utils maxima instead of failing.
engine::PathAgent* AstarMover::Agent() const { return AiStar ? &AiStar->agent() : nullptr; }

bool AstarMover::IsStatic() const {
    const engine::PathAgent* agent = Agent();
    return !agent || !agent->hasPath() || VectorExtension::MathAbs(agent->velocity()) < StillMeasure;
}

bool AstarMover::HasPath() const { return Agent() && Agent()->hasPath(); }

bool AstarMover::CanMove() const { return Agent() && Agent()->canMove; }

void AstarMover::CanMove(bool value) {
    if (engine::PathAgent* agent = Agent()) agent->canMove = value;
}

// Without an agent the answer is the largest float, not 0, so check IsEnable before using it in
// arithmetic.
float AstarMover::MoveSpeed() const { return Agent() ? Agent()->maxSpeed : Utils::maxfloat; }

float AstarMover::AngularSpeed() const { return Agent() ? Agent()->rotationSpeed : Utils::maxfloat; }

glm::vec3 AstarMover::MoveVectorVelocity() const { return Agent() ? Agent()->velocity() : Utils::max; }

float AstarMover::MoveVelocity() const {
    return Agent() ? VectorExtension::MathAbs(Agent()->velocity()) : Utils::maxfloat;
}

// Redirects the agent only: the flags, the stuck records and canMove stay as they were, unlike in
// MoveToTarget.
void AstarMover::SetDestiny(const glm::vec3& des) {
    engine::PathAgent* agent = Agent();
    if (!agent) return;
    agent->SetDestination(des);
    agent->SearchPath();
}

// currentPathEndPosition survives StopClear, so the isStarted test is what hides the end of an
// earlier walk.
glm::vec3 AstarMover::EndPathPosition() const { return isStarted && HasPath() ? currentPathEndPosition : Utils::max; }

void AstarMover::SetMoveSpeed(float speed) {
    if (engine::PathAgent* agent = Agent()) agent->maxSpeed = speed;
}

// --- moving and the stuck test ---

void AstarMover::MoveToTarget(const glm::vec3& pos) {
    engine::PathAgent* agent = Agent();
    if (!agent) return;
    // Old records must not count against the new walk, or a creature stuck before would be judged
    // blocked as soon as it sets off again.
    isStarted = isStopped = isBlocked = false;
    currentPathEndPosition = Utils::max;
    intervalMoveDisRecords.clear();
    blockHandle.Cancel();
    agent->SetDestination(pos);
    agent->SearchPath();
    agent->SetPathSetHandler([this] { OnSetPathTrue(); });
}

void AstarMover::OnSetPathTrue() {
    engine::PathAgent* agent = Agent();
    if (!agent) return;
    isStarted = true;
    currentPathEndPosition = agent->endOfPath();
    agent->canMove = true;
    // The creature may have been moved since the last tick, so the first tick only notes place and
    // time. Records already complete are kept if a path is set again; a half-summed one is
    // dropped.
    baselinePending_ = true;
    CheckBlock();
}

void AstarMover::CheckBlock() {
    engine::PathAgent* agent = Agent();
    if (!agent) return;
    // Judged only on a full window, before this tick's movement is added. With ticks exactly 0.08
    // s apart a record closes after four (0.32 s > 0.3 s), so four records take 16 ticks past the
    // baseline and the verdict falls on the 17th, about 1.36 s in. One record of 0.05 or more
    // prevents it.
    if (intervalMoveDisRecords.size() == RecordCount) {
        bool still = true;
        for (float record : intervalMoveDisRecords) still = still && record < StillMeasure;
        // Set here but not taken back when the creature moves again; MoveToTarget and StopClear
        // reset it.
        if (still) isBlocked = true;
    }
    const float now = engine::Time::time();
    if (baselinePending_) {
        baselinePending_ = false;
        lastRecordPos = agent->position();
        lastRecordTime = now;
        tempMovdis = 0.f;
        tempRecordTimeDurn = 0.f;
    } else {
        tempMovdis += glm::distance(agent->position(), lastRecordPos);
        lastRecordPos = agent->position();
        tempRecordTimeDurn += now - lastRecordTime;
        lastRecordTime = now;
        if (tempRecordTimeDurn > MoveDisRecordInterval) {
            if (intervalMoveDisRecords.size() == RecordCount) intervalMoveDisRecords.pop_front();
            intervalMoveDisRecords.push_back(tempMovdis);
            tempMovdis = 0.f;
            tempRecordTimeDurn = 0.f;
        }
    }
    qo_Timer::In(checkInterval, [this] { CheckBlock(); }, &blockHandle);
}

void AstarMover::StopClear() {
    blockHandle.Cancel();
    intervalMoveDisRecords.clear();
    if (engine::PathAgent* agent = Agent()) {
        // A search still under way would otherwise deliver its path after the stop, and
        // OnSetPathTrue would set the creature walking again.
        agent->CancelCurrentPathRequest();
        agent->canMove = false;
    }
    isStarted = false;
    isStopped = true;
    isBlocked = false;
}

void AstarMover::ReachEndOfPathCallback() {
    if (!Owner) return;
    AUnit& unit = Owner->MoverUnit();
    const ICombatUnit* target = unit.Target();
    // With a living target the end of the path changes no state here; the creature goes idle only
    // when the target is gone or dead.
    if (target && target->IsAlive()) return;
    engine::log::Debug("AstarMover: the path's end reached");
    unit.SetState(UnitState::Idle);
}

// --- roles ---

void AstarMover::SetMass(float mass) {
    engine::GameObject* go = Owner ? Owner->MoverUnit().GO() : nullptr;
    if (!go) return;
    if (auto* body = go->GetComponentInChildren<engine::Rigidbody>(true)) body->mass = mass;
}

// The callback runs inside this call when there is no owner, component or path service, and next
// frame otherwise, so callers must be ready for both.
void AstarMover::TurnToAgent(TurnCallback callback) {
    if (!Owner || !AiStar || !engine::PathService::IsActive()) {
        if (callback) callback();
        return;
    }
    AiStar->SetEnabled(true);
    AUnit& unit = Owner->MoverUnit();
    // Undoes ObstacleMass by taking the mass from the unit's record again.
    SetMass(unit.VO().Mass);
    if (UnitTileMapManager* map = EffectMap(unit))
        map->RemoveUnitFromAbs(dynamic_cast<const IMapEffectUnit*>(&unit));
    if (callback) qo_Timer::NextFrameExecute(std::move(callback), &ToAbsHandle);
}

// With no owner or component nothing happens and the callback is not run. Otherwise the agent is
// halted before its component is disabled, and the callback follows next frame through the same
// handle TurnToAgent uses.
void AstarMover::TurnToObstacle(TurnCallback callback) {
    if (!Owner || !AiStar) return;
    AiStar->agent().canMove = false;
    AiStar->SetEnabled(false);
    SetMass(ObstacleMass);
    if (UnitTileMapManager* map = EffectMap(Owner->MoverUnit()))
        map->RegisterUnitToAbs(dynamic_cast<const IMapEffectUnit*>(&Owner->MoverUnit()));
    if (callback) qo_Timer::NextFrameExecute(std::move(callback), &ToAbsHandle);
}

// --- the reach question ---

float AstarMover::PathLength(const std::vector<glm::vec3>& points, const glm::vec3& targetPos) {
    // For points (0,0,0) and (3,0,4) with the target at (3,0,10) the result is 5 + 6 = 11. A
    // single point gives 0 however far the target is.
    if (points.size() < 2) return 0.f;
    float length = 0.f;
    for (std::size_t i = 1; i < points.size(); ++i) length += VectorExtension::NormalDistance(points[i - 1], points[i]);
    return length + VectorExtension::NormalDistance(points.back(), targetPos);
}

void AstarMover::CalculatePathLength(IMoverOwner* checkOwner, AUnit* target, PathLengthCallback respondCallback) {
    // These cases get no answer at all, so a caller counting replies must not count them.
    if (!checkOwner || !target || !respondCallback || checkOwner->IsSearchBreak()) return;
    const std::uint64_t id = target->UniqueID();
    AUnit& self = checkOwner->MoverUnit();
    engine::PathService* service = engine::PathService::Active();
    // A creature that cannot walk is answered at once, within this call, with false and the
    // largest float.
    if (!Agent() || self.VO().Mobility == 0 || !service || !self.TF()) {
        respondCallback(id, false, Utils::maxfloat);
        return;
    }
    const glm::vec3 pivot = target->PivotPosition();
    const glm::vec3 goal(pivot.x, checkOwner->IsFlyCreature() ? FlyGoalHeight : GroundGoalHeight, pivot.z);
    engine::PathRequest request;
    request.start = self.TF()->position();
    request.end = goal;
    request.graphMask = AiSeeker->graphMask;
    request.traversal = AiSeeker->traversal;
    // The answer may come after this mover is released, so the weak pointer is tested before
    // checkOwner is touched. The id is captured by value because the target object can be reused
    // under a new one.
    request.callback = [alive = std::weak_ptr<int>(answersAlive_), checkOwner, target, id, goal,
                        respond = std::move(respondCallback)](const engine::Path& path) {
        if (alive.expired() || checkOwner->IsSearchBreak()) return;
        // A target handed back and out again meanwhile is another unit.
        if (target->UniqueID() == id && path.IsValid() &&
            checkOwner->IsTargetAttackable(path.vectorPath.back(), target)) {
            respond(id, true, PathLength(path.vectorPath, goal));
            return;
        }
        respond(id, false, Utils::maxfloat);
    };
    service->StartPath(std::move(request));
}

// --- reset and release ---

void AstarMover::Reset() {
    // Keeps x and z and replaces only the height: a flyer at (4, 0, 7) is put at (4, 2.3, 7).
    if (!Agent() || !Owner) return;
    AUnit& unit = Owner->MoverUnit();
    engine::Transform* tf = unit.TF();
    if (!tf) return;
    const glm::vec3 p = tf->position();
    unit.SetActorPosition({p.x, Owner->IsFlyCreature() ? FlyStandHeight : GroundStandHeight, p.z});
}

void AstarMover::Release() {
    // Must come first: it needs Owner and AiStar to take the unit off the cell-effect map and
    // restore its mass, and both are nulled below. The agent's handlers are likewise cleared while
    // Agent() still finds it.
    TurnToAgent({});
    StopClear();
    if (engine::PathAgent* agent = Agent()) {
        agent->SetPathSetHandler({});
        agent->ClearTargetReached();
    }
    Owner = nullptr;
    AiSeeker = nullptr;
    AiStar = nullptr;
    // A callback from an earlier role switch may still be waiting.
    ToAbsHandle.Cancel();
    // Expires the weak pointers held by path requests still under way, so their answers are
    // dropped.
    answersAlive_.reset();
}

} // namespace KV
