/*
 * Keeps the buffs on one unit and the triggers those buffs registered, sorted into one list per
 * occasion. AddBuff edits a copy of the record, stacks or builds the buff and then registers its
 * triggers. Removal has two steps: RemoveBuff ends a buff and queues it with its triggers, and
 * ExecuteRemoveBuffs later takes them out of the lists. Until then queued entries stay listed but
 * are skipped, so lists can be walked while buffs end or triggers fire.
 */
#include "core/hub/SingletonHub.h"
#include "battle/combat/buffs/BuffHolder.h"

#include <algorithm>
#include <cmath>

#include "battle/combat/attributes/AttributeCurVO.h"
#include "battle/combat/BattleSignals.h"
#include "battle/combat/buffs/BuffFactory.h"
#include "battle/combat/CombatBattle.h"
#include "data/tables/combat/BuffTriggerVODictionary.h"
#include "data/tables/combat/BuffVODictionary.h"
#include "data/tables/unit/UnitVO.h"
#include "engine/core/Log.h"

namespace KV {

BuffHolder::~BuffHolder() = default;

std::size_t BuffHolder::Index(std::int32_t occasion) { return static_cast<std::size_t>(occasion); }

void BuffHolder::AddBuff(std::int32_t buffId, ICombatUnit* atker) {
    std::optional<BuffVO> found = Singleton<BuffVODictionary>::Dock().GetBuffInfoByID(buffId);
    if (!found) {
        engine::log::Warning("No buff record {}", buffId);
        return;
    }
    // The modifiers and the unit edit this copy, so the table's record stays as it was. The slot
    // check comes after them because it must see the edited Tag.
    BuffVO vo = std::move(*found);
    if (IBattleBody* fight = owner_.Fight())
        fight->Modifiers().ModifyBuffVO(owner_.VO().ID, owner_.CombatIdentify(), vo);
    owner_.EffectEditBuffVO(vo);
    const auto& slots = owner_.VO().BuffSlot;
    if (std::find(slots.begin(), slots.end(), vo.Tag) == slots.end()) return;

    ABuff* same = nullptr;
    int activeSame = 0;
    // Buffs queued for removal do not count here, so adding the same id again before the queue is
    // worked off builds a new buff instead of reviving the ending one.
    for (ABuff* b : buffs_)
        if (b->VO().ID == vo.ID && HaveActiveBuff(b)) {
            if (!same) same = b;
            ++activeSame;
        }

    ABuff* buff = nullptr;
    // CoexistNum 0 means one running copy that is refreshed or stacked. With CoexistNum 2, a first
    // and a second copy are built side by side and a third call builds nothing.
    if (vo.CoexistNum == 0 && same) {
        buff = same;
        // MaxStack -1 keeps the strongest value: with 30 running, a new 50 replaces it, while a
        // new 20 only renews the time. A record value of 0 stands for the attacker's current Atk.
        if (vo.MaxStack == -1) {
            float value = vo.Value.Value;
            if (value == 0.f && atker) value = static_cast<float>(atker->CurAttr().Atk());
            if (value > same->CompObj.Value) same->ChangeBuffValue(value);
            same->RefreshBuffTime();
        } else if (same->BuffStack < vo.MaxStack) {
            same->BuffOverlay();
        } else {
            same->RefreshBuffTime();
        }
    } else if (vo.CoexistNum == 0 || activeSame < vo.CoexistNum) {
        buff = BuffFactory::BuildBuff(vo, &owner_, atker);
        if (buff) buffs_.push_back(buff);
    }
    if (buff) {
        BattleSignals::Raise(&BattleSignals::BuffApplied, BattleSignals::Of(owner_), vo.ID);
        if (atker)
            BattleSignals::Raise(&BattleSignals::BuffGiven, BattleSignals::Of(owner_), BattleSignals::Of(*atker),
                                 vo.ID);
    }
    AddTrigger(buff, vo);
}

void BuffHolder::AddTrigger(ABuff* aBuff, const BuffVO& buffVO) {
    IBattleBody* fight = owner_.Fight();
    for (std::int32_t id : buffVO.Trigger) {
        std::optional<BuffTriggerVO> found = Singleton<BuffTriggerVODictionary>::Dock().GetBuffTriggerVOByID(id);
        if (!found) {
            engine::log::Warning("No buff trigger record {}", id);
            continue;
        }
        BuffTriggerVO vo = std::move(*found);
        if (fight) fight->Modifiers().ModifyBuffTriggerVO(owner_.VO().ID, owner_.CombatIdentify(), vo);
        owner_.EffectEditBuffTriggerVO(vo);
        // The occasion comes from table data and becomes an array index, so it must lie within 0
        // to 5 before Index is used.
        if (vo.ActivateOccasion < 0 || vo.ActivateOccasion >= static_cast<std::int32_t>(buffTriggers_.size())) {
            engine::log::Warning("Unknown trigger occasion {} of trigger {}", vo.ActivateOccasion, id);
            continue;
        }
        TriggerList& list = buffTriggers_[Index(vo.ActivateOccasion)];
        auto existing = std::find_if(list.begin(), list.end(), [&](const std::unique_ptr<BuffTrigger>& t) {
            return t->BuffId == buffVO.ID && t->Owner == aBuff;
        });
        // A refreshed or stacked buff arrives here with triggers already registered. They are
        // kept, and a CD below AttackTime is raised to it: with AttackTime 500, a CD of 200
        // becomes 500 and one of 800 stays.
        if (existing != list.end()) {
            BuffTrigger& t = **existing;
            if (t.VO.AttackTime > 0 && t.CD < t.VO.AttackTime) t.CD = t.VO.AttackTime;
            continue;
        }
        std::unique_ptr<BuffTrigger> trigger = BuffFactory::BuildBuffTrigger();
        trigger->Set(aBuff, vo, buffVO.ID);
        list.push_back(std::move(trigger));
    }
}

// Only compares pointers, so none or a buff of another holder simply gives false.
bool BuffHolder::HaveActiveBuff(const ABuff* aBuff) const {
    return std::find(buffs_.begin(), buffs_.end(), aBuff) != buffs_.end() &&
           std::find(removeBuffs_.begin(), removeBuffs_.end(), aBuff) == removeBuffs_.end();
}

void BuffHolder::RemoveBuff(std::int32_t buffId) {
    for (ABuff* b : buffs_)
        if (b->VO().ID == buffId && HaveActiveBuff(b)) {
            // Returning right after the first match means only one of several coexisting copies is
            // removed per call.
            RemoveBuff(b);
            return;
        }
}

void BuffHolder::RemoveBuff(ABuff* aBuff) {
    if (!HaveActiveBuff(aBuff)) return;
    // Queued before EndBuff runs, so a nested RemoveBuff for the same buff stops at the check
    // above and the buff is not queued twice.
    removeBuffs_.push_back(aBuff);
    if (!aBuff->isEnded()) aBuff->EndBuff();
    // Triggers are only marked here, since this may run inside a TriggerAttack walk over the same
    // lists.
    for (const TriggerList& list : buffTriggers_)
        for (const auto& t : list)
            if (t->Owner == aBuff && !Queued(t.get())) removeTriggers_.push_back(t.get());
}

bool BuffHolder::Queued(const BuffTrigger* trigger) const {
    return std::find(removeTriggers_.begin(), removeTriggers_.end(), trigger) != removeTriggers_.end();
}

void BuffHolder::ExecuteRemoveBuffs() {
    std::vector<ABuff*> gone;
    // The queue is swapped out first, so removals requested while buffs are being recycled wait
    // for the next call instead of changing the vector being walked.
    gone.swap(removeBuffs_);
    for (ABuff* b : gone) {
        // Taken off the list before recycling, so buffs_ does not point at a buff already handed
        // back.
        buffs_.erase(std::remove(buffs_.begin(), buffs_.end(), b), buffs_.end());
        BuffFactory::Recycle(b);
    }
    std::vector<const BuffTrigger*> parked;
    parked.swap(removeTriggers_);
    for (const BuffTrigger* t : parked)
        for (TriggerList& list : buffTriggers_) {
            auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == t; });
            if (it == list.end()) continue;
            // Ownership is moved out before the erase; erasing first would destroy the trigger
            // instead of parking it.
            std::unique_ptr<BuffTrigger> owned = std::move(*it);
            list.erase(it);
            BuffFactory::Recycle(std::move(owned));
            break;
        }
}

