#pragma once
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "contracts/IBattleManager.h"
#include "core/collections/MulticastDelegate.h"

namespace KV {

class PlacementRules;
class Troop;

// The placements a challenge battle permits per unit id, beside the battle's total
// (kept by the shared placement rules with its listeners): a placement needs both
// above 0 and takes one from each, a unit put back returns one to each. Entries keep
// the order they were made in, and a per-unit listener bound late hears every entry
// in that order. Main thread only.
class UnitSetPermissions {
public:
    using Entries = std::vector<std::pair<std::int32_t, std::int32_t>>;

    explicit UnitSetPermissions(PlacementRules& rules);

    const Entries& Signals() const { return entries_; }
    // The placements left in total.
    std::int32_t Total() const;

    // Drops every listener; the total becomes `permitted` and every building, then
    // military, then deliver id of the line-up gets its times limit (0 without one).
    void Reset(std::int32_t permitted, const Troop& troop, const std::map<std::int32_t, std::int32_t>& timesLimit);
    // Drops every listener and entry; the total becomes 0.
    void Clear();
    void Bind(const IBattleManager::SetTimesSignalAction& action);
    void DeBind(const IBattleManager::SetTimesSignalAction& action);
    // Tells the per-unit listeners every entry again.
    void Update() const;

    // True with a total of at least 1 and an entry of the id that is not 0.
    bool Request(std::int32_t unitId) const;
    // The smaller of the id's entry (0 without one) and the total.
    std::int32_t Query(std::int32_t unitId) const;
    // Takes one placement of the id and one of the total; false (and nothing taken)
    // when either has none left.
    bool Take(std::int32_t unitId);
    // Gives `amount` placements back to the id and to the total.
    void Give(std::int32_t unitId, std::int32_t amount);
    // Sets the id's entry, leaving the total as it is.
    void SetSeparate(std::int32_t unitId, std::int32_t amount);

private:
    std::int32_t* Find(std::int32_t unitId);
    std::int32_t& Entry(std::int32_t unitId);
    void Tell(std::int32_t unitId, std::int32_t value) const;

    PlacementRules& rules_;
    Entries entries_;
    MulticastDelegate<std::int32_t, std::int32_t> listeners_;
};

} // namespace KV
