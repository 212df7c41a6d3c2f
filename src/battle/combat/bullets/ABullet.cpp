/*
 * Takes a bullet through one use, from set-up to its return to the pool. Init copies the record,
 * fetches the scene objects and places the bullet at its shooter; Shoot plays the start effects
 * and fires the shooter's bullet triggers. On arrival GenerateSkills builds the skills, and
 * CollectTarget picks the units and lets each skill damage them. Destroy hands the bullet back at
 * once or after a delay, and OnDormancy clears it for the next use. The shooter is kept as an id
 * and looked up when needed, while the target is a raw pointer guarded by a watcher entry.
 */
#include "core/hub/SingletonHub.h"
#include "battle/combat/bullets/ABullet.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

#include "battle/combat/skills/ASkill.h"
#include "battle/combat/attributes/AttributeCurVO.h"
#include "battle/combat/BattleSignals.h"
#include "battle/combat/buffs/BuffType.h"
#include "battle/combat/bullets/BulletFlight.h"
#include "battle/combat/bullets/BulletEffects.h"
#include "battle/combat/bullets/BulletFactory.h"
#include "battle/combat/CombatBattle.h"
#include "battle/combat/skills/SkillFactory.h"
#include "battle/combat/bullets/StartTimePoint.h"
#include "contracts/AttributeChangeVO.h"
#include "contracts/IBattleManager.h"
#include "core/collections/CollectionPool.h"
#include "core/helpers/Utils.h"
#include "core/helpers/VectorExtension.h"
#include "core/hub/Source.h"
#include "core/media/AudioSystem.h"
#include "core/media/GOPool.h"
#include "data/model/Model.h"
#include "data/tables/combat/SkillVODictionary.h"
#include "data/tables/effect/EffectVODictionary.h"
#include "data/tables/effect/SoundEffectVODictionary.h"
#include "data/tables/unit/UnitVO.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace KV {

namespace {

const char* const kNullShape = "nullShapeBullet";
const char* const kMarker = "bulletTarget";

using SkillList = std::vector<ASkill*>;
using UnitList = ABullet::UnitList;

// Sorts records into the lists of their moments; other moments go nowhere.
template <typename VO>
void SortByMoment(const VO& vo, std::vector<VO>& atBullet, std::vector<VO>& atSkill, std::vector<VO>& atDamage) {
    switch (static_cast<StartTimePoint>(vo.TimePoint)) {
        case StartTimePoint::AtStartBullet: atBullet.push_back(vo); break;
        case StartTimePoint::AtStartSkill: atSkill.push_back(vo); break;
        case StartTimePoint::AtStartDamage: atDamage.push_back(vo); break;
        default: break;
    }
}

} // namespace

// ---- points and motion ----

ABullet::Vector3 ABullet::PivotPosition(ICombatUnit* unit) {
    // Falls back from the pivot to the unit's own transform and then to the origin, so callers get
    // a point even for no unit.
    if (!unit) return Vector3(0.f);
    if (engine::Transform* p = unit->Pivot()) return p->position();
    if (engine::Transform* t = unit->TF()) return t->position();
    return Vector3(0.f);
}

ABullet::Vector3 ABullet::HitPosition(ICombatUnit* unit) {
    if (unit)
        if (engine::Transform* h = unit->HitPoint()) return h->position();
    return PivotPosition(unit);
}

ABullet::Vector3 ABullet::LaunchPosition(ICombatUnit* shooter, std::int32_t launchPoint) {
    // Launch points run from 0 to 2; any other number, like a missing shooter, gives the origin.
    if (!shooter || launchPoint < 0 || launchPoint > 2) return Vector3(0.f);
    engine::Transform* fire = shooter->FireTF(launchPoint);
    return fire ? fire->position() : Vector3(0.f);
}

// The distance is squared, so the limit of 0.1 means roughly 0.32 units.
bool ABullet::Reached(const Vector3& a, const Vector3& b) { return VectorExtension::NormalSquareDistance(a, b) < 0.1f; }

