/*
 * Takes a creature from its record to a scene object, through the frames of a battle and back to
 * dormancy, leaving the detailed work to parts that refer back to it. Init loads the record's
 * values, InitView binds scene nodes and builds the mover, OnInited settles star level and search
 * mode, and OnDormancy lets go of it all. During play OnUpdate runs the AI core before the walk
 * animation, the timers and the states. SetState links them: entering Moving gives the target to
 * the AI core, whose callbacks lead to AttackTurning on arrival or to Searching on failure.
 */
#include "battle/units/creatures/ACreature.h"

#include <algorithm>
#include <cmath>

#include "battle/combat/buffs/BuffType.h"
#include "battle/combat/CombatBattle.h"
#include "battle/map/UnitTileMapManager.h"
#include "battle/units/creatures/AstarMover.h"
#include "battle/units/creatures/NavMover.h"
#include "contracts/IBattleModel.h"
#include "contracts/IUnitProgression.h"
#include "contracts/Services.h"
#include "core/helpers/TransformExtension.h"
#include "core/hub/Source.h"
#include "data/model/Model.h"
#include "data/tables/monster/MonsterAttributeVO.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/path/PathAgentComponent.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace KV {

namespace {

constexpr std::int32_t Bit(ActionLimitType limit) { return static_cast<std::int32_t>(limit); }

} // namespace

// The AI core receives the creature before the mover and the parts are constructed, so its
// constructor must not call back into them.
ACreature::ACreature(CreatureType creatureType, std::string objType)
    : AUnit(UnitType::Creature, std::move(objType)),
      creatureType_(creatureType),
      AICore_(std::make_unique<CREATURE_AI_CORE>(*this)) {}

ACreature::~ACreature() = default;

// --- lifecycle ------------------------------------------------------------------

void ACreature::Init(UnitVO vo) {
    // The base comes first because the lines below read VO() and CurAttr() of the new record.
    AUnit::Init(std::move(vo));
    presentation_.Init();
    search_.Reset();
    baseSpeed = CurAttr().MoveSpeed();
    MoveBaseActionSpeed = VO().ActionSpeed;
    SetSpeed(CurAttr().MoveSpeed());
    attack_.Reset(VO().BulletBornTime);
    health_.Reset();
    LastActionLimit = 0;

    RebuildBulletVO();
    LastSetSpeed_ = 0.f;
    states_.Reset();
    StarLevel = 0;
}

const engine::GameObject* ACreature::ViewTemplate() const {
    // Without a loaded prefab table, or without an entry for this Appearance, there is no
    // template.
    if (!Source::Battle::UnitMonsterPrefabs) return nullptr;
    auto it = Source::Battle::UnitMonsterPrefabs->find(VO().Appearance);
    return it == Source::Battle::UnitMonsterPrefabs->end() ? nullptr : it->second.get();
}

void ACreature::InitView() {
    AUnit::InitView();
    engine::Transform* tf = TF();
    presentation_.SetBody(tf ? tf->Find("Body") : nullptr);
    const char* names[3] = {"FirePos", "FirePos1", "FirePos2"};
    for (int i = 0; i < 3; ++i) {
        engine::Transform* found = tf ? TransformExtension::FindInChildren(tf, names[i]) : nullptr;
        // A template that lacks one of the fire points uses its root there, so a shot still has an
        // origin.
        fireTF_[i] = found ? found : tf;
    }
    if (tf) {
        tf->Rotate({0.f, -180.f, 0.f});
        // Taken after the half turn, or the first WalkBlend would count that turn as the
        // creature's own.
        lastDir = tf->forward();
    }
    lastFrameAnimMoveVelocity = 0.f;
    lastAngleVelocity = 0.f;
    CharacterController = GO() ? GO()->GetComponent<engine::CapsuleCollider>() : nullptr;
    CreatureRigidbody = GO() ? GO()->GetComponent<engine::Rigidbody>() : nullptr;
    if (CreatureRigidbody) CreatureRigidbody->mass = VO().Mass;
    // NewMover looks at the components of the scene object, so the view has to exist by now.
    Mover_ = NewMover();
    curSpeed = -1;
    AICore_->Init();
}

