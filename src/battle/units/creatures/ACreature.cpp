#include "battle/units/creatures/ACreature.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "battle/combat/buffs/BuffType.h"
#include "battle/combat/CombatBattle.h"
#include "battle/map/UnitTileMapManager.h"
#include "battle/units/base/IUnitHud.h"
#include "battle/units/creatures/AstarMover.h"
#include "contracts/IBattleModel.h"
#include "contracts/UnitProgression.h"
#include "core/helpers/TransformExtension.h"
#include "core/hub/SingletonHub.h"
#include "core/hub/Source.h"
#include "data/model/MagicObject.h"
#include "data/model/Model.h"
#include "data/tables/combat/BulletVODictionary.h"
#include "data/tables/monster/MonsterAttributeVO.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"
#include "engine/scene/Transform.h"

namespace KV {

namespace {

constexpr std::int32_t Bit(ActionLimitType limit) { return static_cast<std::int32_t>(limit); }

// Degrees between two directions; 0 when either is zero.
float AngleBetween(glm::vec3 a, glm::vec3 b) {
    if (glm::length(a) < 1e-6f || glm::length(b) < 1e-6f) return 0.f;
    const float c = std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.f, 1.f);
    return glm::degrees(std::acos(c));
}

const char* StateName(UnitState state) {
    switch (state) {
        case UnitState::Transforming: return "Transforming";
        default: return nullptr;
    }
}

} // namespace

ACreature::ACreature(CreatureType creatureType, std::string objType)
    : AUnit(UnitType::Creature, std::move(objType)),
      creatureType_(creatureType),
      AICore_(std::make_unique<CREATURE_AI_CORE>(*this)) {}

ACreature::~ACreature() = default;

// --- lifecycle ------------------------------------------------------------------

void ACreature::Init(UnitVO vo) {
    AUnit::Init(std::move(vo));
    InitPresentation();
    findTargetState = KV::FindState::NotStarted;
    findResultTarget = nullptr;
    searchState = SearchState::Passive;
    baseSpeed = CurAttr().MoveSpeed();
    MoveBaseActionSpeed = VO().ActionSpeed;
    SetSpeed(CurAttr().MoveSpeed());
    attackBulletBornTime = VO().BulletBornTime;
    dieHandle.Cancel();
    CanBeFireBorn_ = false;
    canBeFireCount = 0.f;
    shootIdx = 1;
    AddSkill_.clear();
    targetDisSequences.clear();
    targetUniSequences.clear();
    subCheckPathQueue.clear();
    subCheckPathDistances.clear();
    LastActionLimit = 0;

    RebuildBulletVO();
    LastSetSpeed_ = 0.f;
    idleInterval = findInterval = turnInterval = 0;
    StarLevel = 0;
}

const engine::GameObject* ACreature::ViewTemplate() const {
    if (!Source::Battle::UnitMonsterPrefabs) return nullptr;
    auto it = Source::Battle::UnitMonsterPrefabs->find(VO().Appearance);
    return it == Source::Battle::UnitMonsterPrefabs->end() ? nullptr : it->second.get();
}

void ACreature::InitView() {
    AUnit::InitView();
    engine::Transform* tf = TF();
    Body = tf ? tf->Find("Body") : nullptr;
    const char* names[3] = {"FirePos", "FirePos1", "FirePos2"};
    for (int i = 0; i < 3; ++i) {
        engine::Transform* found = tf ? TransformExtension::FindInChildren(tf, names[i]) : nullptr;
        fireTF_[i] = found ? found : tf;
    }
    if (tf) {
        tf->Rotate({0.f, -180.f, 0.f});
        lastDir = tf->forward();
    }
    lastFrameAnimMoveVelocity = 0.f;
    lastAngleVelocity = 0.f;
    CharacterController = GO() ? GO()->GetComponent<engine::CapsuleCollider>() : nullptr;
    CreatureRigidbody = GO() ? GO()->GetComponent<engine::Rigidbody>() : nullptr;
    if (CreatureRigidbody) CreatureRigidbody->mass = VO().Mass;
    Mover_ = NewMover();
    curSpeed = -1;
    AICore_->Init();
}

