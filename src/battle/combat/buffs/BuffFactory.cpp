/*
 * Keeps the hand-out and return of buffs and triggers in one place. Buffs live in the hub and are
 * lent out as raw pointers, while triggers are owned by whoever builds them and come back through
 * Recycle to a short queue for reuse. ReleaseCache and Release empty both stores.
 */
#include "battle/combat/buffs/BuffFactory.h"

#include "core/ecs/Hub.h"
#include "engine/core/Log.h"

namespace KV {

namespace {
template <typename Kind>
ABuff* Build(const BuffVO& vo, ICombatUnit* target, ICombatUnit* atker) {
    return &Singleton<Hub<ABuff>>::Dock().Create<Kind>([&](Kind& buff) { buff.Init(vo, target, atker); });
}
} // namespace

std::unique_ptr<std::deque<std::unique_ptr<BuffTrigger>>>& BuffFactory::pool() {
    // Null until the first trigger is recycled and again after either release, so readers check
    // the pointer before the queue.
    static std::unique_ptr<std::deque<std::unique_ptr<BuffTrigger>>> parked;
    return parked;
}

ABuff* BuffFactory::BuildBuff(const BuffVO& vo, ICombatUnit* target, ICombatUnit* atker) {
    switch (static_cast<BuffType>(vo.Type)) {
        case BuffType::Tag: return Build<TagBuff>(vo, target, atker);
        case BuffType::ChangeAttr: return Build<ChangeAttrBuff>(vo, target, atker);
        case BuffType::ActionLimit: return Build<ActionLimitBuff>(vo, target, atker);
        case BuffType::PreStateSet: return Build<PreStateSetBuff>(vo, target, atker);
    }
    engine::log::Info("Unknown Buff{}", vo.Type);
    return nullptr;
}

void BuffFactory::Recycle(ABuff* aBuff) {
    if (!aBuff) return;
    // The hub needs the buff's own kind next to its id, and typeid reads it through the pointer,
    // hence the null check first.
    Singleton<Hub<ABuff>>::Dock().Recycle(aBuff->InstanceID(), typeid(*aBuff));
}

std::unique_ptr<BuffTrigger> BuffFactory::BuildBuffTrigger() {
    auto& parked = pool();
    // A reused trigger still carries its old CD and counts, so the caller must run Set on it.
    if (!parked || parked->empty()) return std::make_unique<BuffTrigger>();
    auto trigger = std::move(parked->front());
    parked->pop_front();
    return trigger;
}

void BuffFactory::Recycle(std::unique_ptr<BuffTrigger> trigger) {
    auto& parked = pool();
    if (!parked) parked = std::make_unique<std::deque<std::unique_ptr<BuffTrigger>>>();
    if (!trigger) return;
    trigger->Clear();
    // With 4 parked a fifth is still taken; with 5 the trigger is destroyed when this call
    // returns.
    if (parked->size() <= 4) parked->push_back(std::move(trigger));
}

void BuffFactory::ReleaseCache() {
    Singleton<Hub<ABuff>>::Dock().ReleaseCache();
    pool().reset();
}

void BuffFactory::Release() {
    Singleton<Hub<ABuff>>::Dock().ReleaseAll();
    pool().reset();
}

std::size_t BuffFactory::ParkedTriggerCount() { return pool() ? pool()->size() : 0; }

} // namespace KV
