/*
 * Keeps the hero's special skills and runs their delivery as a chain of timers. Edited copies of
 * the skill records lie in a table, and a list in order of adding gives the index that delivery
 * and cooldown views use. A delivery picks target and bullets, takes the lock and starts the
 * cooldown; then it aims, plays the animation, fires a volley and goes round again until the
 * volley count is passed. Lock, target, bullets and both timers are given up together in one
 * release, which set-up, hand-back and removal of the delivered skill also use.
 */
#include "battle/units/creatures/Hero.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "battle/combat/bullets/ABullet.h"
#include "battle/combat/effects/AEffect.h"
#include "battle/combat/BattleSignals.h"
#include "battle/combat/bullets/BulletFactory.h"
#include "battle/combat/CombatBattle.h"
#include "battle/combat/effects/EffectFactory.h"
#include "contracts/IHeroPages.h"
#include "contracts/Services.h"
#include "contracts/IBattleModel.h"
#include "contracts/UnitInterActiveObject.h"
#include "core/hub/FlowProcess.h"
#include "core/hub/SingletonHub.h"
#include "core/media/AudioSystem.h"
#include "data/model/Model.h"
#include "data/store/DataBase.h"
#include "data/tables/combat/BulletVODictionary.h"
#include "data/tables/combat/HeroSkillVODictionary.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace KV {

namespace {
// The integer key/value entry the hero-skill tutorial counts in (1 once it is done).
constexpr const char* FirstDeliverSkillKey = "FirstDeliverSkill";
constexpr float TimeFlixScale = 0.2f;
} // namespace

// --- set-up ---------------------------------------------------------------------

void Hero::Init(UnitVO vo) {
    AWarrior::Init(std::move(vo));
    SpecialSkillList_.clear();
    SpecialSkills.clear();
    SpecialSkillCds.clear();
    CDViewBind.clear();
    specialSkillTurnHandle.Cancel();
    specialSkillAnimationHandle.Cancel();
    ReleaseSpecialSkillAttackLock();
    specialSkillShootIdx = 1;
    guideChecked_ = false;
    guidePending_ = false;
    // Stays behind the clears above, which would wipe skills given to the hero any earlier.
    if (FlowProcess::IsIn(GameState::BattleFlow))
        if (IBattleBody* fight = Fight()) fight->Units().WeaponHero(this);
}

void Hero::InitView() {
    AWarrior::InitView();
    meshs = GO() ? GO()->GetComponentsInChildren<engine::SkinnedMeshRenderer>() : std::vector<engine::SkinnedMeshRenderer*>{};
    // The first mesh's layer stands for all of them: SetGoToUnitLayer puts every mesh back on this
    // one value.
    if (!meshs.empty()) unitOriginLayer = meshs.front()->gameObject().layer();
}

void Hero::OnDormancy() {
    // The delegate points at this hero, so it is withdrawn before the meshes it would walk are
    // forgotten.
    if (IBattleBody* fight = Fight())
        fight->MapView().ReleaseTimeFlixCallback(Delegate<>(this, &Hero::SetGoToUnitLayer));
    unitOriginLayer = 0;
    meshs.clear();
    ReleaseSpecialSkillAttackLock();
    // Runs before the base hand-back, since removing buffs and telling the views still use this
    // unit's buffs and record.
    RemoveAllSpecialSkill();
    specialSkillTurnHandle.Cancel();
    specialSkillAnimationHandle.Cancel();
    AWarrior::OnDormancy();
}

void Hero::SetGoToUnitLayer() {
    for (engine::SkinnedMeshRenderer* mesh : meshs) mesh->gameObject().SetLayer(unitOriginLayer);
}

// --- skill table ----------------------------------------------------------------