void ACreature::OnInited() {
    AUnit::OnInited();
    IBattleManager* manager = CombatBattle::Manager();
    if (manager && manager->IsStartFight())
        if (UnitTileMapManager* map = manager->UnitEffectMapManager()) map->RegisterUnitToAbs(this);
    IBattleModel* battle = Model::Battle();
    const bool enemy = Side() == Combater::Enemy;
    // An enemy without an attribute row for its spawn point keeps its star level.
    const MonsterAttributeVO* row =
        enemy && manager ? manager->GetStageMonsterAttributeVOByNodePoint(AutoBornID()) : nullptr;
    if (battle && battle->BattleType() == BattleType::ChallengeBattle) {
        if (!enemy)
            StarLevel = UnitProgression::Get().UnitLevel(VO().ID) - 1;
        else if (row)
            StarLevel = row->MonsterShowLevel - 1;
    } else {
        if (row) StarLevel = row->MonsterShowLevel - 1;
        StarLevel = std::min(StarLevel, 4);
    }
    // Enemies guard their ground and answer what comes within their search range; the player's
    // creatures go after the nearest foe wherever it stands, or they would idle at their drop point.
    if (enemy)
        ChangeSearchStateToPassive();
    else
        ChangeSearchStateToActive();
    if (manager && manager->ActiveUnits().contains(UniqueID()) && Body) StartBornAnimation();
}

std::unique_ptr<MoverExecuter> ACreature::NewMover() { return std::make_unique<AstarMover>(*this); }

void ACreature::OnDormancy() {
    dieHandle.Cancel();
    RegisterToUnitHandle.Cancel();
    KillBornAnimation();
    ReleasePresentation();
    if (CharacterController) CharacterController->SetEnabled(false);
    CharacterController = nullptr;
    if (CreatureRigidbody) CreatureRigidbody->mass = VO().Mass;
    CreatureRigidbody = nullptr;
    searchState = SearchState::Passive;
    findTargetState = KV::FindState::Break;
    findResultTarget = nullptr;
    targetDisSequences.clear();
    targetUniSequences.clear();
    subCheckPathQueue.clear();
    subCheckPathDistances.clear();
    CanBeFireBorn_ = false;
    canBeFireCount = 0.f;
    OutWaterMapEffect();
    FinishWaterMove();
    CanWalkInWater = false;
    curSpeed = baseSpeed = 0;
    attackTurnHandle.Cancel();
    attackAnimationHandle.Cancel();
    shootIdx = 1;
    AddSkill_.clear();
    OwnEditList_.reset();
    ReleaseAttackLock();
    AICore_->Clear();
    if (Mover_) Mover_->Release();
    Mover_.reset();
    if (IBattleManager* manager = CombatBattle::Manager())
        if (UnitTileMapManager* map = manager->UnitEffectMapManager()) map->RemoveUnitFormCheckCell(this);
    for (auto& fire : fireTF_) fire = nullptr;
    Body = nullptr;
    bulletVO.reset();
    currentAnim_ = AnimationType::none;
    AUnit::OnDormancy();
}

void ACreature::OnDispose() {
    if (AICore_) AICore_->Release();
    AUnit::OnDispose();
}

// --- per frame ------------------------------------------------------------------

bool ACreature::HasManagerInPlay() const {
    IBattleManager* manager = CombatBattle::Manager();
    return manager && manager->State() == BattleManagerMode::Playing && manager->IsStartFight();
}

void ACreature::OnUpdate() {
    PlaceHpBar();
    if (IsFlyCreature()) {
        const bool fall = (actionLimit() & Bit(ActionLimitType::Fall)) != 0;
        const bool fell = (LastActionLimit & Bit(ActionLimitType::Fall)) != 0;
        if (fall && !fell) FlyToFall();
        if (!fall && fell) FallToFly();
    }
    LastActionLimit = actionLimit();
    AUnit::OnUpdate();
    if (!HasManagerInPlay()) return;
    const float dt = engine::Time::deltaTime();
    AICore_->Run(dt);
    WalkBlend(dt);
    CD(CD() - dt);
    if (!CanBeFireBorn_) canBeFireCount += dt;
    const float burn =
        Side() == Combater::Enemy ? Define::Setting::PlayerFireDamageInterval : Define::Setting::EnemyFireDamageInterval;
    if (canBeFireCount > burn) {
        canBeFireCount = 0.f;
        CanBeFireBorn_ = true;
    }
    RunState();
}

void ACreature::WalkBlend(float dt) {
    if (!TF() || !Mover_) return;
    const glm::vec3 forward = TF()->forward();
    const float angle = AngleBetween(lastDir, forward);
    lastDir = forward;
    lastAngleVelocity += (angle - lastAngleVelocity) * 0.1f;
    const float maxSpeed = Mover_->MoveSpeed();
    if (maxSpeed > 0.001f) {
        const float ratio = std::min(1.f, std::max(0.f, Mover_->MoveVelocity() / maxSpeed - 0.1f) * 1.111112f);
        lastFrameAnimMoveVelocity += (ratio - lastFrameAnimMoveVelocity) * 0.1f;
    } else {
        lastFrameAnimMoveVelocity = 0.5f;
    }
    // A paused frame (or a mover that cannot turn) adds no turn share.
    const float turnRate = Mover_->AngularSpeed() * dt;
    const float value = lastFrameAnimMoveVelocity + (turnRate > 1e-6f ? lastAngleVelocity / turnRate * 2.5f : 0.f);
    if (std::fabs(value - LastSetSpeed_) > 0.01f) {
        if (engine::Animator* animator = GO() ? GO()->GetComponentInChildren<engine::Animator>() : nullptr)
            animator->SetFloat("speed", value);
        LastSetSpeed_ = value;
    }
}

