/*
 * Creates the fire and freeze assistants through the unit hub and publishes their stats as
 * battle-wide settings. RegisterKinds hands AssistantFactory the functions that create, recycle
 * and release them. On initialisation each controller first runs the shared step for buffs, then
 * writes its final numbers to the settings of its own side.
 */
#include "battle/units/camps/AAssistant.h"

#include <cmath>
#include <typeinfo>

#include "battle/combat/skills/AssistantFactory.h"
#include "core/define/Define.h"
#include "core/ecs/Hub.h"
#include "core/hub/FlowProcess.h"
#include "core/hub/SingletonHub.h"

namespace KV {

namespace {

template <typename T>
IUnit* MakeAssistant(const UnitVO& vo) {
    // The record is applied inside the hub's creation callback, and the hub keeps the unit;
    // callers get a plain pointer.
    return &Singleton<Hub<AUnit>>::Dock().Create<T>([&](T& unit) { unit.Init(vo); });
}

} // namespace

void AAssistant::OnInited() {
    if (FlowProcess::IsIn(GameState::BattleFlow)) InitBuffAndComponent();
}

void AAssistant::RegisterKinds() {
    AssistantFactory& factory = Singleton<AssistantFactory>::Dock();
    factory.CreateKind = [](KV::AssistantType kind, const UnitVO& vo) -> IUnit* {
        switch (kind) {
            case KV::AssistantType::FireEffectController: return MakeAssistant<FireEffectController>(vo);
            case KV::AssistantType::FreezeEffectController: return MakeAssistant<FreezeEffectController>(vo);
        }
        // A kind without a case gives null.
        return nullptr;
    };
    factory.RecycleKind = [](IUnit& assistant) {
        if (auto* unit = dynamic_cast<AUnit*>(&assistant))
            Singleton<Hub<AUnit>>::Dock().Recycle(unit->InstanceID(), typeid(*unit));
    };
    factory.ReleaseKinds = [] {
        Singleton<Hub<AUnit>>::Dock().Release<FireEffectController>();
        Singleton<Hub<AUnit>>::Dock().Release<FreezeEffectController>();
    };
}

void FireEffectController::OnInited() {
    // Buffs go in first; copying the stats earlier would publish them without the buffs.
    AAssistant::OnInited();
    using Setting = Define::Setting;
    switch (Side()) {
        case Combater::Player:
            Setting::PlayerFireDamage = CurAttr().Atk();
            Setting::PlayerFireDamageInterval = CurAttr().AtkCD();
            break;
        case Combater::Enemy:
            Setting::EnemyFireDamage = CurAttr().Atk();
            Setting::EnemyFireDamageInterval = CurAttr().AtkCD();
            break;
        default: break;
    }
}

FreezeEffectController::FreezeEffectControllerAttributeCurVO::FreezeEffectControllerAttributeCurVO(
    UnitVO vo, AttributeChangeVO& changeAttr) {
    vo_ = std::move(vo);
    changeAttr_ = &changeAttr;
    // Within a constructor this call reaches this class's own RefreshValue, so the attack is right
    // from the start.
    RefreshValue();
}

void FreezeEffectController::FreezeEffectControllerAttributeCurVO::RefreshValue() {
    if (!changeAttr_) return;
    // The base fills all stats first; the attack is then overwritten, so the order matters.
    AttributeCurVO::RefreshValue();
    const AttributeChangeVO& c = *changeAttr_;
    const float sum = static_cast<float>(c.LevelAtk() + vo_.ATK);
    // With level attack 10, record ATK 40, AtkP 5, ATKStrengthen 0 and flat attack 3: 1.05 x 50 =
    // 52.5, plus 0.49 is 52.99, floored to 52, giving 55. An exact half thus rounds down.
    atk = c.Atk() + static_cast<std::int32_t>(
                        std::floor((1.f + c.AtkP() / 100.f) * sum * (1.f + vo_.ATKStrengthen / 100.f) + 0.49f));
}

void FreezeEffectController::Init(UnitVO vo) {
    AAssistant::Init(std::move(vo));
    // The argument has been moved from by now, so the record comes from vo_.
    ReplaceCurAttr(std::make_unique<FreezeEffectControllerAttributeCurVO>(vo_, ChangeAttr()));
    ChangeAttr().ViewHPValue.SetProperty(CurAttr().HP());
}

void FreezeEffectController::OnInited() {
    AAssistant::OnInited();
    switch (Side()) {
        case Combater::Player: Define::Setting::PlayerIceEffectiveValue = CurAttr().Atk(); break;
        case Combater::Enemy: Define::Setting::EnemyIceEffectiveValue = CurAttr().Atk(); break;
        default: break;
    }
}

} // namespace KV