// Tells whether the bullet has arrived. A FromToTarget bullet waits until lifeTime passes
// effectTime, a Ball moves one step and tests its new position, and other shapes arrive at once,
// as does a Ball without a transform.
bool ABullet::CloseOnTarget(ICombatUnit* aim, float dt) {
    if (shapeType == KV::BulletShapeType::FromToTarget) return lifeTime > effectTime;
    if (shapeType == KV::BulletShapeType::Ball) {
        if (engine::Transform* m = movetf.get()) {
            const Vector3 hit = HitPosition(aim);
            m->SetPosition(MoveTowards(m->position(), hit, static_cast<float>(speed) * dt));
            return Reached(m->position(), hit);
        }
    }
    return true;
}

ABullet::Vector3 ABullet::MoveTowards(const Vector3& from, const Vector3& to, float maxStep) {
    const Vector3 d = to - from;
    const float len = glm::length(d);
    // The last step lands exactly on the goal: with maxStep 3, a point 10 away moves 3 closer and
    // one 2 away returns the goal itself. The zero test keeps the division below from dividing by
    // 0.
    if (len <= maxStep || len == 0.f) return to;
    return from + d / len * maxStep;
}

float ABullet::DeltaTime() { return engine::Time::deltaTime(); }

ABullet::Vector3 ABullet::Forward() const {
    engine::Transform* t = tf.get();
    return t ? t->forward() : Vector3(0.f, 0.f, 1.f);
}

// ---- properties ----

void ABullet::TargetDir(const Vector3& value) {
    targetDir = value;
    engine::Transform* t = tf.get();
    // A zero vector has no direction to look along, so it is stored but the rotation stays.
    if (t && glm::dot(value, value) > 0.f) t->LookAt(t->position() + value);
}

// Keeps tf and pivot in step with the scene object. The pivot is the first direct child named
// "Pivot", or the root when there is none; passing none clears all three.
void ABullet::GO(engine::GameObject* value) {
    go = value;
    if (!value) {
        tf.reset();
        pivot.reset();
        return;
    }
    engine::Transform& t = value->transform();
    tf = &t;
    engine::Transform* p = nullptr;
    for (int i = 0; i < t.childCount(); ++i)
        if (engine::Transform* c = t.GetChild(i); c && c->gameObject().name() == "Pivot") {
            p = c;
            break;
        }
    pivot = p ? p : &t;
}

// Looked up on every call, so the result can be none later in the flight even if it was found at
// launch; callers check it.
ICombatUnit* ABullet::Attacker() const { return CombatBattle::UnitByUniqueID(fight_, attackerId); }

void ABullet::Attacker(ICombatUnit* unit) {
    attackerId = unit ? unit->UniqueID() : 0;
    if (engine::Transform* t = tf.get()) t->SetPosition(LaunchPosition(unit, LaunchPoint));
    // Adds to rangeValue instead of setting it, so this must run once per use and after Init has
    // stored the record's range.
    if (unit) rangeValue += unit->ChangeAttr().RangeValue();
}

void ABullet::SetTarget(ICombatUnit* aUnit) {
    // A unit keeps its watchers: the previous target must not tell this bullet (or its
    // next use) to drop an aim it no longer holds.
    if (target_ && target_ != aUnit) target_->RemoveWatcher(this);
    // Setting the same target again adds no second watcher, but the placement and facing below are
    // still redone.
    const bool already = target_ == aUnit;
    target_ = aUnit;
    if (!aUnit) return;
    if (!already) aUnit->AddWatcher(this);
    engine::Transform* t = tf.get();
    if (!t) return;
    if (shapeType == KV::BulletShapeType::FromToTarget) {
        t->SetPosition(LaunchPosition(Attacker(), LaunchPoint));
        BulletEffects::PlayFromTo(*this, HitPosition(aUnit));
    } else if (shapeType == KV::BulletShapeType::Position && aUnit->UniqueID() != attackerId) {
        t->LookAt(PivotPosition(aUnit));
    }
}

