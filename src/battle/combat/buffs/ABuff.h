#pragma once
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "battle/combat/buffs/BuffType.h"
#include "battle/combat/effects/EffectRef.h"
#include "contracts/ICombatUnit.h"
#include "core/ecs/FrameworkType.h"
#include "core/ecs/IPoolObject.h"
#include "core/hub/AObject.h"
#include "data/tables/combat/BuffVO.h"
#include "data/tables/effect/EffectVO.h"
#include "data/tables/item/ComponentObj.h"

namespace KV {

// A timed state a unit carries. Buffs age only while the fight runs; an ended buff
// has withdrawn its change and is queued on its holder for recycling.
class ABuff : public AObject, public IPoolObject {
public:
    KV_FRAMEWORK_PARENT(ABuff, AObject)

    bool Active() const override { return active_; }
    void SetActive(bool active) override { active_ = active; }

    virtual void Init(const BuffVO& vo, ICombatUnit* target, ICombatUnit* atker);
    virtual void StartBuff();
    virtual void EndBuff();
    virtual void OnDormancy();
    // Builds one view effect from its record, sized and aimed; null when none is built.
    AEffect* GenerateEffect(const EffectVO& effectVO, const glm::vec3& position, const glm::vec3& direction, float range);
    // Per-frame step of the update systems: ages, then ends when the time is up.
    void UpdateBuff(float deltaTime);

    // Ages by the frame time while the fight runs.
    void Growing(float deltaTime);
    void BuffOverlay();
    void RefreshBuffTime();
    void ChangeBuffValue(float addValue);

    ICombatUnit* Holder() const { return holder; }
    BuffType Type() const { return type; }
    std::int32_t EType() const { return effectType; }
    float Value() const { return _value; }
    std::int32_t Duration() const { return duration; }
    const BuffVO& VO() const { return vo; }
    bool isEnded() const { return isEnded_; }

    std::int32_t BuffStack = 1;
    float PastTime = 0.f;
    ComponentObj CompObj;
    ICombatUnit* Attacker = nullptr;
    std::vector<std::int32_t> ViewEffects;
    // The view effects shown now, one entry per record id (empty when none was built).
    std::vector<EffectRef> buffEffects;

protected:
    explicit ABuff(BuffType kind) : type(kind) {}
    // The kind's own start after the base: false when the holder is gone.
    bool StartBase();

    ICombatUnit* holder = nullptr;
    BuffType type;
    BuffVO vo;
    float _value = 0.f;
    std::int32_t duration = 0;
    std::int32_t effectType = 0;
    bool isEnded_ = false;

private:
    void ShowViewEffects();
    void RecycleViewEffects();

    bool active_ = false;
};

class TagBuff : public ABuff {
public:
    KV_FRAMEWORK_PARENT(TagBuff, ABuff)
    TagBuff() : ABuff(BuffType::Tag) {}
    void StartBuff() override;
};

class ChangeAttrBuff : public ABuff {
public:
    KV_FRAMEWORK_PARENT(ChangeAttrBuff, ABuff)
    ChangeAttrBuff() : ABuff(BuffType::ChangeAttr) {}
    void StartBuff() override;
    void EndBuff() override;
    static bool IsFreeze(std::int32_t buffId);
    // The speed change a freeze record applies to a holder of that side: always a
    // reduction (a percent of the move speed).
    static float FreezeValue(float recordValue, Combater holderSide);
};

class ActionLimitBuff : public ABuff {
public:
    KV_FRAMEWORK_PARENT(ActionLimitBuff, ABuff)
    ActionLimitBuff() : ABuff(BuffType::ActionLimit) {}
    void StartBuff() override;
    void EndBuff() override;
};

class PreStateSetBuff : public ABuff {
public:
    KV_FRAMEWORK_PARENT(PreStateSetBuff, ABuff)
    PreStateSetBuff() : ABuff(BuffType::PreStateSet) {}
    void StartBuff() override;
    void EndBuff() override;
};

} // namespace KV
