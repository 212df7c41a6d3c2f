#pragma once
#include <cstdint>
#include <functional>
#include <map>

#include "battle/core/SaveAccess.h"
#include "contracts/BattleType.h"
#include "contracts/IBattleManager.h"
#include "core/collections/MulticastDelegate.h"

namespace KV {

class ITroop;

// Placement rules of the deploy phase: per unit id the units one placement puts down
// (count), the BattleQi it takes (cost) and a times limit, each starting from the
// unit record and raised by what components and magics add; and one total of
// placements still permitted in the battle, with its listeners. Only the additions
// above the record are saved ("BUC", "BUCS", "BUT").
class PlacementRules {
public:
    enum class Kind { Count, Cost, Times };
    using Values = std::map<std::int32_t, std::int32_t>;
    // The hero of the line-up is on the field.
    using HeroOnField = std::function<bool()>;

    explicit PlacementRules(SaveAccess save);

    const Values& Get(Kind kind) const { return values_[Index(kind)]; }
    // The record value of every unit of the unit table.
    void Init(Kind kind);
    // Clears the map and the save text without writing the save.
    void Reset(Kind kind);
    // Reads the save text; an empty text starts from the records and writes the text.
    void Analysis(Kind kind);
    // The text of the additions above the records; an empty map writes the empty text
    // and the save at once.
    void CodeAndSave(Kind kind);
    void Push(Kind kind, std::int32_t unitId, std::int32_t amount);
    // Lowers a present value by `amount`, not below 0.
    void Remove(Kind kind, std::int32_t unitId, std::int32_t amount);
    std::int32_t Query(Kind kind, std::int32_t unitId) const;

    // The permission total.
    std::int32_t Total() const { return total_; }
    // The line-up whose ids the per-unit listeners hear about, and how the hero is found on the field.
    void SetLineUp(const ITroop* troop, std::int32_t hero, HeroOnField heroOnField);
    // The placements a battle of that type grants (its military-permission record).
    static std::int32_t PermittedPlacements(BattleType battleType);
    // Drops every listener; the total becomes `permitted` (the record of placements per battle).
    void ResetSignals(std::int32_t permitted);
    void ClearSignals();
    void UpdateSignalChange() const;
    void BindSetTimesSignalAction(const IBattleManager::SetTimesSignalAction& action);
    void DeBindSetTimesSignalAction(const IBattleManager::SetTimesSignalAction& action);
    void BindSumSetTimesSignalAction(const IBattleManager::SumSetTimesSignalAction& action);
    void UnBindSumSetTimesSignalAction(const IBattleManager::SumSetTimesSignalAction& action);
    // Adds to the total; a negative amount never takes it below 0.
    void PushUnitSetPermission(std::int32_t amount);
    bool RequestUnitSetPermission() const { return total_ > 0; }
    // Takes one permission when the total is positive.
    bool GetUnitSetPermission();
    // At least one of the `permitted` placements is used.
    bool HaveUnitInOnField(std::int32_t permitted) const { return permitted - total_ > 0; }

private:
    static std::size_t Index(Kind kind) { return static_cast<std::size_t>(kind); }
    void Notify() const;

    SaveAccess save_;
    Values values_[3];
    std::int32_t total_ = 0;
    const ITroop* troop_ = nullptr;
    std::int32_t hero_ = -1;
    HeroOnField heroOnField_;
    MulticastDelegate<std::int32_t, std::int32_t> unitListeners_;
    MulticastDelegate<std::int32_t> totalListeners_;
};

} // namespace KV