void ABullet::ReleaseTarget() {
    if (target_) target_->RemoveWatcher(this);
    target_ = nullptr;
}

// ---- set-up ----

void ABullet::Init(const BulletVO& vo, std::unique_ptr<UnitInterActiveObject> record) {
    ID = vo.ID;
    LaunchPoint = vo.LaunchPoint;
    DestroyDelay = vo.DelayDestroy;
    effectBornTime = vo.EffectBornTime;
    appearance = vo.Appearance;
    rangeType = vo.RangeType;
    // A range of 0 becomes 0.5, and the shooter's bonus is added later through Attacker.
    rangeValue = vo.RangeValue == 0.f ? 0.5f : vo.RangeValue;
    TargetCamp = vo.Camp;
    Object = vo.Object;
    Tag = vo.Tag;
    speed = vo.Speed;
    SubType = vo.SubType;
    ScreenShock = vo.ScreenShock;
    if (!record) {
        engine::log::Warning("Bullet {} was built without a hit record; an empty one is used", vo.ID);
        // The rest of Init and the damage step read attach without a check, so there must be a
        // record, even an empty one.
        record = UnitInterActiveObject::Get();
    }
    attach = std::move(record);
    // Stores the cosine of half the angle, to be compared with a dot product in Collect: 90
    // degrees gives cos 45, about 0.707. Other range types report a full 360 degrees.
    if (rangeType == 2) {
        attackAngleCos = std::cos(vo.AttackAngle * 0.017453292f * 0.5f);
        attackAngle = vo.AttackAngle;
    } else {
        attackAngle = 360.f;
    }
    skills.assign(vo.Skill.begin(), vo.Skill.end());
    arrival = false;
    start = false;
    // Cleared for each use, because Destroy does nothing while this flag is set.
    ended = false;

    if (!vo.Effect.empty()) {
        // Records are appended to the moment lists, which relies on OnDormancy having emptied
        // them; otherwise effects of the previous use would play again.
        const EffectVODictionary& effects = Singleton<EffectVODictionary>::Dock();
        for (std::int32_t id : vo.Effect)
            if (const EffectVO* e = effects.GetEffectVO(id))
                SortByMoment(*e, bulletStartEffects, skillStartEffects, damageEffects);
    }
    if (!vo.Sound.empty()) {
        const SoundEffectVODictionary& sounds = Singleton<SoundEffectVODictionary>::Dock();
        for (std::int32_t id : vo.Sound)
            if (const SoundVO* s = sounds.GetSoundVO(id)) SortByMoment(*s, bulletStartSounds, skillStartSounds, damageSounds);
    }
    shapeType = static_cast<KV::BulletShapeType>(vo.AppearanceType);

    if (appearance != 0) {
        const std::string name = BulletShapeName(appearance);
        const auto& templates = Source::Battle::BulletPrefabs;
        auto it = templates ? templates->find(name) : Source::TemplateMap::const_iterator{};
        // The missing map is tested first, since the iterator can only be compared with end() when
        // there is a map.
        if (!templates || it == templates->end() || !it->second) {
            // Without its template the bullet has no scene object: it moves nothing and
            // a trigger bullet strikes at once.
            engine::log::Warning("Bullet {}: no bullet template \"{}\"", vo.ID, name);
            GO(nullptr);
        } else {
            GO(GOPool::Create(it->second.get(), Utils::max, engine::math::One(), engine::math::Identity()));
            // The callback holds this bullet's pointer, so the handle is kept for OnDormancy and
            // OnDispose to cancel.
            qo_Timer::In(0.f, [this] { BulletShapeFix(); }, &fixHandle);
        }
    } else {
        // Appearance 0 still gets an object, so the bullet has a transform for its position and
        // facing.
        GO(GOPool::Create(kNullShape));
    }
    if (shapeType == KV::BulletShapeType::FromToTarget) {
        effectTime = 0.3f;
        engine::GameObject* m = GOPool::Create(kMarker);
        marker = m;
        movetf = m ? &m->transform() : nullptr;
    } else if (shapeType == KV::BulletShapeType::Ball) {
        // A Ball moves its own transform, while a FromToTarget bullet has a separate marker object
        // that must be recycled on its own.
        movetf = tf;
    }
    if (engine::Transform* t = tf.get()) t->SetLocalScale(Vector3(vo.Size));
    lifeTime = 0.f;
    recycleHandle = qo_Timer::Handle{};

    // The order matters: the transform must exist before the shooter places it, and SetTarget
    // reads the shooter's launch point. fight_ has to be set before Init, since both lookups use
    // it.
    Attacker(CombatBattle::UnitByUniqueID(fight_, attach->AttackerUniqueId));
    if (ICombatUnit* t = CombatBattle::UnitByUniqueID(fight_, attach->TargetUniqueId)) SetTarget(t);
    targetPos = attach->ExecuteTargetPos;
    // Comes after SetTarget, so a non-zero ExecuteDir overrides the facing chosen there and a zero
    // one leaves it.
    TargetDir(attach->ExecuteDir);
    // Skills added by the hit record follow those of the bullet record, so they also run after
    // them.
    skills.insert(skills.end(), attach->AddSkills.begin(), attach->AddSkills.end());

    ICombatUnit* shooter = Attacker();
    // The record's RangeMax wins when above 0; otherwise the shooter's is used, or 0 without a
    // shooter. A maxLifeTime of 0 means the flight has no time limit.
    const float reach = vo.RangeMax > 0.f ? vo.RangeMax : shooter ? shooter->CurAttr().RangeMax() : 0.f;
    maxLifeTime = BulletFlight::Flies(vo) ? BulletFlight::Limit(reach, speed) : 0.f;
    needFlushScreen = shooter && shooter->VO().isDeliverUnitVO();
    if (needFlushScreen)
        if (fight_) fight_->MapView().SetScreenFlush(0.3f);
}

