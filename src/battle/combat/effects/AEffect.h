#pragma once
#include <any>
#include <cstdint>
#include <optional>
#include <typeinfo>

#include <glm/vec3.hpp>

#include "battle/combat/effects/EffectState.h"
#include "battle/combat/effects/EffectType.h"
#include "core/collections/MulticastDelegate.h"
#include "core/ecs/AEntity.h"
#include "core/hub/qo_Timer.h"
#include "data/tables/effect/EffectVO.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace KV {

class IBattleBody;

// A pooled visual effect: one clone of its kind's template, shown at a place, maybe
// following a unit's transform, handed back when its life time ends or its user ends
// it. Made only by the effect factory; a caller may use its reference only until the
// effect terminates (keep an EffectRef to find out safely).
class AEffect : public AEntity {
public:
    KV_FRAMEWORK_PARENT(AEffect, AEntity)

    enum class LifeStyle : std::int32_t { None = 0, Limited = 1, UnLimited = 2 };

    ~AEffect() override;

    // Sizes the effect to a length in world units (kinds that size themselves).
    virtual void SetRange(float range);
    virtual void SetPosition(const glm::vec3& pos);
    // Looks along `dir` with the world up vector.
    virtual void SetDirection(const glm::vec3& dir);
    // Raises OnTerminate, then hands the effect back to the effect hub.
    virtual void Terminate();
    virtual void OnAwake();
    // A time of 0 or less: lives until terminated.
    virtual void SetLifeTime(float time);
    virtual void OnUpdate();
    virtual void OnDormancy();
    virtual void SetState(EffectState effectState, const std::any& value = {});
    virtual void SetRenderTex();
    void OnDispose() override;

    // Restores the template scale, keeps the record and takes its life time.
    void Init(const EffectVO& effectVO);

    void AttachPositionTF(engine::Transform* transform) { attachedPosTF = transform; }
    void DetachPositionTF() { attachedPosTF.reset(); }
    void AttachRotateTF(engine::Transform* transform) { attachedRotateTF = transform; }
    void DetachRotateTF() { attachedRotateTF.reset(); }
    engine::Transform* AttachedPosTF() const { return attachedPosTF.get(); }
    engine::Transform* AttachedRotateTF() const { return attachedRotateTF.get(); }

    EffectType GetEffectType() const { return effectType; }
    EffectState curState() const { return curState_; }
    float LifeTime() const { return lifeTime; }
    float LifeExistLength() const { return lifeExistLength; }
    LifeStyle CurLifeStyle() const { return curLifeStyle; }
    // The record of a record build; null otherwise and while dormant.
    const EffectVO* VO() const { return vo ? &*vo : nullptr; }
    const glm::vec3& OriginalScale() const { return originalScale; }

    // The fight whose unit the effect follows: it leaves that fight's follow lists at
    // dormancy. None for an effect that follows no unit of a fight.
    IBattleBody* Fight() const { return fight_; }
    void Fight(IBattleBody* fight) { fight_ = fight; }

    // Raised by Terminate just before the hand-back; emptied at dormancy.
    MulticastDelegate<AEffect&> OnTerminate;

protected:
    AEffect(EffectType effectType, const std::type_info& type);

private:
    IBattleBody* fight_ = nullptr;
    EffectType effectType;
    EffectState curState_ = EffectState::None;
    float lifeTime = 0.f;
    float lifeExistLength = 0.f;
    std::optional<EffectVO> vo;
    glm::vec3 originalScale{1.f};
    LifeStyle curLifeStyle = LifeStyle::None;
    qo_Timer::Handle lifeHandle;
    bool hasLifeHandle = false;
    engine::Ref<engine::Transform> attachedPosTF;
    engine::Ref<engine::Transform> attachedRotateTF;
    const std::type_info& concreteType;
};

} // namespace KV
