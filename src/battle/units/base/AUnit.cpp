/*
 * Carries a unit from a copied record through its fight and back to an empty, reusable object.
 * Init rebuilds the data at once but leaves buffs and star effects to a timer callback, and a unit
 * joining a running fight waits on a second timer before it may act. Stats, buffs and views live
 * in part objects, so the order in which these parts are filled and emptied matters here. Units
 * are tied by raw pointers in both directions: a unit knows its target, and the target lists its
 * watchers and attackers, so these links have to be undone before a unit is reused.
 */
#include "battle/units/base/AUnit.h"

#include <algorithm>

#include "battle/combat/buffs/BuffFactory.h"
#include "battle/combat/CombatBattle.h"
#include "battle/units/base/UnitShape.h"
#include "contracts/IBattleModel.h"
#include "contracts/IUnitProgression.h"
#include "contracts/Services.h"
#include "core/hub/FlowProcess.h"
#include "core/media/GOPool.h"
#include "core/hub/SingletonHub.h"
#include "data/model/MagicObject.h"
#include "data/model/Model.h"
#include "data/tables/level/LevelVODictionary.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace KV {

AUnit::AUnit(UnitType type, std::string objType) : AObject(std::move(objType)), unitType_(type) {}

AUnit::~AUnit() = default;

void AUnit::OnDispose() {
    // Only a unit disposed without being handed back still has its scene object.
    DropScene();
    // Cleared here and not in OnDormancy, which still needs the fight to detach the unit's map
    // effects.
    fight_ = nullptr;
    AObject::OnDispose();
}

void AUnit::Init(UnitVO vo) {
    CombatIdentify_ = static_cast<Combater>(vo.CombaterIdentity);
    // The player's levels and worn items edit the record copy before the battle's own modifiers.
    const IUnitProgression& progression = Services::Get<IUnitProgression>();
    // All edits go into the by-value copy, and they come before the shape and the attributes
    // because both are computed from the edited record.
    progression.EditUnitVO(vo);
    if (IBattleBody* fight = Fight()) fight->Modifiers().ModifyUnitVO(vo.ID, CombatIdentify_, vo);
    vo_ = std::move(vo);
    Shape_ = UnitShape::GetShape(vo_);

    // The qualified call runs the base release even where a kind overrides it. A target left from
    // earlier would otherwise keep this unit in its watcher list.
    if (target_) AUnit::ReleaseTarget();
    cd_ = 0.f;
    actionLimit_ = 0;
    PreState_ = 0;
    killCredited_ = false;
    attackers_.clear();
    damageColorHandle_ = {};
    components_.Forget();

    attrs_.Build(vo_);
    progression.GrantBonuses(static_cast<ICombatUnit&>(*this));
    // Reset follows the bonuses, so the unit starts with full hit points over its final stats.
    attrs_.Reset();
    AttackLock = false;

    onInitedHandle_ = {};
    // Outside the battle flow the unit gets data only: no view, and no OnInited to add buffs or
    // star effects.
    if (FlowProcess::IsIn(GameState::BattleFlow)) {
        InitView();
        qo_Timer::NextFrameExecute(qo_Timer::Callback([this] { OnInited(); }, "AUnit.OnInited"), &onInitedHandle_);
    }
}

IBattleModel* AUnit::FightRun() const { return fight_ ? fight_->Run() : nullptr; }

// The flow is tested again because it may have changed between Init and this callback.
void AUnit::OnInited() {
    if (!FlowProcess::IsIn(GameState::BattleFlow)) return;
    InitBuffAndComponent();
    ApplyStarLevel();
    IBattleModel* battle = FightRun();
    if (battle && battle->BattleType() == BattleType::NormalBattle && tf_) {
        // Each star adds 5 percent: star level 0 gives 1.0, star level 2 gives 1.1.
        const float scale = 1.f + 0.05f * static_cast<float>(StarLevel);
        tf_->SetLocalScale({scale, scale, scale});
    }
    IBattleBody* fight = Fight();
    // Only a unit already on the field of a running fight takes the delayed entry; one placed
    // before the start is armed when the fight starts.
    if (fight && fight->Life().IsStartFight() && fight->Units().ActiveUnits().contains(UniqueID()) &&
        unitType_ != UnitType::Deliver) {
        SetState(UnitState::None);
        SetFlush(true);
        activeUnitHandle_ = {};
        // The callback captures this, so its handle is kept for OnDormancy to cancel.
        qo_Timer::In(1.f,
                     qo_Timer::Callback(
                         [this] {
                             Arm();
                             SetFlush(false);
                         },
                         "AUnit.Arm"),
                     &activeUnitHandle_);
    }
}

void AUnit::Arm() {
    ActiveBuffTriggers();
    SetState(UnitState::Idle);
}

