#pragma once
#include <memory>

#include "battle/combat/attributes/AttributeCurVO.h"
#include "battle/units/base/AUnit.h"
#include "contracts/AssistantType.h"

namespace KV {

// A unit that is never placed: it carries the battle-wide strength of the fire and
// ice cell effects of one side. Its record is edited like every unit's and it takes
// the buffs of its record and of the run's magic; once initialised it copies its stats
// into the tuning values of its side (Define::Setting), where the fire and freeze
// rules read them. Built through AssistantFactory; main thread only.
class AAssistant : public AUnit {
public:
    KV_FRAMEWORK_PARENT(AAssistant, AUnit)

    explicit AAssistant(KV::AssistantType type, std::string objType)
        : AUnit(UnitType::Assistant, std::move(objType)), assistantType_(type) {}

    KV::AssistantType AssistantType() const { return assistantType_; }
    // In the battle flow: the record's buffs and the run's magics, nothing else of the
    // unit base's step (no star level, no delayed activation).
    void OnInited() override;

    // Files the assistant kinds with AssistantFactory.
    static void RegisterKinds();

private:
    KV::AssistantType assistantType_;
};

// The fire of one side: its attack is the damage of the burning cells that side's
// skills start, its cooldown the burning interval of the other side's creatures.
class FireEffectController : public AAssistant {
public:
    KV_FRAMEWORK_PARENT(FireEffectController, AAssistant)
    FireEffectController() : AAssistant(KV::AssistantType::FireEffectController, "FireEffectController") {}
    void OnInited() override;
};

// The ice of one side: its attack is the value of the freeze buffs on the other side.
class FreezeEffectController : public AAssistant {
public:
    KV_FRAMEWORK_PARENT(FreezeEffectController, AAssistant)

    // The plain stats, except the attack: flat attack + floor((1 + atkP/100) x (level
    // attack + record ATK) x (1 + ATKStrengthen/100) + 0.49), without the base-attack
    // terms and without the minimum of 1.
    class FreezeEffectControllerAttributeCurVO : public AttributeCurVO {
    public:
        FreezeEffectControllerAttributeCurVO(UnitVO vo, AttributeChangeVO& changeAttr);
        void RefreshValue() override;
    };

    FreezeEffectController() : AAssistant(KV::AssistantType::FreezeEffectController, "FreezeEffectController") {}
    void Init(UnitVO vo) override;
    void OnInited() override;
};

} // namespace KV