glm::vec3 ACreature::Forward() const { return Pivot() ? Pivot()->forward() : (TF() ? TF()->forward() : engine::math::Forward()); }

glm::vec3 ACreature::ToTarget() const {
    AUnit* target = TargetUnit();
    if (!target) return glm::vec3(0.f);
    glm::vec3 d = target->PivotPosition() - PivotPosition();
    d.y = 0.f;
    return d;
}

void ACreature::TurnTowards(const glm::vec3& direction, float t) {
    if (!TF() || glm::length(direction) < 1e-6f) return;
    const glm::quat to = engine::math::LookRotation(glm::normalize(direction));
    TF()->SetRotation(t >= 1.f ? to : glm::slerp(TF()->rotation(), to, std::clamp(t, 0.f, 1.f)));
}

void ACreature::SearchPacing(int threshold, bool needNoLiveTarget) {
    ++findInterval;
    if (findInterval <= threshold) return;
    if (UniqueID() % 10 != engine::Time::frameCount() % 10) return;
    findInterval = 0;
    IBattleManager* manager = CombatBattle::Manager();
    if (manager && manager->isInScanningMap()) return;
    if (findTargetState == KV::FindState::Waiting) return;
    AUnit* target = TargetUnit();
    if (needNoLiveTarget && target && target->IsAlive()) return;
    FindGoal();
}

void ACreature::RunState() {
    switch (State()) {
        case UnitState::None: StateNone(); break;
        case UnitState::Idle: StateIdle(); break;
        case UnitState::Attack: StateAttack(); break;
        case UnitState::Searching: StateSearching(); break;
        case UnitState::AttackTurning: StateAttackTurning(); break;
        case UnitState::Moving: StateMoving(); break;
        case UnitState::Stationary: StateStationary(); break;
        case UnitState::Disarm: StateDisarm(); break;
        case UnitState::Die: break;
        case UnitState::Dead: Dead(); break;
        default:
            if (const char* name = StateName(State()))
                engine::log::Error("Wrong State{}", name);
            else
                engine::log::Error("Wrong State{}", static_cast<std::int32_t>(State()));
            break;
    }
}

void ACreature::StateNone() {
    SearchPacing(10, true);
    if (findTargetState != KV::FindState::Finished) return;
    if (findResultTarget && findResultTarget->IsAlive() && Mover_) {
        Mover_->SetDestiny(findResultTarget->PivotPosition());
        Mover_->CanMove(false);
        AICore_->ClearMemory();
    }
    findResultTarget = nullptr;
    findTargetState = KV::FindState::NotStarted;
}

void ACreature::StateIdle() {
    if (idleInterval > 0) {
        --idleInterval;
        return;
    }
    IBattleManager* manager = CombatBattle::Manager();
    if (manager && manager->State() == BattleManagerMode::Playing)
        SetState(UnitState::Searching);
    else
        --idleInterval;
}

void ACreature::StateAttack() {
    AUnit* target = TargetUnit();
    if (target) {
        const glm::vec3 d = ToTarget();
        if (AngleBetween(Forward(), d) > 5.f) TurnTowards(d, 0.1f);
    }
    if (AttackLock) return;
    if ((actionLimit() & Bit(ActionLimitType::Disarm)) != 0) {
        SetState(UnitState::Disarm);
        return;
    }
    if (!target) {
        SetState(UnitState::Searching);
        return;
    }
    if (!target->IsAlive()) {
        ReleaseTarget();
        return;
    }
    if (TargetCompare()) {
        if (CDCheck()) Attack();
        if (AttackLock || IsTargetAttackable()) return;
        ReleaseTarget();
        return;
    }
    if (engine::Transform* point = HudPoint())
        if (IUnitHud* hud = IUnitHud::Installed())
            hud->ShowSign(point->position() - glm::vec3(0.f, 0.7f, 0.f), 0.4f, "UnAttackableSign");
    ReleaseTarget();
}

void ACreature::StateSearching() {
    IBattleManager* manager = CombatBattle::Manager();
    if (manager && manager->State() == BattleManagerMode::Settlement) {
        SetState(UnitState::None);
        return;
    }
    SearchPacing(10, true);
    if (findTargetState != KV::FindState::Finished) return;
    if (findResultTarget && findResultTarget->IsAlive())
        UseGoalResult();
    else
        ClearGoalResult();
    AUnit* target = TargetUnit();
    if (target && target->IsAlive()) {
        SetState(UnitState::Moving);
        return;
    }
    if (target) ReleaseTarget();
    SetState(UnitState::Idle);
}