std::optional<UnitSkillVO> Hero::EditedSkill(std::int32_t skillId) {
    std::optional<UnitSkillVO> record = Singleton<HeroSkillVODictionary>::Dock().GetHeroSkillVOByID(skillId);
    if (!record) {
        engine::log::Warning("Hero {}: unit skill {} is not in the unit-skill table; the skill is left out",
                             VO().ID, skillId);
        return std::nullopt;
    }
    IBattleBody* fight = Fight();
    // The battle's edits apply only in a started fight or in the battle flow; the hero's own edits
    // below apply in either case. A skill added earlier picks up the battle's edits when
    // ActiveEditEffect reads it again.
    if (fight && (fight->Life().IsStartFight() || FlowProcess::IsIn(GameState::BattleFlow)))
        fight->Modifiers().ModifyUnitSkillVO(VO().ID, Side(), *record);
    EffectEditUnitSkillVO(*record);
    return record;
}

void Hero::AddSpecialSkill(std::int32_t skillId) {
    // Adding a held skill again does nothing, so its buffs are not doubled and a running cooldown
    // is not reset.
    if (SpecialSkills.contains(skillId)) return;
    std::optional<UnitSkillVO> record = EditedSkill(skillId);
    if (!record) return;
    // A Type 2 skill gets neither buffs nor a cooldown here; its buffs first come with
    // ActiveEditEffect.
    if (record->Type == PassiveSkill) {
        for (std::int32_t buff : record->Value) AddBuff(buff, this);
    } else if (record->Type == ActiveSkill) {
        // The listener looks the skill up by id on each call, so it stays valid when
        // ActiveEditEffect replaces the record.
        SpecialSkillCds[skillId] = std::make_unique<CFloat>(
            0.f, CFloat::Listener([this, skillId](float value) { CDViewBindFunc(skillId, value); }));
    }
    SpecialSkills[skillId] = std::move(*record);
    SpecialSkillList_.push_back(skillId);
}

void Hero::RemoveSpecialSkill(std::int32_t skillId) {
    auto it = SpecialSkills.find(skillId);
    if (it == SpecialSkills.end()) return;
    const UnitSkillVO& record = it->second;
    if (record.Type == PassiveSkill) {
        for (std::int32_t buff : record.Value) RemoveBuff(buff);
    } else if (record.Type == ActiveSkill) {
        // Taking away the skill being delivered ends the delivery at once: pending timers are
        // cancelled and the remaining volleys are dropped.
        if (specialSkillLock && deliveredSpecialSkill && deliveredSpecialSkill->ID == skillId)
            ReleaseSpecialSkillAttackLock();
        if (auto views = CDViewBind.find(skillId); views != CDViewBind.end()) {
            // The list is copied and unbound before the calls, so a view may bind or unbind from
            // inside its call without disturbing the loop.
            const std::vector<CDView> calls = views->second;
            CDViewBind.erase(views);
            // The fraction -1 tells a removed skill from a ready one, which reports 0.
            for (const CDView& view : calls) view(VO().ID, 0.f, -1.f);
        }
        if (auto cd = SpecialSkillCds.find(skillId); cd != SpecialSkillCds.end()) {
            cd->second->ClearBind();
            SpecialSkillCds.erase(cd);
        }
    }
    SpecialSkills.erase(skillId);
    std::erase(SpecialSkillList_, skillId);
}

void Hero::RemoveAllSpecialSkill() {
    std::vector<std::int32_t> ids;
    // The ids are gathered first because RemoveSpecialSkill erases from the map this loop walks.
    for (const auto& [id, record] : SpecialSkills) ids.push_back(id);
    for (std::int32_t id : ids) RemoveSpecialSkill(id);
    SpecialSkills.clear();
    SpecialSkillList_.clear();
    SpecialSkillCds.clear();
    // RemoveSpecialSkill unbinds views of active skills only; those bound to skills of another
    // type go here.
    CDViewBind.clear();
}

const UnitSkillVO* Hero::SpecialSkill(std::int32_t skillId) const {
    auto it = SpecialSkills.find(skillId);
    return it == SpecialSkills.end() ? nullptr : &it->second;
}

float Hero::SpecialSkillCD(std::int32_t skillId) const {
    auto it = SpecialSkillCds.find(skillId);
    return it == SpecialSkillCds.end() ? 0.f : it->second->Value();
}

