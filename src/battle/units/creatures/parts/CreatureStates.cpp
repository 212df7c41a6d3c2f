/*
 * Runs one frame of a creature's behaviour, chosen by the state the creature holds. Searching
 * looks for a target and leads to Moving, AttackTurning faces it and leads to Attack, and losing
 * the target leads back to Searching. Moves between states go through the owner's SetState, and
 * the target is read from the owner anew in each handler, since it can die or be replaced between
 * frames. Searches are started by Pace and their results picked up in whichever later frame finds
 * them finished. The only state kept here is the two frame counters.
 */
#include "battle/units/creatures/parts/CreatureStates.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "battle/combat/buffs/BuffType.h"
#include "battle/combat/CombatBattle.h"
#include "contracts/IBattlePresentation.h"
#include "contracts/Services.h"
#include "battle/units/creatures/ACreature.h"
#include "engine/core/Log.h"
#include "engine/scene/Math.h"
#include "engine/scene/Transform.h"

namespace KV {

namespace {

// Limits are single bits of the owner's actionLimit(), so several can hold at once and each is
// tested with a mask.
constexpr std::int32_t Bit(ActionLimitType limit) { return static_cast<std::int32_t>(limit); }

// Null for a state without a name here; Run then logs its number instead.
const char* StateName(UnitState state) {
    switch (state) {
        case UnitState::Transforming: return "Transforming";
        default: return nullptr;
    }
}

} // namespace

// The clamp matters because rounding can push the dot product of two unit vectors just past 1,
// where acos gives NaN. For example (1,0,0) and (0,0,1) have a dot product of 0, which gives 90
// degrees.
float CreatureStates::AngleBetween(glm::vec3 a, glm::vec3 b) {
    if (glm::length(a) < 1e-6f || glm::length(b) < 1e-6f) return 0.f;
    const float c = std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.f, 1.f);
    return glm::degrees(std::acos(c));
}

glm::vec3 CreatureStates::Forward() const {
    if (owner_.Pivot()) return owner_.Pivot()->forward();
    return owner_.TF() ? owner_.TF()->forward() : engine::math::Forward();
}

// Height is dropped so that the creature turns level towards a target above or below it. Without a
// target the result is zero, which AngleBetween reads as 0 degrees and TurnTowards ignores.
glm::vec3 CreatureStates::ToTarget() const {
    AUnit* target = owner_.TargetUnit();
    if (!target) return glm::vec3(0.f);
    glm::vec3 d = target->PivotPosition() - owner_.PivotPosition();
    d.y = 0.f;
    return d;
}

// `t` is the share of the remaining turn made in this call: 0.1 closes a tenth of the gap, 1 or
// more faces the direction at once.
void CreatureStates::TurnTowards(const glm::vec3& direction, float t) {
    engine::Transform* tf = owner_.TF();
    if (!tf || glm::length(direction) < 1e-6f) return;
    const glm::quat to = engine::math::LookRotation(glm::normalize(direction));
    tf->SetRotation(t >= 1.f ? to : glm::slerp(tf->rotation(), to, std::clamp(t, 0.f, 1.f)));
}

// The state is read once, so when a handler changes it, the new state's handler waits for the next
// call.
void CreatureStates::Run() {
    const UnitState state = owner_.State();
    switch (state) {
        case UnitState::None: None(); break;
        case UnitState::Idle: Idle(); break;
        case UnitState::Attack: Attack(); break;
        case UnitState::Searching: Searching(); break;
        case UnitState::AttackTurning: AttackTurning(); break;
        case UnitState::Moving: Moving(); break;
        case UnitState::Stationary: Stationary(); break;
        case UnitState::Disarm: Disarm(); break;
        case UnitState::Die: break;
        case UnitState::Dead: owner_.Dead(); break;
        default:
            if (const char* name = StateName(state))
                engine::log::Error("Wrong State{}", name);
            else
                engine::log::Error("Wrong State{}", static_cast<std::int32_t>(state));
            break;
    }
}

// Here a found unit only gives the mover a destination, with movement held; it never becomes the
// target. The result is cleared whether or not it was usable, which ends the search.
void CreatureStates::None() {
    CreatureSearch& search = owner_.SearchPart();
    search.Pace(10, true);
    if (search.State() != KV::FindState::Finished) return;
    AUnit* found = search.Result();
    MoverExecuter* mover = owner_.Mover();
    if (found && found->IsAlive() && mover) {
        mover->SetDestiny(found->PivotPosition());
        mover->CanMove(false);
        owner_.AICore().ClearMemory();
    }
    search.ClearGoalResult();
}

void CreatureStates::Idle() {
    if (idleInterval > 0) {
        --idleInterval;
        return;
    }
    IBattleBody* fight = owner_.Fight();
    if (fight && fight->Life().State() == BattleManagerMode::Playing)
        owner_.SetState(UnitState::Searching);
    else
        --idleInterval;
}