void ABullet::ExtendFlight(float reach) {
    // Can only lengthen a limit, and leaves a bullet without one unlimited.
    if (maxLifeTime > 0.f) maxLifeTime = std::max(maxLifeTime, BulletFlight::Limit(reach, speed));
}

// Ends a flight that ran past its limit and returns true when it did. With a limit of 4 s, a
// bullet at exactly 4 s flies on. No skills are built, so nobody is damaged.
bool ABullet::EndIfOutlived() {
    if (maxLifeTime <= 0.f || lifeTime <= maxLifeTime || arrival) return false;
    engine::log::Warning("Bullet {} flew {:.1f} s without arriving (speed {}); it ends without effect", ID, lifeTime,
                         speed);
    // The log line and this flag come before Destroy, which may recycle the bullet at once and so
    // reset lifeTime and speed.
    arrival = true;
    Destroy();
    return true;
}

// No trail renderer exists in the scene layer, so a template has no trail time to fix.
void ABullet::BulletShapeFix() {}

// ---- shooting ----

void ABullet::Shoot(std::int32_t subShoot) {
    if (subShoot < 0) return;
    ICombatUnit* shooter = Attacker();
    if (shooter) BattleSignals::Raise(&BattleSignals::Shot, BattleSignals::Of(*shooter));
    // Lets the shooter's buff triggers react to this bullet's Tag; without a target the shooter
    // itself is passed as the target.
    if (shooter)
        shooter->TriggerAttack(static_cast<std::int32_t>(TriggerType::BulletTag), target_ ? target_ : shooter, false,
                               Tag);
    GenerateEffects(shooter, target_, bulletStartEffects, false);
    GenerateSounds(bulletStartSounds);
}

// ---- arrival ----