// StarLevel counts from 0 while the table is asked for StarLevel + 1, so an unstarred unit reads
// level 1 of its group. A group of 0, in the record or in the row found, means no star effects.
void AUnit::ApplyStarLevel() {
    if (vo_.StarLevelGroup == 0) return;
    const LevelVO& level =
        Singleton<LevelVODictionary>::Dock().GetLevelVOByGroupIdAndLevel(vo_.StarLevelGroup, StarLevel + 1);
    if (level.LevelGroup == 0) return;
    for (const BuffGroup& group : level.Function) {
        if (group.Type == 0) {
            // Type 0 holds pairs of attribute ID and amount. With the values 5, 10, 7 the pair (5,
            // 10) is applied and the lone 7 is skipped; an empty list runs no step.
            for (std::size_t i = 0; i + 1 < group.Values.size(); i += 2) {
                ComponentObj effect;
                effect.AttributeID = group.Values[i];
                effect.Value = static_cast<float>(group.Values[i + 1]);
                SetAttribute(effect, true);
            }
        } else if (group.Type == 1) {
            for (std::int32_t buff : group.Values) AddBuff(buff, nullptr);
        }
    }
}

void AUnit::InitBuffAndComponent() {
    for (std::int32_t buff : vo_.Buff) AddBuff(buff, nullptr);
    IBattleModel* battle = FightRun();
    if (MagicObject* magics = battle ? battle->MagicObj() : nullptr) magics->AttachMagicToUnit(*this);
}

void AUnit::ActiveBuffTriggers() { buffs_.ActiveBuffTriggers(); }

void AUnit::OnUpdate() {
    RefreshPositions();
    if (hud_.IsShowPlugSlot()) FollowPlugSlotView();
    FollowStarUI();
    // Removals and view following come before the time-scale test, so they go on while time stands
    // still; only the time triggers stop.
    buffs_.ExecuteRemoveBuffs();
    if (engine::Time::timeScale() <= 0.001f) return;
    // Time triggers count down and fire only while the unit fights.
    IBattleBody* fight = Fight();
    if (!fight || !fight->Life().IsStartFight() || !fight->Units().ActiveUnits().contains(UniqueID())) return;
    buffs_.UpdateTimeTriggers(engine::Time::deltaTime());
}

// Without a transform the unit counts as parked at FarParking on all three axes, and without a
// pivot the pivot position equals the unit's own.
void AUnit::RefreshPositions() {
    Position_ = tf_ ? tf_->position() : glm::vec3(FarParking);
    if (pivot_)
        PivotPosition_ = pivot_->position();
    else
        PivotPosition_ = Position_;
}

// Compares the old state with the new one, so state_ is assigned last. Idle to Attack adds this
// unit to the target's attackers, Attack to AttackTurning removes it, and going back to Attack
// adds it again. A target that is not an AUnit has no such list.
void AUnit::SetState(UnitState unitState) {
    AUnit* target = dynamic_cast<AUnit*>(target_);
    if (unitState == UnitState::Attack && state_ != UnitState::Attack && target) target->AddAttacker(this);
    const bool leavesAttack = state_ == UnitState::Attack && unitState != UnitState::Attack;
    const bool leavesTurning = state_ == UnitState::AttackTurning && unitState != UnitState::Attack;
    if ((leavesAttack || leavesTurning) && target) target->RemoveAttacker(this);
    state_ = unitState;
}

void AUnit::SetTarget(ICombatUnit* unit) {
    // The old target no longer tells this unit when it leaves the field.
    if (target_ && target_ != unit) target_->RemoveWatcher(this);
    // Setting the same target again changes nothing, since AddWatcher ignores duplicates.
    target_ = unit;
    if (unit) unit->AddWatcher(this);
}

// Undoes both links, attacker and watcher, before forgetting the target; the unit's state is left
// as it is.
void AUnit::ReleaseTarget() {
    if (target_) {
        if (AUnit* target = dynamic_cast<AUnit*>(target_)) target->RemoveAttacker(this);
        target_->RemoveWatcher(this);
    }
    target_ = nullptr;
}

void AUnit::AddWatcher(IWatchTarget* watcher) {
    if (watcher && std::find(watchers_.begin(), watchers_.end(), watcher) == watchers_.end())
        watchers_.push_back(watcher);
}

void AUnit::RemoveWatcher(IWatchTarget* watcher) {
    watchers_.erase(std::remove(watchers_.begin(), watchers_.end(), watcher), watchers_.end());
}

void AUnit::AddAttacker(AUnit* unit) {
    if (unit && std::find(attackers_.begin(), attackers_.end(), unit) == attackers_.end()) attackers_.push_back(unit);
}

