/*
 * Keeps two separate unit-to-effects registries, one per kind of following, and tells effects to
 * stop when their unit is forgotten or the registry is cleared. The lists hold plain pointers, so
 * an effect must leave through DetachByEffect before it dies.
 */
#include "battle/core/view/EffectAttachments.h"

#include <algorithm>

#include "battle/combat/effects/AEffect.h"

namespace KV {
namespace {

void StopFollowing(EffectAttachments::Follow follow, AEffect* effect) {
    if (!effect) return;
    if (follow == EffectAttachments::Follow::Position) {
        effect->DetachPositionTF();
    } else {
        effect->DetachRotateTF();
    }
}

} // namespace

void EffectAttachments::Attach(Follow follow, IUnit* unit, AEffect* effect) {
    auto& slot = Slot(follow);
    if (!slot) slot.emplace();
    auto& list = (*slot)[unit];
    if (std::find(list.begin(), list.end(), effect) == list.end()) list.push_back(effect);
}

void EffectAttachments::DetachByUnit(Follow follow, IUnit* unit) {
    auto& slot = Slot(follow);
    if (!slot) return;
    auto it = slot->find(unit);
    if (it == slot->end()) return;
    // The list is moved out and its entry erased first, so the loop runs on a local copy and no
    // longer depends on the registry.
    const std::vector<AEffect*> effects = std::move(it->second);
    slot->erase(it);
    for (AEffect* effect : effects) StopFollowing(follow, effect);
}

void EffectAttachments::DetachByEffect(Follow follow, AEffect* effect) {
    auto& slot = Slot(follow);
    if (!slot) return;
    // A unit whose list becomes empty keeps its entry.
    for (auto& [unit, list] : *slot) std::erase(list, effect);
}

void EffectAttachments::ClearAll(Follow follow) {
    auto& slot = Slot(follow);
    if (!slot) return;
    EffectMap effects = std::move(*slot);
    // Resetting makes Exists false until the next Attach or SetMap.
    slot.reset();
    for (auto& [unit, list] : effects)
        for (AEffect* effect : list) StopFollowing(follow, effect);
}

const EffectAttachments::EffectMap& EffectAttachments::Map(Follow follow) const {
    static const EffectMap none;
    const auto& slot = Slot(follow);
    return slot ? *slot : none;
}

} // namespace KV