void ABullet::GenerateSkills() {
    ICombatUnit* shooter = Attacker();
    // Without a shooter the arrival has no effect at all: no skills, effects or sounds.
    if (!shooter) return;
    IBattleBody* fight = fight_;
    if (needFlushScreen && fight) {
        fight->MapView().SetTimeFlix(0.3f, Delegate<>{});
        fight->MapView().SetScreenFlush(0.5f);
    }
    std::unique_ptr<SkillList> list = CollectionPool<SkillList>::Fetch();
    const SkillVODictionary& table = Singleton<SkillVODictionary>::Dock();
    for (std::int32_t id : skills) {
        std::optional<SkillVO> vo = table.GetSkillVOByID(id);
        if (!vo) continue;
        // The record is a copy in the optional, so the changes for this shooter do not reach the
        // table.
        if (fight) fight->Modifiers().ModifySkillVO(shooter->VO().ID, shooter->CombatIdentify(), *vo);
        if (shooter->UType() == UnitType::Creature) shooter->EffectEditSkillVO(*vo);
        ASkill* skill = SkillFactory::BuildSkill(fight, *vo);
        if (!skill) continue;
        skill->affiliation =
            shooter->CombatIdentify() == Combater::Enemy ? AffiliationDeploy::Enemy : AffiliationDeploy::Player;
        list->push_back(skill);
    }
    // These effects wait for effectBornTime; the bullet and damage effects start without delay.
    GenerateEffects(shooter, target_, skillStartEffects, true);
    GenerateSounds(skillStartSounds);
    CollectTarget(*list);
    Model::CameraShake(ScreenShock);
    // CollectTarget has already destroyed the skills, so only the pointers are dropped before the
    // list goes back to its pool.
    list->clear();
    CollectionPool<SkillList>::In(std::move(list));
}

bool ABullet::CheckTargetEffectable(ICombatUnit* aUnit) {
    if (!aUnit) return false;
    ICombatUnit* shooter = Attacker();
    if (!shooter) return false;
    if (!aUnit->IsAlive() || aUnit->State() == UnitState::None) return false;
    // Object is a bit mask of accepted unit types: type 2 passes a mask of 3 but not a mask of 1.
    if ((aUnit->CurAttr().Type() & Object) <= 0) return false;
    const Combater a = shooter->CombatIdentify();
    const Combater b = aUnit->CombatIdentify();
    // The relation is one bit: 1 for Enemy against Player, 2 for the same side, 4 for any other
    // pairing. A TargetCamp of 3 therefore accepts opponents and the shooter's own side but no
    // others.
    std::int32_t relation = 4;
    if (a == b)
        relation = 2;
    else if (static_cast<std::int32_t>(a) + static_cast<std::int32_t>(b) == 3 &&
             (a == Combater::Enemy || a == Combater::Player) && (b == Combater::Enemy || b == Combater::Player))
        relation = 1;
    return (TargetCamp & relation) != 0;
}

void ABullet::CollectCircleTargets(UnitList& all, UnitList& ground, UnitList& air) {
    Collect(all, ground, air, false);
}

void ABullet::CollectHalfCircleTargets(UnitList& all, UnitList& ground, UnitList& air) {
    Collect(all, ground, air, true);
}

void ABullet::Collect(UnitList& all, UnitList& ground, UnitList& air, bool sector) {
    if (!Attacker()) return;
    if (!fight_) return;
    engine::Transform* t = tf.get();
    const Vector3 apex = t ? t->position() : targetPos;
    const Vector3 facing = Forward();
    // Units are only gathered here and damaged later in CollectTarget, so a hit cannot alter this
    // container during the walk.
    for (const auto& [id, unit] : fight_->Units().ActiveUnits()) {
        ICombatUnit* u = CombatBattle::AsCombatUnit(unit);
        if (!CheckTargetEffectable(u)) continue;
        const Vector3 p = PivotPosition(u);
        // Measured from targetPos with the unit's own radius added: range 2 and radius 0.4 reach
        // up to, but not including, 2.4.
        const float reach = u->VO().HitRadius + rangeValue;
        if (VectorExtension::NormalSquareDistance(targetPos, p) >= reach * reach) continue;
        if (sector) {
            const Vector3 to = p - apex;
            const float len = glm::length(to);
            // The angle is taken from the bullet's position, not from targetPos. A unit exactly
            // there counts as straight ahead, which avoids dividing by 0. For a 90 degree sector,
            // a unit 40 degrees off (0.766) is kept and one 50 degrees off (0.643) is skipped.
            const float dot = len > 0.f ? glm::dot(to / len, facing) : 1.f;
            if (dot < attackAngleCos) continue;
        }
        File(u, all, ground, air);
    }
}