void ACreature::OnInited() {
    AUnit::OnInited();
    IBattleBody* fight = Fight();
    // Only a creature that arrives after the fight has started is put on the map here.
    if (fight && fight->Life().IsStartFight())
        if (UnitTileMapManager* map = fight->Grid().UnitEffectMapManager()) map->RegisterUnitToAbs(this);
    IBattleModel* battle = fight ? fight->Run() : nullptr;
    const bool enemy = Side() == Combater::Enemy;
    // An enemy without an attribute row for its spawn point keeps its star level.
    const MonsterAttributeVO* row =
        enemy && fight ? fight->Waves().GetStageMonsterAttributeVOByNodePoint(AutoBornID()) : nullptr;
    // StarLevel counts from 0. In a challenge battle it is not capped: a MonsterShowLevel of 7
    // gives 6, and the player's creatures take theirs from their unit level.
    if (battle && battle->BattleType() == BattleType::ChallengeBattle) {
        if (!enemy)
            StarLevel = Services::Get<IUnitProgression>().UnitLevel(VO().ID) - 1;
        else if (row)
            StarLevel = row->MonsterShowLevel - 1;
    } else {
        if (row) StarLevel = row->MonsterShowLevel - 1;
        // Outside challenge battles the level stops at 4, so a MonsterShowLevel of 7 gives 4 and
        // one of 3 gives 2. The cap also covers a level that was set before this call.
        StarLevel = std::min(StarLevel, 4);
    }
    // Enemies guard their ground and answer what comes within their search range; the player's
    // creatures go after the nearest foe wherever it stands, or they would idle at their drop point.
    if (enemy)
        ChangeSearchStateToPassive();
    else
        ChangeSearchStateToActive();
    // The entry animation needs a body to move and is kept to units already in the battle's active
    // registry.
    if (fight && fight->Units().ActiveUnits().contains(UniqueID()) && presentation_.Body()) StartBornAnimation();
}

std::unique_ptr<MoverExecuter> ACreature::NewMover() {
    // The template chooses by the agent it carries: a navigation-mesh agent and no grid
    // path agent walks the navigation mesh; every other creature walks the grid.
    if (engine::GameObject* go = GO())
        if (go->GetComponentInChildren<engine::NavMeshAgent>(true) &&
            !go->GetComponentInChildren<engine::PathAgentComponent>(true))
            return std::make_unique<NavMover>(*this);
    return std::make_unique<AstarMover>(*this);
}

void ACreature::OnDormancy() {
    health_.Reset();
    // The pending callback holds a bare pointer to this creature and would put it back on the map
    // after it went dormant.
    RegisterToUnitHandle.Cancel();
    KillBornAnimation();
    presentation_.Release();
    if (CharacterController) CharacterController->SetEnabled(false);
    CharacterController = nullptr;
    // Puts the record's mass back on the body before the pointer is dropped, in case it was
    // changed during the fight.
    if (CreatureRigidbody) CreatureRigidbody->mass = VO().Mass;
    CreatureRigidbody = nullptr;
    search_.Stop();
    OutWaterMapEffect();
    presentation_.FinishWaterMove();
    CanWalkInWater = false;
    curSpeed = baseSpeed = 0;
    attack_.Stop();
    edits_.Clear();
    ReleaseAttackLock();
    AICore_->Clear();
    // The mover is released while it still exists, and after the AI core has been cleared; only
    // then is it destroyed.
    if (Mover_) Mover_->Release();
    Mover_.reset();
    if (IBattleBody* fight = Fight())
        if (UnitTileMapManager* map = fight->Grid().UnitEffectMapManager()) map->RemoveUnitFormCheckCell(this);
    for (auto& fire : fireTF_) fire = nullptr;
    presentation_.SetBody(nullptr);
    attack_.Bullet().reset();
    currentAnim_ = AnimationType::none;
    // The base goes dormant last, since the steps above still use its VO() and Fight().
    AUnit::OnDormancy();
}

void ACreature::OnDispose() {
    if (AICore_) AICore_->Release();
    AUnit::OnDispose();
}

// --- per frame ------------------------------------------------------------------

bool ACreature::HasManagerInPlay() const {
    IBattleBody* fight = Fight();
    return fight && fight->Life().State() == BattleManagerMode::Playing && fight->Life().IsStartFight();
}