// Turning comes before the lock check, so a creature in the middle of an attack keeps following
// its target. The Disarm limit is tested before the target, so it wins even when there is none.
void CreatureStates::Attack() {
    AUnit* target = owner_.TargetUnit();
    if (target) {
        const glm::vec3 d = ToTarget();
        if (AngleBetween(Forward(), d) > 5.f) TurnTowards(d, 0.1f);
    }
    if (owner_.AttackLock) return;
    if ((owner_.actionLimit() & Bit(ActionLimitType::Disarm)) != 0) {
        owner_.SetState(UnitState::Disarm);
        return;
    }
    if (!target) {
        owner_.SetState(UnitState::Searching);
        return;
    }
    if (!target->IsAlive()) {
        owner_.ReleaseTarget();
        return;
    }
    if (owner_.TargetCompare()) {
        if (owner_.CDCheck()) owner_.Attack();
        // The lock is read again because Attack() may have run since the first check. A locked
        // creature keeps its target even if the target has moved out of reach.
        if (owner_.AttackLock || owner_.IsTargetAttackable()) return;
        owner_.ReleaseTarget();
        return;
    }
    // The target no longer passes the comparison: show the sign 0.7 below the HUD point, if there
    // is one, and let the target go either way.
    if (engine::Transform* point = owner_.HudPoint())
        Services::Get<IBattlePresentation>().ShowSign(point->position() - glm::vec3(0.f, 0.7f, 0.f), 0.4f,
                                                      "UnAttackableSign");
    owner_.ReleaseTarget();
}

void CreatureStates::Searching() {
    IBattleBody* fight = owner_.Fight();
    if (fight && fight->Life().State() == BattleManagerMode::Settlement) {
        owner_.SetState(UnitState::None);
        return;
    }
    CreatureSearch& search = owner_.SearchPart();
    search.Pace(10, true);
    if (search.State() != KV::FindState::Finished) return;
    // Result() can be null after a finished search, because the unit may have left the field
    // before this frame.
    if (search.Result() && search.Result()->IsAlive())
        owner_.UseGoalResult();
    else
        owner_.ClearGoalResult();
    // Read only now, since using the result above may have changed the target.
    AUnit* target = owner_.TargetUnit();
    if (target && target->IsAlive()) {
        owner_.SetState(UnitState::Moving);
        return;
    }
    if (target) owner_.ReleaseTarget();
    owner_.SetState(UnitState::Idle);
}

void CreatureStates::AttackTurning() {
    ++turnInterval;
    AUnit* target = owner_.TargetUnit();
    if (!target || !target->IsAlive()) {
        owner_.ReleaseTarget();
        owner_.SetState(UnitState::Searching);
        return;
    }
    const glm::vec3 d = ToTarget();
    // Attacks once within 10 degrees, or after 30 frames whatever the angle, so a creature that
    // cannot line up does not turn forever.
    if (turnInterval > 30 || AngleBetween(Forward(), d) < 10.f) {
        TurnTowards(d, 1.f);
        if (owner_.IsAlive()) owner_.SetState(UnitState::Attack);
    } else {
        // The share grows with the frame count: 0.06 on frame 1, 0.6 on frame 10, and 1.02 on
        // frame 17, which faces the target fully.
        TurnTowards(d, static_cast<float>(turnInterval) * 0.06f);
    }
}

void CreatureStates::Moving() {
    if ((owner_.actionLimit() & Bit(ActionLimitType::Stationary)) != 0) {
        owner_.ReleaseTarget();
        owner_.SetState(UnitState::Stationary);
        return;
    }
    owner_.SetFootSteps();
    AUnit* target = owner_.TargetUnit();
    if (!target || !target->IsAlive()) {
        owner_.ReleaseTarget();
        owner_.SetState(UnitState::Searching);
        return;
    }
    CreatureSearch& search = owner_.SearchPart();
    // Passing false lets a search start while the current target is alive, so a walking creature
    // can switch to a nearer one; the threshold is 30 frames instead of 10.
    search.Pace(30, false);
    if (search.State() != KV::FindState::Finished) return;
    if (search.Result() && search.Result() != target) {
        owner_.UseGoalResult();
        // Both callbacks capture this object, so it has to outlive the order given to the AI core.
        if (AUnit* next = owner_.TargetUnit())
            owner_.AICore().SetTarget(next, [this] { owner_.ArriveTarget(); }, [this] { owner_.SeekFause(); });
    } else {
        owner_.ClearGoalResult();
    }
}

// Moving let its target go on the way in, so a live target here is one given while the creature
// stood still.
void CreatureStates::Stationary() {
    if ((owner_.actionLimit() & Bit(ActionLimitType::Stationary)) != 0) return;
    AUnit* target = owner_.TargetUnit();
    owner_.SetState(target && target->IsAlive() ? UnitState::Moving : UnitState::Searching);
}

void CreatureStates::Disarm() {
    AUnit* target = owner_.TargetUnit();
    if (target && owner_.TargetCompare() && target->IsAlive()) return;
    owner_.ReleaseTarget();
    owner_.SetState(UnitState::Searching);
}

} // namespace KV