void ABullet::File(ICombatUnit* unit, UnitList& all, UnitList& ground, UnitList& air) {
    all.push_back(unit);
    (unit->VO().Terrestrial != 0 ? ground : air).push_back(unit);
}

bool ABullet::HeightReaches(std::int32_t rangeType, std::int32_t targetHeight, bool terrestrial) {
    if (rangeType < 0 || rangeType > 2) return false;  // such a bullet collects nobody
    // Height 0 reaches everyone, 1 only units in the air, 2 only those on the ground; any other
    // value reaches nobody.
    switch (targetHeight) {
        case 0: return true;
        case 1: return !terrestrial;
        case 2: return terrestrial;
        default: return false;
    }
}

// Returns whether the damage effects were played. It also destroys every skill in the list, so the
// caller must not use them afterwards.
bool ABullet::CollectTarget(std::vector<ASkill*>& list) {
    std::unique_ptr<UnitList> all = CollectionPool<UnitList>::Fetch();
    std::unique_ptr<UnitList> ground = CollectionPool<UnitList>::Fetch();
    std::unique_ptr<UnitList> air = CollectionPool<UnitList>::Fetch();
    switch (rangeType) {
        case 0:
            if (CheckTargetEffectable(target_)) File(target_, *all, *ground, *air);
            break;
        case 1: CollectCircleTargets(*all, *ground, *air); break;
        case 2: CollectHalfCircleTargets(*all, *ground, *air); break;
        default: engine::log::Error("Wrong collect type"); break;
    }
    bool hit = false;
    if (!list.empty()) {
        ICombatUnit* shooter = Attacker();
        const Vector3 facing = Forward();
        // Each skill damages each unit it can reach, but effects, sounds and ElementEffect come
        // once per bullet: two skills on three units give up to six damage calls and one set of
        // effects.
        for (ASkill* skill : list) {
            skill->Attacker(shooter);
            skill->TargetCamp = TargetCamp;
            skill->BulletType(type);
            // A TargetPos bullet plays its effects at the aimed point even if no unit is there,
            // and the result is then true.
            if (!hit && type == KV::BulletType::TargetPos) {
                GenerateEffects(shooter, nullptr, damageEffects, false);
                GenerateSounds(damageSounds);
                skill->ElementEffect(targetPos, rangeValue, facing, attackAngle);
                hit = true;
            }
            const SkillVO* vo = skill->VO() ? &*skill->VO() : nullptr;
            // A skill without a record gets height -1, which HeightReaches refuses for every unit.
            const std::int32_t height = vo ? vo->TargetHeight : -1;
            for (ICombatUnit* unit : *all) {
                if (!HeightReaches(rangeType, height, unit->VO().Terrestrial != 0)) continue;
                skill->CalculateDamage(unit, targetPos, attach.get());
                if (!hit) {
                    GenerateEffects(shooter, unit, damageEffects, false);
                    GenerateSounds(damageSounds);
                    skill->ElementEffect(PivotPosition(unit), rangeValue, facing, attackAngle);
                    hit = true;
                }
            }
            skill->Destroy();
        }
    }
    for (auto* l : {&all, &ground, &air}) {
        (*l)->clear();
        // The move leaves the local pointer empty, so the lists are cleared before it and belong
        // to the pool after it.
        CollectionPool<UnitList>::In(std::move(*l));
    }
    return hit;
}

