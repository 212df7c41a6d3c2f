/*
 * Carries out what the tower kinds share, from set-up to the clean-up before reuse. A kind's state
 * step sets a goal and starts a cycle; from then on timers drive it through turn, animation delay
 * and shot, and back to the turn, until EndAttack clears AttackLock. shootIdx_ and the current
 * target link these steps, and each step reads the target again because it may have gone
 * meanwhile.
 */
#include "battle/units/buildings/ATower.h"

#include <algorithm>

#include "battle/combat/bullets/ABullet.h"
#include "battle/combat/bullets/BulletFactory.h"
#include "battle/combat/CombatBattle.h"
#include "battle/combat/effects/EffectFactory.h"
#include "battle/units/base/HudNumber.h"
#include "battle/units/base/UnitSaveText.h"
#include "battle/units/buildings/BuildingParts.h"
#include "battle/units/creatures/TacticController.h"
#include "core/helpers/VectorExtension.h"
#include "contracts/IBattleModel.h"
#include "contracts/UnitInterActiveObject.h"
#include "core/hub/SingletonHub.h"
#include "core/hub/Source.h"
#include "core/media/AudioSystem.h"
#include "data/model/MagicObject.h"
#include "data/model/Model.h"
#include "data/tables/combat/BulletVODictionary.h"
#include "data/tables/item/ComponentObj.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