void BuffHolder::ActiveBuffTriggers() {
    for (TriggerList& list : buffTriggers_)
        for (auto& t : list) t->CD = t->VO.FirstTime;
}

void BuffHolder::UpdateTimeTriggers(float deltaTime) {
    IBattleBody* fight = owner_.Fight();
    const bool fighting = fight && fight->Life().IsStartFight() &&
                          fight->Units().GetActiveUnitByUniqueID(owner_.UniqueID()) != nullptr;
    if (fighting) {
        // CD counts whole milliseconds: a frame of 0.0167 s takes off 16.
        const auto step = static_cast<std::int64_t>(std::trunc(deltaTime * 1000.f));
        for (auto& t : buffTriggers_[Index(TriggerType::Unlimited)]) t->CD -= step;
    }
    TriggerAttack(TriggerType::Unlimited, &owner_, false, 0);
}

void BuffHolder::Fire(BuffTrigger& trigger, ICombatUnit* target, bool ignoreAlive) {
    // Counted down before the attack, so a trigger with one firing left cannot fire again if the
    // attack leads back into TriggerAttack.
    if (trigger.RemainExecuteTimes != -1) --trigger.RemainExecuteTimes;
    BattleSignals::Raise(&BattleSignals::BuffTriggerFired, BattleSignals::Of(owner_), trigger.BuffId);
    owner_.TriggerAttack(trigger.VO.Bullet, target, ignoreAlive);
}