void ACreature::StateAttackTurning() {
    ++turnInterval;
    AUnit* target = TargetUnit();
    if (!target || !target->IsAlive()) {
        ReleaseTarget();
        SetState(UnitState::Searching);
        return;
    }
    const glm::vec3 d = ToTarget();
    if (turnInterval > 30 || AngleBetween(Forward(), d) < 10.f) {
        TurnTowards(d, 1.f);
        if (IsAlive()) SetState(UnitState::Attack);
    } else {
        TurnTowards(d, static_cast<float>(turnInterval) * 0.06f);
    }
}

void ACreature::StateMoving() {
    if ((actionLimit() & Bit(ActionLimitType::Stationary)) != 0) {
        ReleaseTarget();
        SetState(UnitState::Stationary);
        return;
    }
    SetFootSteps();
    AUnit* target = TargetUnit();
    if (!target || !target->IsAlive()) {
        ReleaseTarget();
        SetState(UnitState::Searching);
        return;
    }
    SearchPacing(30, false);
    if (findTargetState != KV::FindState::Finished) return;
    if (findResultTarget && findResultTarget != target) {
        UseGoalResult();
        if (AUnit* next = TargetUnit())
            AICore_->SetTarget(next, [this] { ArriveTarget(); }, [this] { SeekFause(); });
    } else {
        ClearGoalResult();
    }
}

void ACreature::StateStationary() {
    if ((actionLimit() & Bit(ActionLimitType::Stationary)) != 0) return;
    AUnit* target = TargetUnit();
    SetState(target && target->IsAlive() ? UnitState::Moving : UnitState::Searching);
}

void ACreature::StateDisarm() {
    AUnit* target = TargetUnit();
    if (target && TargetCompare() && target->IsAlive()) return;
    ReleaseTarget();
    SetState(UnitState::Searching);
}

// --- state and target -----------------------------------------------------------

void ACreature::SetState(UnitState unitState) {
    if (unitState == State()) return;
    const UnitState previous = State();
    LastState_ = previous;
    AUnit* target = TargetUnit();
    if (unitState == UnitState::Moving && !(target && target->IsAlive())) {
        SetState(UnitState::Searching);
        return;
    }
    AUnit::SetState(unitState);
    switch (unitState) {
        case UnitState::Idle:
            AICore_->ClearMovePlan(true);
            PlayAnim(AnimationType::idle, 1.f);
            break;
        case UnitState::Attack:
            if (Mover_) {
                Mover_->SetDestiny(Position());
                Mover_->TurnToObstacle(nullptr);
            }
            PlayAnim(AnimationType::idle, 1.f);
            break;
        case UnitState::Searching:
            if (previous == UnitState::Idle || previous == UnitState::Attack) {
                findInterval = 0;
                if (Mover_) Mover_->TurnToAgent(nullptr);
            }
            break;
        case UnitState::AttackTurning:
            turnInterval = 0;
            if (Mover_) Mover_->SetDestiny(Position());
            AICore_->ClearMovePlan(!(target && target->IsRoadBlocked()));
            break;
        case UnitState::Moving:
            AICore_->SetTarget(target, [this] { ArriveTarget(); }, [this] { SeekFause(); });
            PlayAnim(AnimationType::move, MoveAnimSpeed_);
            break;
        case UnitState::Stationary:
        case UnitState::Disarm:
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

AUnit* ACreature::TargetUnit() const { return dynamic_cast<AUnit*>(Target()); }

AUnit* ACreature::ActiveUnit(std::uint64_t id) const {
    IBattleManager* manager = CombatBattle::Manager();
    return manager ? dynamic_cast<AUnit*>(manager->GetActiveUnitByUniqueID(id)) : nullptr;
}

void ACreature::SetTarget(ICombatUnit* aUnit) {
    AUnit::SetTarget(aUnit);
    if (searchState == SearchState::Passive) searchState = SearchState::Active;
}

void ACreature::ReleaseTarget() {
    AUnit::ReleaseTarget();
    ReleaseAttackLock();
    AICore_->ClearMemory();
}

void ACreature::RePlan() {
    if (!IsAlive()) return;
    AICore_->ClearMemory();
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
    AUnit* given = TargetUnit();
    ReleaseTarget();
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
    IBattleManager* manager = CombatBattle::Manager();
    if (!manager || !manager->UnitEffectMapManager()) return;
    qo_Timer::NextFrameExecute(qo_Timer::Callback(
                                   [this] {
                                       IBattleManager* m = CombatBattle::Manager();
                                       if (UnitTileMapManager* map = m ? m->UnitEffectMapManager() : nullptr)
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
    return fireTF_[index] ? fireTF_[index] : TF();
}

void ACreature::Hide() { AUnit::Hide(); }

} // namespace KV