namespace KV {

ATower::ATower(TowerType type, std::string objType) : AUnit(UnitType::Tower, std::move(objType)), towerType_(type) {}

ATower::~ATower() = default;

const engine::GameObject* ATower::ViewTemplate() const {
    if (!Source::Battle::UnitTowerPrefabs) return nullptr;
    auto it = Source::Battle::UnitTowerPrefabs->find(VO().Appearance);
    return it == Source::Battle::UnitTowerPrefabs->end() ? nullptr : it->second.get();
}

void ATower::Init(UnitVO vo) {
    AUnit::Init(std::move(vo));
    TurnBodyBack();
    animationAttackPoint_ = VO().BulletBornTime;
    // A death timer left from an earlier life would otherwise set the new tower to Dead.
    dieHandle_.Cancel();
    dieHandle_ = {};
    hpBar_ = {};
    ChangeAttr().ViewHPValue.Bind(Delegate<std::int32_t>(this, &ATower::HpListener));
    addSkill_.clear();
    attackHandle_ = {};
    turnHandle_ = {};
    animationHandle_ = {};
    shootIdx_ = 1;
    // The bullet is built in layers: the table row, or an empty record when the ID is unknown,
    // then a replacement from the magic object, then the battle's modifiers on whatever came out.
    bulletVO_ = Singleton<BulletVODictionary>::Dock().GetBulletInfoByID(VO().Bullet).value_or(BulletVO{});
    IBattleModel* battle = FightRun();
    if (MagicObject* magics = battle ? battle->MagicObj() : nullptr)
        if (std::optional<BulletVO> changed = magics->ChangeBullet(*this)) bulletVO_ = std::move(*changed);
    if (IBattleBody* fight = Fight())
        fight->Modifiers().ModifyBulletVO(VO().ID, CombatIdentify(), bulletVO_);
}

void ATower::InitView() {
    // A second view set-up (a level-up) gives back the box of the first before it takes
    // a new one, so the graphs never keep an obstacle nobody holds.
    obstacle_.Remove();
    AUnit::InitView();
    engine::Transform* root = TF();
    bodyLR_ = BuildingParts::FindDescendant(root, "LR");
    if (!bodyLR_ && root) bodyLR_ = root->Find("Body");
    const char* fires[3] = {"FirePos", "FirePos1", "FirePos2"};
    for (int i = 0; i < 3; ++i) {
        engine::Transform* point = BuildingParts::FindDescendant(root, fires[i]);
        fireTF_[i] = point ? point : root;
    }
    navObstacle_.Find(GO());
    // The builder places the tower after its set-up: the cells and the box follow on the
    // next tick, where it stands then.
    qo_Timer::NextFrameExecute(qo_Timer::Callback([this] { PlaceOnField(); }, "ATower.PlaceOnField"), &placeHandle_);
}

void ATower::PlaceOnField() {
    if (!TF()) return;
    RefreshPositions();
    BuildingParts::MarkFootprint(*this, MapCellEffectType::Obstacle, -1.f, 0, 2, 7);
    obstacle_.Place(BuildingParts::FootprintBounds(*this));
}

engine::Transform* ATower::FireTF(std::int32_t index) const {
    return index >= 0 && index < 3 ? fireTF_[index] : nullptr;
}

bool ATower::TargetCompare(ICombatUnit* target) const {
    if (!target) return false;
    const std::int32_t type = target->CurAttr().Type();
    // Entries are bit masks: entry 6 matches type 2 (6 & 2 = 2), entry 4 does not. An empty
    // sequence matches nothing.
    return std::any_of(VO().TargetSequence.begin(), VO().TargetSequence.end(),
                       [type](std::int32_t entry) { return (entry & type) > 0; });
}

bool ATower::TargetValid() const {
    ICombatUnit* target = Target();
    return target && target->IsAlive() && TargetCompare(target);
}

void ATower::SetState(UnitState state) {
    if (state == State()) return;
    AUnit::SetState(state);
    if (state == UnitState::Die) {
        // A dying tower's chain can stop without reaching EndAttack, so the lock is cleared here.
        AttackLock = false;
    } else if (state == UnitState::Attack) {
        // The turn back to rest would work against the aiming rotation on the same transform.
        if (initTween_) initTween_->Kill();
        initTween_.reset();
    }
}

void ATower::OnUpdate() {
    AUnit::OnUpdate();
    OnStateUpdate();
}

// --- the attack cycle ---

void ATower::Attack() {
    ICombatUnit* target = Target();
    if (!target || !target->IsAlive()) return;
    StartAttackCycle(CurAttr().AtkCD());
}

// The lock is set before the chain starts because ProceedAttackProcess can end the attack at once,
// for instance with AtkCount 0; set afterwards it would stay on with no chain left to clear it.
void ATower::StartAttackCycle(float cooldown) {
    SetAttackLock();
    CD(cooldown);
    shootIdx_ = 1;
    ProceedAttackProcess();
}

// shootIdx_ starts at 1 and moves on when a cycle finds the target dead; -1 means no chain is
// running. With AtkCount 2, two Fire steps on a dead target take it to 2 and then 3, and 2 >= 3
// fails, so the attack ends. EndAttack must not start a new cycle itself, since the -1 written
// after it would stop that cycle.
void ATower::ProceedAttackProcess() {
    if (!IsAlive() || shootIdx_ == -1) return;
    if (CurAttr().AtkCount() >= shootIdx_ && Target()) {
        TurnToTarget();
        return;
    }
    EndAttack();
    shootIdx_ = -1;
}

// The turn fills what the shot delay leaves of the interval: interval 1 and delay 0.3 give a turn
// of 0.7, so shots come 1 second apart. With interval 0.2 the turn takes 0 and the delay alone
// spaces the shots.
void ATower::TurnToTarget() {
    // An attack interval shorter than the shot's delay turns at once.
    turnTime_ = std::max(0.f, CurAttr().AttackInterval() - animationAttackPoint_);
    ICombatUnit* target = Target();
    aimID_ = target->UniqueID();
    if (bodyLR_) {
        const engine::Vector3 at = ABullet::PivotPosition(target);
        const engine::Vector3 dir = BuildingParts::Flat(bodyLR_->position(), at);
        if (dir.x != 0.f || dir.z != 0.f) {
            engine::Vector3 angles = BuildingParts::LookAngles(dir);
            engine::Tweens::ShortestAngles(bodyLR_->eulerAngles(), angles);
            engine::Tweens::Rotate(*bodyLR_, angles, turnTime_);
        }
    }
    turnHandle_.Cancel();
    qo_Timer::In(turnTime_, qo_Timer::Callback([this] { AttackMovement(); }, "ATower.AttackMovement"), &turnHandle_);
}

void ATower::AttackMovement() {
    ICombatUnit* target = Target();
    if (!target) {
        EndAttack();
        shootIdx_ = -1;
        return;
    }
    if (target->UniqueID() != aimID_) {
        ProceedAttackProcess();
        return;
    }
    animationHandle_.Cancel();
    qo_Timer::In(animationAttackPoint_, qo_Timer::Callback([this] { Fire(); }, "ATower.Fire"), &animationHandle_);
}

void ATower::Fire() {
    ICombatUnit* target = Target();
    // Only a cycle without a living target advances the index, so AtkCount does not limit the
    // shots at a living one.
    if (target && target->IsAlive())
        ShootAt(*target);
    else
        ++shootIdx_;
    ProceedAttackProcess();
}

void ATower::ShootAt(ICombatUnit& target) {
    if (bodyLR_ && TF()) {
        engine::Vector3 at = ABullet::PivotPosition(&target);
        at.y = TF()->position().y;
        BuildingParts::LookAlong(*bodyLR_, BuildingParts::Flat(bodyLR_->position(), at));
    }
    std::unique_ptr<UnitInterActiveObject> hit = MakeHitRecord(&target);
    // The index stays 1 while shots find the target alive, so these carry the component skills;
    // once a cycle has found it dead, later shots of the chain go without.
    if (shootIdx_ == 1) hit->AddSkills.insert(hit->AddSkills.end(), addSkill_.begin(), addSkill_.end());
    if (ABullet* bullet = BulletFactory::BuildBullet(Fight(), bulletVO_, std::move(hit))) bullet->Shoot(shootIdx_);
}

AUnit* ATower::SearchGoal(bool damagedOnly) {
    IBattleBody* fight = Fight();
    if (!fight) return nullptr;
    AttributeCurVO& attr = CurAttr();
    const float rangeMin = attr.RangeMin();
    const float rangeMax = attr.RangeMax();
    const TacticController& tactics = Singleton<TacticController>::Dock();
    // Entries are tried in order and the first with a candidate wins, however good the units of a
    // later entry are; the tactic only chooses within one entry.
    for (std::int32_t entry : VO().SearchSequence) {
        AUnit* best = nullptr;
        for (const auto& [id, candidate] : fight->Units().ActiveUnits()) {
            auto* unit = dynamic_cast<AUnit*>(candidate);
            if (!unit || unit == this || !unit->IsAlive()) continue;
            if (damagedOnly && unit->CurHP() >= unit->CurAttr().HP()) continue;
            // The relation is a single bit, so Camp can combine them: Camp 3 accepts 1 and 2 and
            // refuses 4.
            if ((SideRelation(CombatIdentify(), unit->CombatIdentify()) & VO().Camp) == 0) continue;
            if ((entry & unit->CurTypeFlags()) <= 0) continue;
            const float radius = unit->VO().HitRadius;
            // The hit radius widens the band on both sides: range 2 to 5 and radius 0.5 accept 1.5
            // to 5.5.
            if (VectorExtension::InDistance(unit->PivotPosition(), PivotPosition(), rangeMin - radius,
                                            rangeMax + radius) != 0)
                continue;
            best = tactics.CompareUnit(this, best, unit, VO().Tactic);
        }
        if (best) return best;
    }
    return nullptr;
}

std::int32_t ATower::SideRelation(Combater self, Combater other) {
    if (self == other) return 2;
    const bool enemyAndPlayer = (self == Combater::Enemy && other == Combater::Player) ||
                                (self == Combater::Player && other == Combater::Enemy);
    return enemyAndPlayer ? 1 : 4;
}

void ATower::SetGoal(AUnit* unit) {
    // A null goal leaves the present target in place; letting go takes ReleaseTarget.
    if (unit) SetTarget(unit);
}

void ATower::TurnBodyTowards(const ICombatUnit& target) {
    if (!bodyLR_ || !target.TF()) return;
    const engine::Vector3 d = BuildingParts::Flat(PivotPosition(), target.TF()->position());
    if (d.x == 0.f && d.z == 0.f) return;
    const engine::Vector3 forward = bodyLR_->forward();
    const float lengths = glm::length(forward) * glm::length(d);
    const float cosine = lengths > 0.f ? glm::dot(forward, d) / lengths : 1.f;
    // Rounding can push the cosine just past 1, where acos gives NaN.
    const float angle = glm::degrees(std::acos(std::clamp(cosine, -1.f, 1.f)));
    // Below 3 degrees the body snaps onto the target. Otherwise it moves a tenth of the way per
    // call: a d of length 1 at right angles to a unit forward gives (0.1, 0.9), a turn of about 6
    // degrees.
    BuildingParts::LookAlong(*bodyLR_, angle < 3.f ? d : forward + (d - forward) * 0.1f);
}

void ATower::StopTimers() {
    attackHandle_.Cancel();
    turnHandle_.Cancel();
    animationHandle_.Cancel();
}

void ATower::TurnBodyBack() {
    if (initTween_) initTween_->Kill();
    initTween_.reset();
    if (bodyLR_) initTween_ = engine::Tweens::LocalRotate(*bodyLR_, engine::Vector3(0.f), TurnBackTime);
}

// --- hits, healing, death ---

void ATower::Damage(std::int32_t damage, const UnitInterActiveObject* attach, const ASkill* skill) {
    const char* tag = HudNumber::DamageTag(attach, skill);
    if (!BuildingHud::Hit(*this, inHit_, damage, attach, skill, Position() + HUDTextOffset_, tag)) return;
    // Death takes two steps: Die at once, then Dead after 0.2 seconds through a handle that Init
    // and OnDormancy can cancel.
    SetState(UnitState::Die);
    qo_Timer::In(DieDelay, qo_Timer::Callback([this] { SetState(UnitState::Dead); }, "ATower.Dead"), &dieHandle_);
}

void ATower::RecoverHP(std::int32_t value) { BuildingHud::Recover(*this, value, Position() + HUDTextOffset_); }

void ATower::Dead() {
    AUnit::Dead();
    ChangeAttr().ViewHPValue.DeBind(Delegate<std::int32_t>(this, &ATower::HpListener));
    EffectFactory::BuildEffect(EffectType::Tower_DeathEffect, PivotPosition(), 5.f);
    Singleton<AudioSystem>::Dock().PlayAudio("SE_TowerDeath");
    if (IBattleBody* fight = Fight()) fight->Units().DestroyBuilding(this);
}

void ATower::OnHpChanged(std::int32_t /*hp*/) { hpBar_.OnHpChanged(*this, true); }

// --- component hooks ---

void ATower::AddictiveSkill(const ComponentObj& entry, bool isAdd) {
    if (isAdd) {
        addSkill_.push_back(entry.SkillID);
        return;
    }
    // Removes one entry only, so a skill granted by two components survives the loss of one.
    auto it = std::find(addSkill_.begin(), addSkill_.end(), entry.SkillID);
    if (it != addSkill_.end()) addSkill_.erase(it);
}

void ATower::ChangeBulletShape(const ComponentObj& entry, bool isAdd) {
    bulletVO_.Appearance = isAdd ? static_cast<std::int32_t>(entry.Value) : 0;
}

// --- level, reset, save text ---

void ATower::LevelUP() {
    AUnit::LevelUP();
    if (HasAttributes()) ChangeAttr().ViewHPValue.SetProperty(CurAttr().HP());
}

void ATower::Reset() {
    AUnit::Reset();
    TurnBodyBack();
    hpBar_.Recycle(*this);
}

std::string ATower::ToSaveValue() const { return UnitSaveText::WithHp(*this); }

void ATower::FromSaveValue(const std::string& value) { UnitSaveText::MountComponents(*this, value); }

// --- recycling ---

void ATower::OnDormancy() {
    BuildingParts::MarkFootprint(*this, MapCellEffectType::Obstacle, -10.f, 0, 0, 0);
    dieHandle_.Cancel();
    // A placement still waiting would mark the cells again after they were given back.
    placeHandle_.Cancel();
    obstacle_.Remove();
    shootIdx_ = -1;
    AttackLock = false;
    StopTimers();
    addSkill_.clear();
    if (initTween_) initTween_->Kill();
    initTween_.reset();
    // These point into the view, so they are dropped before the base puts the unit away.
    bodyLR_ = nullptr;
    for (auto& point : fireTF_) point = nullptr;
    hpBar_.Recycle(*this);
    ChangeAttr().ViewHPValue.DeBind(Delegate<std::int32_t>(this, &ATower::HpListener));
    bulletVO_ = BulletVO{};
    navObstacle_.Forget();
    AUnit::OnDormancy();
}

} // namespace KV