void ACreature::OnUpdate() {
    PlaceHpBar();
    if (IsFlyCreature()) {
        // Compares this frame's Fall bit with the last one, so each change triggers one call: bits
        // 0, 1, 1, 0 give FlyToFall on the second frame and FallToFly on the fourth.
        const bool fall = (actionLimit() & Bit(ActionLimitType::Fall)) != 0;
        const bool fell = (LastActionLimit & Bit(ActionLimitType::Fall)) != 0;
        if (fall && !fell) FlyToFall();
        if (!fall && fell) FallToFly();
    }
    // Stored before the base update, so a limit that changes during the rest of this frame shows
    // up as a change in the next.
    LastActionLimit = actionLimit();
    AUnit::OnUpdate();
    // The HP bar, the fall check and the base update go on outside play; AI, cooldown, health and
    // states stand still.
    if (!HasManagerInPlay()) return;
    const float dt = engine::Time::deltaTime();
    AICore_->Run(dt);
    WalkBlend(dt);
    CD(CD() - dt);
    health_.Tick(dt);
    states_.Run();
}

// Feeds the animator's "speed" value from two smoothed shares, how fast the creature walks and how
// fast it turns, so that turning on the spot also moves the legs.
void ACreature::WalkBlend(float dt) {
    if (!TF() || !Mover_) return;
    const glm::vec3 forward = TF()->forward();
    const float angle = CreatureStates::AngleBetween(lastDir, forward);
    lastDir = forward;
    // Moves a tenth of the way to the new angle each frame: a steady angle of 10 from rest gives
    // 1, then 1.9, then 2.71.
    lastAngleVelocity += (angle - lastAngleVelocity) * 0.1f;
    const float maxSpeed = Mover_->MoveSpeed();
    if (maxSpeed > 0.001f) {
        // The slowest tenth counts as standing and the rest is stretched back to 0..1: a velocity
        // ratio of 0.1 gives 0, 0.55 gives about 0.5 and 1 gives 1.
        const float ratio = std::min(1.f, std::max(0.f, Mover_->MoveVelocity() / maxSpeed - 0.1f) * 1.111112f);
        lastFrameAnimMoveVelocity += (ratio - lastFrameAnimMoveVelocity) * 0.1f;
    } else {
        lastFrameAnimMoveVelocity = 0.5f;
    }
    // A paused frame (or a mover that cannot turn) adds no turn share.
    const float turnRate = Mover_->AngularSpeed() * dt;
    // The turn share is the smoothed angle against what the mover could turn this frame: 0.72 of
    // 7.2 adds 0.25. The sum is not clamped and can exceed 1.
    const float value = lastFrameAnimMoveVelocity + (turnRate > 1e-6f ? lastAngleVelocity / turnRate * 2.5f : 0.f);
    // Changes up to 0.01 are not sent, which spares the component lookup on steady frames.
    if (std::fabs(value - LastSetSpeed_) > 0.01f) {
        if (engine::Animator* animator = GO() ? GO()->GetComponentInChildren<engine::Animator>() : nullptr)
            animator->SetFloat("speed", value);
        LastSetSpeed_ = value;
    }
}

// --- state and target -----------------------------------------------------------

void ACreature::SetState(UnitState unitState) {
    if (unitState == State()) return;
    const UnitState previous = State();
    LastState_ = previous;
    AUnit* target = TargetUnit();
    // Nobody can walk to a missing or dead target, so the request becomes a search. LastState_
    // already holds the state that was left.
    if (unitState == UnitState::Moving && !(target && target->IsAlive())) {
        SetState(UnitState::Searching);
        return;
    }
    // The state changes before its entry work below, so code called from there sees the new one.
    AUnit::SetState(unitState);
    switch (unitState) {
        case UnitState::Idle:
            AICore_->ClearMovePlan(true);
            PlayAnim(AnimationType::idle, 1.f);
            break;
        case UnitState::Attack:
            if (Mover_) {
                // Making its own position the destination halts the creature where it stands.
                Mover_->SetDestiny(Position());
                Mover_->TurnToObstacle(nullptr);
            }
            PlayAnim(AnimationType::idle, 1.f);
            break;
        case UnitState::Searching:
            // Coming from Moving or a turn, the search keeps its current pacing; only Idle and
            // Attack restart it.
            if (previous == UnitState::Idle || previous == UnitState::Attack) {
                search_.RestartPacing();
                if (Mover_) Mover_->TurnToAgent(nullptr);
            }
            break;
        case UnitState::AttackTurning:
            states_.RestartTurn();
            if (Mover_) Mover_->SetDestiny(Position());
            // The flag is false only for a target that is road blocked.
            AICore_->ClearMovePlan(!(target && target->IsRoadBlocked()));
            break;
        case UnitState::Moving:
            // The planner reports back through these callbacks, which capture the creature itself,
            // so the plan must be cleared before the creature goes away.
            AICore_->SetTarget(target, [this] { ArriveTarget(); }, [this] { SeekFause(); });
            PlayAnim(AnimationType::move, MoveAnimSpeed_);
            break;
        case UnitState::Stationary:
        case UnitState::Disarm:
            // Stricter than for AttackTurning: the road blocked target must also be within reach
            // for the flag to be false.
            AICore_->ClearMovePlan(!(target && IsTargetAttackable() && target->IsRoadBlocked()));
            PlayAnim(AnimationType::idle, 1.f);
            break;
        case UnitState::Die:
            AICore_->ClearMovePlan(false);
            PlayAnim(AnimationType::die, 1.f);
            break;
        default: break;
    }
}