void Hero::HandSkillCD(float time) {
    for (auto& [id, cd] : SpecialSkillCds) {
        if (cd->Value() <= 0.f) continue;
        const float left = cd->Value() - time;
        // A tiny remainder is cut to 0, since delivery refuses any cooldown above 0: 0.01 seconds
        // less 0.00995 leaves 0.00005, and the skill is ready now instead of a frame later.
        cd->SetProperty(left < 0.0001f ? 0.f : left);
    }
}

void Hero::HandSkillCDPercent(float cdpercent) {
    for (auto& [id, cd] : SpecialSkillCds) {
        if (cd->Value() <= 0.f) continue;
        // Takes a share of the time still left, not of the full cooldown: with 8 seconds left,
        // 0.25 leaves 6. A share of 1 or more makes the skill ready.
        const float left = cd->Value() * (1.f - cdpercent);
        cd->SetProperty(left <= 0.f ? 0.f : left);
    }
}

// Rebuilds each held record from the table with the current edits. Passive buffs and running
// cooldowns are left alone; only Type 2 buffs are taken off and put on again.
void Hero::ActiveEditEffect() {
    AWarrior::ActiveEditEffect();
    std::vector<std::int32_t> ids;
    for (const auto& [id, record] : SpecialSkills) ids.push_back(id);
    for (std::int32_t id : ids) {
        UnitSkillVO& held = SpecialSkills[id];
        // The old buffs come off by the old record's list, before the fresh record replaces it,
        // because the edits may have changed the ids.
        if (held.Type == EditRefreshedSkill)
            for (std::int32_t buff : held.Value) RemoveBuff(buff);
        std::optional<UnitSkillVO> fresh = EditedSkill(id);
        // When the table has no record, the old one stays held, but its Type 2 buffs are already
        // off.
        if (!fresh) continue;
        if (fresh->Type == EditRefreshedSkill)
            for (std::int32_t buff : fresh->Value) AddBuff(buff, this);
        SpecialSkills[id] = std::move(*fresh);
    }
}

// --- cooldown view --------------------------------------------------------------

void Hero::AddCDViewBindFunc(const CDView& func, std::int32_t idx) {
    if (idx < 0 || idx >= static_cast<std::int32_t>(SpecialSkillList_.size())) return;
    // The index is turned into a skill id at once, so the binding stays with its skill when the
    // removal of another one shifts the list.
    const std::int32_t skillId = SpecialSkillList_[idx];
    CDViewBind[skillId].push_back(func);
    auto cd = SpecialSkillCds.find(skillId);
    const UnitSkillVO* record = SpecialSkill(skillId);
    // The new view is called right away, so one bound in mid-cooldown does not wait for the next
    // change: 3 seconds left of 12 gives the fraction 0.25.
    if (cd != SpecialSkillCds.end() && record && func) {
        const float value = cd->second->Value();
        func(VO().ID, value, record->Cooldown != 0.f ? value / record->Cooldown : 0.f);
    }
}

void Hero::RemoveCDViewBindFuncByIDX(std::int32_t idx) {
    if (idx < 0 || idx >= static_cast<std::int32_t>(SpecialSkillList_.size())) return;
    CDViewBind.erase(SpecialSkillList_[idx]);
}

void Hero::RemoveCDViewBindFuncBySkillID(std::int32_t skillID) { CDViewBind.erase(skillID); }

void Hero::CDViewBindFunc(std::int32_t skillId, float value) {
    const UnitSkillVO* record = SpecialSkill(skillId);
    // A cooldown of 0 has no fraction to report, and the division below would fail on it.
    if (!record || record->Cooldown == 0.f) return;
    auto views = CDViewBind.find(skillId);
    if (views == CDViewBind.end()) return;
    // Works on a copy, because a view may change the bindings while it is being called.
    const std::vector<CDView> calls = views->second;
    for (const CDView& view : calls)
        if (view) view(VO().ID, value, value / record->Cooldown);
}

// --- per frame ------------------------------------------------------------------

