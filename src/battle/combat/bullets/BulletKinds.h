#pragma once
#include "battle/combat/bullets/ABullet.h"
#include "core/helpers/TriggerEvent.h"
#include "engine/physics/Colliders.h"

namespace KV {

// Strikes HitTime seconds after it is shot, through the timer; it does not move.
class MeleeBullet : public ABullet {
public:
    KV_FRAMEWORK_PARENT(MeleeBullet, ABullet)
    MeleeBullet() : ABullet(KV::BulletType::Melee) {}
    void Init(const BulletVO& vo, std::unique_ptr<UnitInterActiveObject> attach) override;
    void Shoot(std::int32_t subShoot) override;
    void Effective();
    void OnDormancy() override;

    float EffectDelay = 0.f;

private:
    qo_Timer::Handle shootHandle;
};

// Homes on its target; when the target dies it flies on to the last point it knew
// and ends there without effect.
class TargetEnemyBullet : public ABullet {
public:
    KV_FRAMEWORK_PARENT(TargetEnemyBullet, ABullet)
    static constexpr glm::vec3 NotSet{0.f, 0.f, -1000.f};
    TargetEnemyBullet() : ABullet(KV::BulletType::TargetEnemy) {}
    void Init(const BulletVO& vo, std::unique_ptr<UnitInterActiveObject> attach) override;
    void Shoot(std::int32_t subShoot) override;
    void OnUpdate();
    void Destroy() override;

private:
    glm::vec3 deadDest = NotSet;
};

// Arcs to its target position over ten way points and strikes there.
class TargetPosBullet : public ABullet {
public:
    KV_FRAMEWORK_PARENT(TargetPosBullet, ABullet)
    TargetPosBullet() : ABullet(KV::BulletType::TargetPos) {}
    void Init(const BulletVO& vo, std::unique_ptr<UnitInterActiveObject> attach) override;
    void Shoot(std::int32_t subShoot) override;
    void OnUpdate();
    void GenerateSkills() override { ABullet::GenerateSkills(); }
    std::int32_t PathIdx() const { return pathIdx; }

private:
    std::int32_t pathIdx = 0;
};

// Flies straight and strikes what its trigger volume enters; it may be range-limited,
// pierce and reflect once off the battle's side borders.
class DirectionBullet : public ABullet {
public:
    KV_FRAMEWORK_PARENT(DirectionBullet, ABullet)
    DirectionBullet() : ABullet(KV::BulletType::Direction) {}
    void Init(const BulletVO& vo, std::unique_ptr<UnitInterActiveObject> attach) override;
    void Shoot(std::int32_t subShoot) override;
    void OnUpdate();
    void OnDormancy() override;

    bool IsInfiniteRange() const { return SubType == 0 || SubType == 2; }
    bool IsPierce() const { return SubType == 2 || SubType == 3; }
    bool IsReflectable() const { return isReflectable; }
    // True when the main camera sees the point.
    static bool IsInView(const glm::vec3& worldPos);
    float ShootDist() const { return shootDist; }
    std::int32_t ReCountLeft() const { return ReCount; }

private:
    void OnTrigger(engine::Collider& other);
    void End();

    float judgeTime = 0.f;
    engine::Ref<TriggerEvent> triggerEvent;
    float ShootVoRange = 0.f;
    float shootDist = 0.f;
    glm::vec3 tempFirePos{0.f};
    glm::vec3 tempPivotPos{0.f};
    glm::vec3 toPos{0.f};
    const std::int32_t reflectCount = 1;
    std::int32_t ReCount = 1;
    bool isReflectable = false;
};

// Applies its skills to the shooter itself when shot.
class SelfBullet : public ABullet {
public:
    KV_FRAMEWORK_PARENT(SelfBullet, ABullet)
    SelfBullet() : ABullet(KV::BulletType::Self) {}
    void Shoot(std::int32_t subShoot) override;
    void OnUpdate() {}
};

// Strikes its target when it reaches it, or at once when it has no scene object.
class TriggerBullet : public ABullet {
public:
    KV_FRAMEWORK_PARENT(TriggerBullet, ABullet)
    TriggerBullet() : ABullet(KV::BulletType::Trigger) {}
    void Init(const BulletVO& vo, std::unique_ptr<UnitInterActiveObject> attach) override;
    void Shoot(std::int32_t subShoot) override;
    void OnUpdate();
    bool IsInstant() const { return isInstant; }

private:
    bool isInstant = false;
};

// Applies its skills around its target position when shot.
class AuraBullet : public ABullet {
public:
    KV_FRAMEWORK_PARENT(AuraBullet, ABullet)
    AuraBullet() : ABullet(KV::BulletType::Aura) {}
    void Shoot(std::int32_t subShoot) override;
    void OnUpdate() {}
};

} // namespace KV