// Gives null for no target and also for a target that is not an AUnit.
AUnit* ACreature::TargetUnit() const { return dynamic_cast<AUnit*>(Target()); }

AUnit* ACreature::ActiveUnit(std::uint64_t id) const {
    IBattleBody* fight = Fight();
    return fight ? dynamic_cast<AUnit*>(fight->Units().GetActiveUnitByUniqueID(id)) : nullptr;
}

void ACreature::SetTarget(ICombatUnit* aUnit) {
    AUnit::SetTarget(aUnit);
    search_.Wake();
}

void ACreature::ReleaseTarget() {
    AUnit::ReleaseTarget();
    ReleaseAttackLock();
    AICore_->ClearMemory();
    // The move plan walks to the target too: it lets go with it, or it would still aim
    // at a unit that left the field (and went back to its pool) in this frame.
    if (CREATURE_AI_CORE::MovePlanner_Core* planner = AICore_->Planner()) planner->ReleaseTarget();
}

void ACreature::RePlan() {
    if (!IsAlive()) return;
    AICore_->ClearMemory();
    // A running attack keeps its target and state; only the memory is wiped.
    if (State() == UnitState::Attack) return;
    ReleaseTarget();
    SetState(UnitState::Searching);
}

void ACreature::Remember(AUnit* unit) {
    if (unit) AICore_->Remember(unit);
}

void ACreature::Forget(AUnit* unit) { AICore_->Forget(unit); }

void ACreature::ForgetAllTarget() { AICore_->ClearMemory(); }

void ACreature::ArriveTarget() {
    if (IsAlive()) SetState(UnitState::AttackTurning);
}

void ACreature::SeekFause() {
    // Read before the release, which drops the target.
    AUnit* given = TargetUnit();
    ReleaseTarget();
    // Has to follow ReleaseTarget, which clears the memory and would wipe this entry too.
    if (given) AICore_->Remember(given);
    if (IsAlive()) SetState(UnitState::Searching);
}

void ACreature::ReleaseTargetAction() {
    if (IsAlive()) SetState(UnitState::Searching);
}

void ACreature::SetPathPriority(std::int32_t pathFindingProperty) {
    if (Mover_) Mover_->SetPathPriority(pathFindingProperty);
}

void ACreature::RegisterToUnitMap() {
    IBattleBody* fight = Fight();
    if (!fight || !fight->Grid().UnitEffectMapManager()) return;
    // The registration waits a frame, so the battle and its map are looked up again inside the
    // callback instead of being captured. The handle lets OnDormancy cancel it.
    qo_Timer::NextFrameExecute(qo_Timer::Callback(
                                   [this] {
                                       IBattleBody* f = Fight();
                                       if (UnitTileMapManager* map = f ? f->Grid().UnitEffectMapManager() : nullptr)
                                           map->RegisterUnitToCheckCell(this);
                                   },
                                   "ACreature.RegisterToUnitMap"),
                               &RegisterToUnitHandle);
}

void ACreature::SetObstacleEnable() {
    if (CharacterController) CharacterController->SetEnabled(true);
}

void ACreature::SetObstacleFalse() {
    if (CharacterController) CharacterController->SetEnabled(false);
}

engine::Transform* ACreature::FireTF(std::int32_t index) const {
    if (index < 0 || index > 2) return nullptr;
    // The slots are empty before InitView and after OnDormancy; the root then stands in, while an
    // index outside 0..2 gives null.
    return fireTF_[index] ? fireTF_[index] : TF();
}

void ACreature::Hide() { AUnit::Hide(); }

} // namespace KV