void AUnit::RemoveAttacker(AUnit* unit) {
    attackers_.erase(std::remove(attackers_.begin(), attackers_.end(), unit), attackers_.end());
}

// True when the two bit masks share a bit: flags 6 match a tested 4 but not a tested 1. A unit
// without attributes matches nothing.
bool AUnit::IsContainAttackTargetType(AttackTargetType at) {
    return attrs_.Has() &&
           (static_cast<std::int32_t>(at) & static_cast<std::int32_t>(attrs_.Cur().AttackTargetType())) != 0;
}

std::int32_t AUnit::CurTypeFlags() const { return attrs_.Has() ? attrs_.Cur().Type() : 0; }

// Looks the next record up once and keeps it until LevelUP uses it or OnDormancy drops it.
void AUnit::PrepareLevelUP() {
    if (!NextLvVO_) NextLvVO_ = Singleton<UnitVODictionary>::Dock().GetUnitVOByID(vo_.NextLv);
}

void AUnit::LevelUP() {
    PrepareLevelUP();
    // A record with ID 0 means there is no next level, and the unit stays unchanged.
    if (!NextLvVO_ || NextLvVO_->ID == 0) {
        NextLvVO_.reset();
        return;
    }
    vo_ = std::move(*NextLvVO_);
    // A moved-from optional still counts as filled. Without this reset the next PrepareLevelUP
    // would keep the spent record instead of looking up the new NextLv.
    NextLvVO_.reset();
    // The modifiers and the current hit points stay; only the stats over the record change.
    attrs_.Rebuild(vo_);
    // Taken before the old scene object goes, so that the new level's view stands in the same
    // place.
    const glm::vec3 at = Position_;
    if (go_ && FlowProcess::IsIn(GameState::BattleFlow)) {
        DropScene();
        InitView();
        SetActorPosition(at);
        RefreshPositions();
    }
}

void AUnit::Hide() {
    if (go_) go_->SetActive(false);
}

void AUnit::Show() {
    if (go_) go_->SetActive(true);
}

bool AUnit::IsHide() const { return !go_ || !go_->activeSelf(); }

void AUnit::Hook() {
    SetTriggersOff();
    SetState(UnitState::None);
    Hide();
}

// Always returns to Idle, whatever state the unit had before Hook.
void AUnit::UnHook() {
    SetTriggersOn();
    SetState(UnitState::Idle);
    Show();
}

void AUnit::SetActorPosition(const glm::vec3& pos) {
    if (tf_) tf_->SetPosition(pos);
}

void AUnit::SetActorRotation(const glm::quat& rotation) {
    if (tf_) tf_->SetRotation(rotation);
}

void AUnit::OnDormancy() {
    // Every kind leaves its target here, once: a recycled unit stays in no live
    // unit's watcher list, and a rebuilt one starts with no aim.
    AUnit::ReleaseTarget();
    SetState(UnitState::None);
    // Both timers call back into this object, so they must be cancelled before the unit can be
    // reused.
    onInitedHandle_.Cancel();
    activeUnitHandle_.Cancel();
    onInitedHandle_ = {};
    activeUnitHandle_ = {};
    attackers_.clear();
    IsRoadBlocked_ = false;
    HidePlugSlotView();
    damageColorHandle_.Cancel();
    // A unit handed back while hooked has its triggers off; turning them on keeps that from
    // reaching its next use.
    SetTriggersOn();
    buffs_.OnDormancy();
    if (IBattleBody* fight = Fight()) {
        fight->MapView().DetachUnitEffectPosByUnit(this);
        fight->MapView().DetachUnitEffectRotateByUnit(this);
    }
    ReleaseViews();
    DropScene();
    components_.Release(true);
    NextLvVO_.reset();
    attrs_.Clear();
    PathFindingPoints_.clear();
    std::vector<IWatchTarget*> watchers;
    // Each watcher's ReleaseTarget calls RemoveWatcher on this unit. The swap lets that call work
    // on the emptied member while the loop walks the local list undisturbed.
    watchers.swap(watchers_);
    for (IWatchTarget* watcher : watchers) watcher->ReleaseTarget();
    watchers_.clear();
    vo_ = UnitVO{};
}

void AUnit::ReleaseViews() {
    tint_.Release();
    ReleaseCircle();
    ClearTargetSign();
    HideStarUI();
    animation_.Release();
    shadows_.Release();
}

// The pointer is copied first because SetGO(nullptr) unbinds the object before it goes back to the
// pool. With nothing bound the call does nothing, so OnDispose may repeat it after OnDormancy.
void AUnit::DropScene() {
    if (!go_) return;
    engine::GameObject* go = go_;
    SetGO(nullptr);
    GOPool::Recycle(go);
}

} // namespace KV