void Hero::GuideFirstAttack() {
    if (!guideChecked_) {
        guideChecked_ = true;
        guidePending_ = DataBase::GetInt(FirstDeliverSkillKey, 0) != 1;
    }
    if (guidePending_) {
        // Cleared before the call, so the action cannot fire twice even if the call leads back
        // here.
        guidePending_ = false;
        Services::Get<IHeroPages>().InvokeGuideAction("DeliverSkill");
    }
    Services::Get<IHeroPages>().AutoFreedSkill();
}

void Hero::OnUpdate() {
    // Stands ahead of the early return below, so cooldowns keep falling while the delivery lock
    // holds the hero.
    HandSkillCD(engine::Time::deltaTime());
    if (State() == UnitState::Attack) GuideFirstAttack();
    // An idle hero under the lock skips the warrior's own update, which keeps it from taking up
    // other work between volleys.
    if (State() == UnitState::Idle && specialSkillLock) return;
    AWarrior::OnUpdate();
}

// --- delivery -------------------------------------------------------------------

void Hero::DeliverSpecialSkill(std::int32_t IDX) {
    if (specialSkillLock || SpecialSkills.empty()) return;
    FindSpecialSkillTarget(IDX);
    // FindSpecialSkillTarget reports failure by leaving these fields unset: a bad index, a running
    // cooldown or an unknown skill ends here, as does a skill with no usable bullet.
    if (!deliveredSpecialSkill || !specialSkillBullets || specialSkillBullets->empty() || !SpecialSkillTarget_ ||
        !SpecialSkillTarget_->IsAlive()) {
        ReleaseSpecialSkillAttackLock();
        return;
    }
    const UnitSkillVO& skill = *deliveredSpecialSkill;
    StartTimeFlix();
    SetSpecialSkillAttackLock();
    IBattleBody* fight = Fight();
    // Delivering a skill before the fight has begun also starts the fight.
    if (fight && !fight->Life().IsStartFight())
        if (IBattleModel* battle = FightRun()) battle->Start();
    deliveredSpecialSkillIndex = IDX;
    // Added volleys raise the number fired, but the timing below is worked out from the record's
    // own Count.
    specialSkillDeliverCount = static_cast<float>(skill.Count + CurAttr().SkillAddCount());
    // The cooldown starts with the delivery, not after its last volley, so it already runs down
    // while the volleys are fired.
    if (auto cd = SpecialSkillCds.find(skill.ID); cd != SpecialSkillCds.end()) cd->second->SetProperty(skill.Cooldown);
    BattleSignals::Raise(&BattleSignals::HeroSkillCast, BattleSignals::Of(*this), skill.ID);
    specialSkillShootIdx = 1;
    // A record of no volleys would divide the born time by zero: it counts as one here.
    const float count = static_cast<float>(std::max(1, skill.Count));
    if (skill.Count <= 0)
        engine::log::Warning("Hero {}: unit skill {} has Count {}; its volleys are timed as for one", VO().ID,
                             skill.ID, skill.Count);
    // The delay before each volley is the born time shared among the volleys, but at least the
    // attack interval. With born time 0.6 and Count 3, an interval of 0.1 gives a delay of 0.2 and
    // animation speed 3; an interval of 0.5 gives 0.5 and speed 1.2.
    const float d = std::max(skill.AttackInterval, specialSkillBulletBornTime / count);
    specialSkillDelayBulletBounceTime = d;
    specialSkillAttackAnimaSpeed = d > 0.f ? specialSkillBulletBornTime / d : 1.f;
    ProceedSpecialSkillBulletProcess();
}