void BuffHolder::TriggerAttack(TriggerType triggerType, ICombatUnit* target, bool ignoreAlive,
                               std::int32_t compareTag) {
    TriggerList& list = buffTriggers_[Index(triggerType)];
    // Walk from the last to the first; a firing may add triggers, so walk by index.
    for (std::size_t i = list.size(); i-- > 0;) {
        // A firing may also empty or shorten the list, which leaves this index past its end.
        if (i >= list.size()) continue;
        BuffTrigger& t = *list[i];
        if (Queued(&t)) continue;
        const bool remains = t.RemainExecuteTimes > 0 || t.RemainExecuteTimes == -1;
        if (!remains) continue;
        switch (triggerType) {
            case TriggerType::Unlimited:
                // CD restarts from the full Cooldown whatever the overshoot: at -5 with Cooldown
                // 1000 it becomes 1000. A trigger therefore fires at most once per pass.
                if (t.CD > 0) continue;
                t.CD = t.VO.Cooldown;
                break;
            case TriggerType::BulletTag:
            case TriggerType::SkillTag: {
                const auto& tags = t.VO.ActivateValue;
                if (std::find(tags.begin(), tags.end(), compareTag) == tags.end()) continue;
                // A matching bullet trigger holds back the triggers of all occasions, raising each
                // CD below its own AttackTime up to it; longer waits stay.
                if (triggerType == TriggerType::BulletTag)
                    for (TriggerList& all : buffTriggers_)
                        for (auto& other : all)
                            if (other->VO.AttackTime > 0 && other->CD < other->VO.AttackTime)
                                other->CD = other->VO.AttackTime;
                break;
            }
            default: break;
        }
        // For the Dead occasion ignoreAlive is passed as true whatever the caller asked for.
        Fire(t, target, ignoreAlive || triggerType == TriggerType::Dead);
    }
}

void BuffHolder::OnDormancy() {
    std::vector<ABuff*> all;
    // The members are emptied before anything is recycled, so a call back into this holder meets
    // empty lists rather than buffs already returned.
    all.swap(buffs_);
    removeBuffs_.clear();
    for (ABuff* b : all) BuffFactory::Recycle(b);
    removeTriggers_.clear();
    for (TriggerList& list : buffTriggers_) {
        TriggerList owned;
        owned.swap(list);
        for (auto& t : owned) BuffFactory::Recycle(std::move(t));
    }
}

} // namespace KV
