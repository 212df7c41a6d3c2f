#pragma once
#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/combat/bullets/BulletShape.h"
#include "battle/combat/bullets/BulletShapeType.h"
#include "battle/combat/bullets/BulletType.h"
#include "contracts/ICombatUnit.h"
#include "contracts/IWatchTarget.h"
#include "contracts/UnitInterActiveObject.h"
#include "core/ecs/FrameworkType.h"
#include "core/ecs/IPoolObject.h"
#include "core/hub/AObject.h"
#include "core/hub/qo_Timer.h"
#include "data/tables/combat/BulletVO.h"
#include "data/tables/effect/EffectVO.h"
#include "data/tables/effect/SoundVO.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace KV {

class ASkill;

// One attack of a unit carried from the shooter to its targets. The kinds decide how
// it travels and when it arrives; the base sets it up from its record and hit record,
// shows its effects, builds and applies its skills, collects the units it reaches and
// hands itself back to the pool.
class ABullet : public AObject, public IPoolObject, public IWatchTarget {
public:
    KV_FRAMEWORK_PARENT(ABullet, AObject)
    using Vector3 = glm::vec3;
    using UnitList = std::vector<ICombatUnit*>;

    bool Active() const override { return active_; }
    void SetActive(bool active) override { active_ = active; }

    // IWatchTarget. Setting a target first drops the watch on the previous one.
    ICombatUnit* Target() const override { return target_; }
    void SetTarget(ICombatUnit* aUnit) override;
    void ReleaseTarget() override;

    // Set-up from the record and the shooter's hit record, which the bullet keeps
    // until it goes back to its pool.
    virtual void Init(const BulletVO& vo, std::unique_ptr<UnitInterActiveObject> attach);
    // The shared part of shooting; a negative subShoot (a buff trigger's bullet) fires
    // no bullet-tag triggers and plays nothing.
    virtual void Shoot(std::int32_t subShoot);
    // Arrival: builds the skills and applies them to the units in reach.
    virtual void GenerateSkills();
    virtual bool CheckTargetEffectable(ICombatUnit* aUnit);
    // True when something was hit (always for a target-position bullet with skills).
    virtual bool CollectTarget(std::vector<ASkill*>& skills);
    void CollectCircleTargets(UnitList& all, UnitList& ground, UnitList& air);
    void CollectHalfCircleTargets(UnitList& all, UnitList& ground, UnitList& air);
    // Whether a skill of that TargetHeight reaches a unit that a bullet of that
    // RangeType collected, the unit's record being Terrestrial or not: the one rule of
    // the arrival (CollectTarget) and of the content check. Every collection, the aimed
    // single target's included, files a unit by its height class, so a skill of either
    // class reaches the units of its class; other heights reach nobody.
    static bool HeightReaches(std::int32_t rangeType, std::int32_t targetHeight, bool terrestrial);
    // Ends the bullet: back to the pool now, or after its record's delay.
    virtual void Destroy();
    virtual void OnDormancy();
    void OnDispose() override;

    // Effects and sounds of the bullet's moments.
    void GenerateEffects(ICombatUnit* attacker, ICombatUnit* target, const std::vector<EffectVO>& effectVOs,
                         bool needDelay);
    void GenerateEffect(ICombatUnit* attacker, ICombatUnit* target, const EffectVO& effectVO, bool needDelay);
    static void GenerateSounds(const std::vector<SoundVO>& audioEffectVOs);

    BulletType Type() const { return type; }
    std::int32_t Appearance() const { return appearance; }
    std::int32_t Speed() const { return speed; }
    std::int32_t RangeType() const { return rangeType; }
    float RangeValue() const { return rangeValue; }
    float AttackAngleCos() const { return attackAngleCos; }
    float AttackAngle() const { return attackAngle; }
    float EffectBornTime() const { return effectBornTime; }
    const std::vector<std::int32_t>& Skills() const { return skills; }
    const Vector3& TargetPos() const { return targetPos; }
    void TargetPos(const Vector3& value) { targetPos = value; }
    const Vector3& StartPos() const { return startPos; }
    const Vector3& TargetDir() const { return targetDir; }
    // Also turns the transform to look along a direction that is not zero.
    void TargetDir(const Vector3& value);
    engine::GameObject* GO() const { return go.get(); }
    // Also sets the transform and the pivot (the direct child "Pivot", else the transform).
    void GO(engine::GameObject* value);
    engine::Transform* TF() const { return tf.get(); }
    engine::Transform* MoveTF() const { return movetf.get(); }
    engine::Transform* Pivot() const { return pivot.get(); }
    float EffectTime() const { return effectTime; }
    // The fight the bullet was built for; none for a page's bullet.
    IBattleBody* Fight() const { return fight_; }
    void Fight(IBattleBody* fight) { fight_ = fight; }
    // The live shooter, looked up by its unique id in the bullet's fight; none once it
    // has left.
    ICombatUnit* Attacker() const;
    // Stores the shooter's id, places the transform at the launch point and widens the
    // collection radius by the shooter's range-value modifier.
    void Attacker(ICombatUnit* unit);
    KV::BulletShape BulletShape() const { return static_cast<KV::BulletShape>(appearance); }
    KV::BulletShapeType BulletShapeType() const { return shapeType; }
    bool Arrival() const { return arrival; }
    bool Started() const { return start; }
    float LifeTime() const { return lifeTime; }
    // How long a bullet that flies may stay up (BulletFlight); 0 for the others.
    float MaxLifeTime() const { return maxLifeTime; }
    const UnitInterActiveObject* Attach() const { return attach.get(); }
    const std::vector<EffectVO>& BulletStartEffects() const { return bulletStartEffects; }
    const std::vector<EffectVO>& SkillStartEffects() const { return skillStartEffects; }
    const std::vector<EffectVO>& DamageEffects() const { return damageEffects; }