void Hero::FindSpecialSkillTarget(std::int32_t IDX) {
    if (IDX < 0 || IDX >= static_cast<std::int32_t>(SpecialSkillList_.size())) return;
    const std::int32_t skillId = SpecialSkillList_[IDX];
    if (SpecialSkillCD(skillId) > 0.f) return;
    const UnitSkillVO* held = SpecialSkill(skillId);
    if (!held) return;
    // The delivery works on its own copy, so later edits or a replaced record do not change
    // volleys already under way.
    deliveredSpecialSkill = *held;
    // The hero itself is the target here, which makes SpecialFire shoot straight ahead; the setter
    // or an override can choose another unit.
    SpecialSkillTarget_ = this;
    specialSkillBullets.emplace();
    specialSkillBulletBornTime = held->BulletBornTime;
    IBattleBody* fight = Fight();
    for (std::int32_t bulletId : held->Value) {
        std::optional<BulletVO> bullet = Singleton<BulletVODictionary>::Dock().GetBulletInfoByID(bulletId);
        if (!bullet) {
            engine::log::Warning("Hero {}: bullet {} of unit skill {} is not in the bullet table; it is left out",
                                 VO().ID, bulletId, skillId);
            continue;
        }
        // The edits go to this delivery's copy of the bullet record, and are worked out afresh for
        // each delivery.
        if (fight && fight->Life().IsStartFight()) fight->Modifiers().ModifyBulletVO(VO().ID, Side(), *bullet);
        EffectEditBulletVO(*bullet);
        specialSkillBullets->push_back(std::move(*bullet));
    }
}

void Hero::StartTimeFlix() {
    const glm::vec3 at = HitPoint() ? HitPoint()->position() : PivotPosition();
    if (AEffect* effect = EffectFactory::BuildEffect(EffectType::SwordHitMagicYellow, at, 7.f)) effect->SetRange(10.f);
    if (SingletonHub::Instance().Find<AudioSystem>()) Singleton<AudioSystem>::Dock().PlayAudio("SE_HeroSkill");
    // OnDormancy withdraws the callback with the same object and method, so the two delegates must
    // stay alike.
    if (IBattleBody* fight = Fight())
        fight->MapView().SetTimeFlix(TimeFlixScale, Delegate<>(this, &Hero::SetGoToUnitLayer));
}

void Hero::SetSpecialSkillAttackLock() {
    specialSkillLock = true;
    if (SpecialSkillTarget_) SpecialSkillTarget_->AddAttacker(this);
    // OnUpdate holds the hero back only in Idle, so a walking hero drops its target and goes idle
    // for the lock to take hold.
    if (State() == UnitState::Moving) {
        ReleaseTarget();
        SetState(UnitState::Idle);
    }
}

void Hero::ReleaseSpecialSkillAttackLock() {
    deliveredSpecialSkillIndex = -1;
    specialSkillBulletBornTime = 0.f;
    // Must come before the target is cleared, so that the AddAttacker made on locking is undone on
    // the same unit.
    if (SpecialSkillTarget_) SpecialSkillTarget_->RemoveAttacker(this);
    SpecialSkillTarget_ = nullptr;
    specialSkillBullets.reset();
    deliveredSpecialSkill.reset();
    specialSkillTurnHandle.Cancel();
    specialSkillAnimationHandle.Cancel();
    specialSkillLock = false;
}

void Hero::ProceedSpecialSkillBulletProcess() {
    // The index -1 marks a finished sequence; the next delivery or set-up puts it back to 1.
    if (!IsAlive() || specialSkillShootIdx == -1) return;
    // Volleys count from 1: with a deliver count of 3, indexes 1, 2 and 3 fire, and 4 leads to the
    // release below.
    if (static_cast<float>(specialSkillShootIdx) <= specialSkillDeliverCount && SpecialSkillTarget_) {
        SpecialSkillTurnToTarget();
        return;
    }
    ReleaseSpecialSkillAttackLock();
    specialSkillShootIdx = -1;
}

void Hero::SpecialSkillTurnToTarget() {
    const float interval = deliveredSpecialSkill ? deliveredSpecialSkill->AttackInterval : 0.f;
    // The bullet delay is never shorter than the interval, so the wait comes to 0 for a delivered
    // skill and the delay alone spaces the volleys.
    specialSkillTurnTime = std::max(0.f, interval - specialSkillDelayBulletBounceTime);
    if (specialSkillShootIdx == -1 && deliveredSpecialSkill)
        specialSkillTurnTime = std::clamp(SpecialSkillCD(deliveredSpecialSkill->ID), 0.15f, 0.3f);
    // The id is kept so that the timer's callback can tell whether the target was exchanged during
    // the wait.
    specialSkillAimID = SpecialSkillTarget_ ? SpecialSkillTarget_->UniqueID() : 0;
    specialSkillTurnHandle.Cancel();
    qo_Timer::In(specialSkillTurnTime,
                 qo_Timer::Callback([this] { SpecialSkillAttackMovement(); }, "Hero.SpecialSkillAttackMovement"),
                 &specialSkillTurnHandle);
}