// ---- effects and sounds ----

void ABullet::GenerateEffects(ICombatUnit* attacker, ICombatUnit* target, const std::vector<EffectVO>& effectVOs,
                              bool needDelay) {
    for (const EffectVO& vo : effectVOs) GenerateEffect(attacker, target, vo, needDelay);
}

void ABullet::GenerateEffect(ICombatUnit* attacker, ICombatUnit* target, const EffectVO& effectVO, bool needDelay) {
    // Placement is worked out now, before any delay, because the bullet may be recycled by the
    // time the effect is due.
    BulletEffectPlacement::Call call =
        BulletEffectPlacement::Place(effectVO, targetPos, tf.get(), rangeValue, attacker, target);
    call.fight = fight_;
    BulletEffects::Schedule(call, needDelay ? effectBornTime : 0.f, UniqueID());
}

void ABullet::GenerateSounds(const std::vector<SoundVO>& audioEffectVOs) {
    if (audioEffectVOs.empty()) return;
    AudioSystem& audio = Singleton<AudioSystem>::Dock();
    for (const SoundVO& s : audioEffectVOs) audio.PlayAudio(s.FileName, false, 0.f, AudioType::AE);
}

// ---- end ----

void ABullet::Destroy() {
    // A bullet ends once per use; a second end would hand back an object already parked.
    if (ended) return;
    ended = true;
    // Below 0.01 s the bullet is recycled inside this call, so callers should not rely on its
    // state after Destroy. Otherwise the timer does it, with its handle kept for cancelling.
    if (DestroyDelay < 0.01f)
        recycle();
    else
        qo_Timer::In(DestroyDelay, [this] { recycle(); }, &recycleHandle);
}

void ABullet::recycle() { BulletFactory::Recycle(this); }

void ABullet::OnDormancy() {
    // Only a bullet that started the screen flush ends it, and this must happen before fight_ is
    // cleared below.
    if (needFlushScreen)
        if (fight_) fight_->MapView().EndScreenFlush();
    needFlushScreen = false;
    attackAngleCos = 0.f;
    UnitInterActiveObject::In(std::move(attach));
    skills.clear();
    // A timer left running would call into this object after it was handed out for another use.
    if (fixHandle.Active()) fixHandle.Cancel();
    if (recycleHandle.Active()) recycleHandle.Cancel();
    if (shapeType == KV::BulletShapeType::FromToTarget) {
        effectTime = 0.f;
        if (engine::GameObject* m = marker.get()) GOPool::Recycle(m);
    }
    marker.reset();
    movetf.reset();
    lifeTime = 0.f;
    rangeType = 0;
    rangeValue = 0.f;
    appearance = 0;
    speed = 0;
    // Removes the watcher entry too; dropping the pointer alone would leave the unit holding a
    // reference to a parked bullet.
    ReleaseTarget();
    targetPos = Vector3(0.f);
    targetDir = Vector3(0.f);
    startPos = Vector3(0.f);
    Path.clear();
    attackerId = 0;
    fight_ = nullptr;
    Tag = 0;
    TargetCamp = 0;
    SubType = 0;
    for (auto* l : {&bulletStartEffects, &skillStartEffects, &damageEffects}) l->clear();
    for (auto* l : {&bulletStartSounds, &skillStartSounds, &damageSounds}) l->clear();
    // The transforms belong to the scene object, so these references are dropped before it returns
    // to its pool.
    tf.reset();
    pivot.reset();
    if (engine::GameObject* g = go.get()) GOPool::Recycle(g);
    go.reset();
}

void ABullet::OnDispose() {
    // Repeats the timer and watcher clean-up for a bullet disposed of while still in use, and
    // leaves the base class for last.
    if (fixHandle.Active()) fixHandle.Cancel();
    if (recycleHandle.Active()) recycleHandle.Cancel();
    ReleaseTarget();
    Path.clear();
    AObject::OnDispose();
}

} // namespace KV