    std::int32_t LaunchPoint = 0;
    std::vector<Vector3> Path;
    float DestroyDelay = 0.f;
    std::int32_t Tag = 0;
    std::int32_t ID = 0;
    std::int32_t TargetCamp = 0;
    std::int32_t Object = 0;
    std::int32_t SubType = 0;
    std::int32_t ScreenShock = 0;

    // The shooter's fire point for LaunchPoint 0..2, else (and without it) the origin.
    static Vector3 LaunchPosition(ICombatUnit* shooter, std::int32_t launchPoint);
    static Vector3 PivotPosition(ICombatUnit* unit);
    static Vector3 HitPosition(ICombatUnit* unit);
    // A moving transform has reached a point at a squared scaled ground distance below 0.1.
    static bool Reached(const Vector3& a, const Vector3& b);
    static Vector3 MoveTowards(const Vector3& from, const Vector3& to, float maxStep);

protected:
    explicit ABullet(BulletType kind) : type(kind) {}
    // Frame time of the kinds' updates.
    static float DeltaTime();
    // The facing used where the bullet has no transform: world forward.
    Vector3 Forward() const;
    // One frame of closing on a living target: a FromToTarget line waits out its
    // effect time, a Ball moves its transform towards the target's hit point; other
    // shapes strike at once. True when the bullet may strike this frame.
    bool CloseOnTarget(ICombatUnit* aim, float dt);
    void BulletShapeFix();
    // Lets the flight last at least as long as `reach` takes at the bullet's speed.
    void ExtendFlight(float reach);
    // Ends the bullet without effect once it has flown longer than its limit.
    bool EndIfOutlived();
    // True once Destroy ran for this use of the bullet.
    bool ended = false;

    BulletType type;
    std::int32_t appearance = 0;
    std::int32_t speed = 0;
    std::int32_t rangeType = 0;
    float rangeValue = 0.f;
    float attackAngleCos = 0.f;
    float attackAngle = 360.f;
    float effectBornTime = 0.f;
    std::vector<std::int32_t> skills;
    ICombatUnit* target_ = nullptr;
    Vector3 targetPos{0.f};
    Vector3 startPos{0.f};
    Vector3 targetDir{0.f};
    engine::Ref<engine::GameObject> go;
    engine::Ref<engine::Transform> tf;
    engine::Ref<engine::Transform> movetf;
    engine::Ref<engine::GameObject> marker;
    float effectTime = 0.f;
    engine::Ref<engine::Transform> pivot;
    std::uint64_t attackerId = 0;
    IBattleBody* fight_ = nullptr;
    KV::BulletShapeType shapeType{};
    float lifeTime = 0.f;
    float maxLifeTime = 0.f;
    std::unique_ptr<UnitInterActiveObject> attach;
    std::vector<EffectVO> bulletStartEffects, skillStartEffects, damageEffects;
    std::vector<SoundVO> bulletStartSounds, skillStartSounds, damageSounds;
    bool needFlushScreen = false;
    bool arrival = false;
    bool start = false;
    qo_Timer::Handle fixHandle;
    qo_Timer::Handle recycleHandle;

private:
    // The units of the battle in reach of the target position, within the sector
    // seen from the bullet's transform when `sector` is set.
    void Collect(UnitList& all, UnitList& ground, UnitList& air, bool sector);
    // Files a collected unit in the list of all and in that of its height class.
    static void File(ICombatUnit* unit, UnitList& all, UnitList& ground, UnitList& air);
    void recycle();
    bool active_ = false;
};

} // namespace KV