void Hero::SpecialSkillAttackMovement() {
    if (!SpecialSkillTarget_) {
        ReleaseSpecialSkillAttackLock();
        specialSkillShootIdx = -1;
        return;
    }
    // Another target was set meanwhile: aim again with the volley index unchanged, so no volley is
    // lost.
    if (SpecialSkillTarget_->UniqueID() != specialSkillAimID) {
        ProceedSpecialSkillBulletProcess();
        return;
    }
    PlayAnim(AnimationType::skill, specialSkillAttackAnimaSpeed);
    specialSkillAnimationHandle.Cancel();
    if (!SpecialSkillTarget_->IsAlive()) return;
    // The position is taken now and handed over by value, so the volley goes to where the target
    // stood when the animation began.
    const glm::vec3 at = SpecialSkillTarget_->HitPoint() ? SpecialSkillTarget_->HitPoint()->position()
                                                          : SpecialSkillTarget_->PivotPosition();
    qo_Timer::In(specialSkillDelayBulletBounceTime,
                 qo_Timer::Callback([this, at] { SpecialFire(at); }, "Hero.SpecialFire"), &specialSkillAnimationHandle);
}

void Hero::SpecialFire(const glm::vec3& tarPos) {
    if (!IsAlive()) return;
    glm::vec3 dir;
    // Aiming at itself gives no direction, so the hero fires along its own facing, flattened to
    // the ground plane.
    if (specialSkillAimID == UniqueID()) {
        dir = TF() ? TF()->forward() : glm::vec3(0.f, 0.f, 1.f);
        dir.y = 0.f;
    } else {
        engine::Transform* fire = FireTF1();
        dir = tarPos - (fire ? fire->position() : PivotPosition());
    }
    // A zero vector is left as it is, since normalising it would divide by zero.
    if (glm::length(dir) > 0.f) dir = glm::normalize(dir);
    if (specialSkillBullets) {
        for (const BulletVO& record : *specialSkillBullets) {
            // Each bullet needs a hit record of its own, because ownership moves on with the shot.
            std::unique_ptr<UnitInterActiveObject> hit = UnitInterActiveObject::Get();
            hit->HP = CurAttr().HP();
            // The skill bonus is a percentage on top of the attack value: 200 with a bonus of 50
            // gives 300, and fractions are cut off.
            hit->Atk = static_cast<std::int32_t>((1.f + static_cast<float>(CurAttr().BaseSkillAtkP()) / 100.f) *
                                                 static_cast<float>(CurAttr().Atk()));
            hit->AttackerUniqueId = UniqueID();
            hit->TargetUniqueId = SpecialSkillTarget_ ? SpecialSkillTarget_->UniqueID() : 0;
            hit->AttackCorrect = CurAttr().AttackCorrect();
            hit->AttackCorrect2 = CurAttr().AttackCorrect2();
            hit->IsHeroSkill = true;
            hit->ExecuteStartPos = PivotPosition();
            hit->ExecuteTargetPos = tarPos;
            hit->ExecuteDir = dir;
            // Added skills ride on every bullet of the first volley only, so further volleys do
            // not repeat them.
            if (specialSkillShootIdx == 1) hit->AddSkills.insert(hit->AddSkills.end(), AddSkill().begin(), AddSkill().end());
            ShootSpecialBullet(record, std::move(hit));
        }
    }
    // Raised only after the loop, because all bullets of one volley are shot with the same index.
    ++specialSkillShootIdx;
    ProceedSpecialSkillBulletProcess();
}

void Hero::ShootSpecialBullet(const BulletVO& record, std::unique_ptr<UnitInterActiveObject> hit) {
    // When no bullet could be built, that shot is left out and the volley still counts.
    if (ABullet* bullet = BulletFactory::BuildBullet(Fight(), record, std::move(hit))) bullet->Shoot(specialSkillShootIdx);
}

} // namespace KV
