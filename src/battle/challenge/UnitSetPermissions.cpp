/*
 * Keeps a list of placement counts per unit id and pairs it with a total held by the shared
 * placement rules. Reset fills the list from the line-up, Take and Give move both counts together,
 * and SetSeparate changes only the unit's own. Those last three tell the listeners the new count,
 * while Reset fills silently because it has just dropped them.
 */
#include "battle/challenge/UnitSetPermissions.h"

#include <algorithm>

#include "battle/core/PlacementRules.h"
#include "battle/units/creatures/Troop.h"

namespace KV {

UnitSetPermissions::UnitSetPermissions(PlacementRules& rules) : rules_(rules) {}

std::int32_t UnitSetPermissions::Total() const { return rules_.Total(); }

std::int32_t* UnitSetPermissions::Find(std::int32_t unitId) {
    for (auto& [id, value] : entries_)
        if (id == unitId) return &value;
    return nullptr;
}

// The reference points into a vector, so adding another id may invalidate it; use it before the
// next call that can add one.
std::int32_t& UnitSetPermissions::Entry(std::int32_t unitId) {
    if (std::int32_t* value = Find(unitId)) return *value;
    return entries_.emplace_back(unitId, 0).second;
}

void UnitSetPermissions::Tell(std::int32_t unitId, std::int32_t value) const { listeners_.Invoke(unitId, value); }

void UnitSetPermissions::Reset(std::int32_t permitted, const Troop& troop,
                               const std::map<std::int32_t, std::int32_t>& timesLimit) {
    // Clearing also resets the total, so the permitted total has to be set after it.
    Clear();
    rules_.ResetSignals(permitted);
    auto add = [&](const std::vector<std::int32_t>& ids) {
        for (std::int32_t id : ids) {
            auto limit = timesLimit.find(id);
            // The limit is assigned, not added: an id listed twice with a limit of 3 keeps one
            // entry of 3.
            Entry(id) = limit == timesLimit.end() ? 0 : limit->second;
        }
    };
    add(troop.Buildings);
    add(troop.Military);
    add(troop.Delivers);
}

void UnitSetPermissions::Clear() {
    listeners_.Clear();
    entries_.clear();
    rules_.ClearSignals();
}

void UnitSetPermissions::Bind(const IBattleManager::SetTimesSignalAction& action) {
    listeners_.Add(action);
    for (const auto& [id, value] : entries_) action(id, value);
}

void UnitSetPermissions::DeBind(const IBattleManager::SetTimesSignalAction& action) { listeners_.Remove(action); }

void UnitSetPermissions::Update() const {
    for (const auto& [id, value] : entries_) Tell(id, value);
}

bool UnitSetPermissions::Request(std::int32_t unitId) const {
    if (Total() < 1) return false;
    for (const auto& [id, value] : entries_)
        if (id == unitId) return value != 0;
    return false;
}

std::int32_t UnitSetPermissions::Query(std::int32_t unitId) const {
    // An entry of 5 with a total of 2 gives 2.
    for (const auto& [id, value] : entries_)
        if (id == unitId) return std::min(value, Total());
    return 0;
}

bool UnitSetPermissions::Take(std::int32_t unitId) {
    std::int32_t* value = Find(unitId);
    if (Total() <= 0 || !value || *value <= 0) return false;
    --*value;
    Tell(unitId, *value);
    // The unit's count has already dropped and been told when the total is taken through the
    // shared rules, whose answer becomes the result.
    return rules_.GetUnitSetPermission();
}

void UnitSetPermissions::Give(std::int32_t unitId, std::int32_t amount) {
    std::int32_t& value = Entry(unitId);
    value += amount;
    Tell(unitId, value);
    rules_.PushUnitSetPermission(amount);
}

void UnitSetPermissions::SetSeparate(std::int32_t unitId, std::int32_t amount) {
    Entry(unitId) = amount;
    Tell(unitId, amount);
}

} // namespace KV
