/*
 * Keeps three per-unit value maps and one running total of permitted placements. The maps start
 * from the unit records, take additions through Push and go to the save as differences from those
 * records; Analysis reads them back by adding the differences on top of fresh record values. The
 * total is separate and not saved here: changing it through PushUnitSetPermission or
 * GetUnitSetPermission informs the per-unit listeners first and the total listeners second.
 */
#include "battle/core/PlacementRules.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <limits>

#include "contracts/ITroop.h"
#include "contracts/SaveText.h"
#include "core/hub/SingletonHub.h"
#include "data/store/RecordCentre.h"
#include "data/store/SaveObject.h"
#include "data/tables/unit/UnitVODictionary.h"

namespace KV {
namespace {

// Ties a kind to its save tag, its text field in the save and its base field in the unit record,
// so the same code serves all three kinds through member pointers.
struct KindInfo {
    const char* tag;
    std::string SaveObject::*text;
    std::int32_t UnitVO::*base;
};

KindInfo Info(PlacementRules::Kind kind) {
    switch (kind) {
    case PlacementRules::Kind::Count: return {"BUC", &SaveObject::BuildingUnitsSetCountAdd, &UnitVO::CostNum};
    case PlacementRules::Kind::Cost: return {"BUCS", &SaveObject::BuildingUnitsSetCostAdd, &UnitVO::Cost};
    case PlacementRules::Kind::Times: break;
    }
    return {"BUT", &SaveObject::BuildingUnitsSetTimesAdd, &UnitVO::CostTime};
}

const UnitVODictionary& Units() { return Singleton<UnitVODictionary>::Dock(); }

} // namespace

PlacementRules::PlacementRules(SaveAccess save) : save_(std::move(save)) {}

// Pushing onto a cleared map starts from 0, so the values equal the records; earlier additions are
// lost.
void PlacementRules::Init(Kind kind) {
    values_[Index(kind)].clear();
    const auto base = Info(kind).base;
    for (const auto& [id, vo] : Units().m_MapUnitVO) Push(kind, id, vo.*base);
}

void PlacementRules::Reset(Kind kind) {
    values_[Index(kind)].clear();
    save_.object().*Info(kind).text = std::string();
}

void PlacementRules::Analysis(Kind kind) {
    const KindInfo info = Info(kind);
    const std::string text = save_.object().*info.text;
    // The records must be in place before the saved additions go on top. With a record of 2, an
    // entry "7:3" makes unit 7 stand at 5, and CodeAndSave writes 5 - 2 = 3 again.
    Init(kind);
    if (text.empty()) {
        CodeAndSave(kind);
        return;
    }
    for (std::string_view entry : SaveText::Entries(text)) {
        const auto pieces = SaveText::Split(entry, ':');
        std::int32_t id = 0, amount = 0;
        if (pieces.size() != 2 || !SaveText::ReadInt(pieces[0], id) || !SaveText::ReadInt(pieces[1], amount)) {
            SaveText::LogSkipped(info.tag, entry);
            continue;
        }
        // Only additions above the records are saved: an amount of 0 or less is none.
        if (amount <= 0) {
            SaveText::LogSkipped(info.tag, entry);
            continue;
        }
        Push(kind, id, amount);
    }
}

void PlacementRules::CodeAndSave(Kind kind) {
    const KindInfo info = Info(kind);
    const Values& values = values_[Index(kind)];
    // A filled map without additions still writes the tag alone, so its text is not empty and the
    // next Analysis takes the parsing path.
    std::string text = values.empty() ? "" : info.tag;
    for (const auto& [id, value] : values) {
        // Widened to 64 bits so that the subtraction cannot overflow. A value at or below its
        // record adds no entry, so Analysis brings it back at the record.
        const std::int64_t extra = std::int64_t{value} - Units().GetUnitVOByID(id).*info.base;
        if (extra > 0) fmt::format_to(std::back_inserter(text), "|{}:{}", id, extra);
    }
    save_.Store(info.text, std::move(text));
}

void PlacementRules::Push(Kind kind, std::int32_t unitId, std::int32_t amount) {
    // Sums stop at the int range: a save whose additions add up past it holds the most
    // a count can be, not a wrapped one.
    std::int32_t& value = values_[Index(kind)][unitId];
    const std::int64_t sum = std::int64_t{value} + amount;
    value = static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                               std::numeric_limits<std::int32_t>::max()));
}

void PlacementRules::Remove(Kind kind, std::int32_t unitId, std::int32_t amount) {
    auto it = values_[Index(kind)].find(unitId);
    // An id without a value stays absent; 3 lowered by 5 becomes 0.
    if (it != values_[Index(kind)].end()) it->second = std::max(0, it->second - amount);
}

std::int32_t PlacementRules::Query(Kind kind, std::int32_t unitId) const {
    auto it = values_[Index(kind)].find(unitId);
    return it == values_[Index(kind)].end() ? 0 : it->second;
}

// The line-up is kept as a plain pointer, not owned, so it must stay alive until another is set.
// Setting it informs no listener.
void PlacementRules::SetLineUp(const ITroop* troop, std::int32_t hero, HeroOnField heroOnField) {
    troop_ = troop;
    hero_ = hero;
    heroOnField_ = std::move(heroOnField);
}

std::int32_t PlacementRules::PermittedPlacements(BattleType battleType) {
    return RecordCentre::CheckRecord(RecordType::BattleMilitaryPermission, static_cast<std::int32_t>(battleType));
}

// The listeners go before the total changes, so none hears of the new value; those bound
// afterwards receive it on binding. The line-up stays.
void PlacementRules::ResetSignals(std::int32_t permitted) {
    unitListeners_.Clear();
    totalListeners_.Clear();
    total_ = permitted;
}

void PlacementRules::ClearSignals() {
    total_ = 0;
    unitListeners_.Clear();
    totalListeners_.Clear();
}

void PlacementRules::Notify() const {
    const auto listeners = unitListeners_.Current();
    if (!listeners || listeners->empty() || !troop_) return;
    const bool heroOnField = heroOnField_ && heroOnField_();
    troop_->ForEach([&](std::int32_t id) {
        // The hero can be placed once whatever the total is, while other units share it: at a
        // total of 4 a listener hears 4 for them and 1 for the hero, or 0 once the hero is on the
        // field.
        const std::int32_t value = id == hero_ ? (heroOnField ? 0 : 1) : total_;
        MulticastDelegate<std::int32_t, std::int32_t>::Invoke(listeners, id, value);
    });
}

void PlacementRules::UpdateSignalChange() const { Notify(); }

void PlacementRules::BindSetTimesSignalAction(const IBattleManager::SetTimesSignalAction& action) {
    unitListeners_.Add(action);
    // Gives the new listener its starting values, but the listeners bound earlier hear them again
    // too.
    Notify();
}

void PlacementRules::DeBindSetTimesSignalAction(const IBattleManager::SetTimesSignalAction& action) {
    unitListeners_.Remove(action);
}

void PlacementRules::BindSumSetTimesSignalAction(const IBattleManager::SumSetTimesSignalAction& action) {
    totalListeners_.Add(action);
    totalListeners_.Invoke(total_);
}

void PlacementRules::UnBindSumSetTimesSignalAction(const IBattleManager::SumSetTimesSignalAction& action) {
    totalListeners_.Remove(action);
}

void PlacementRules::PushUnitSetPermission(std::int32_t amount) {
    // Stored before the listeners run, so one that asks for the total sees the new value. A total
    // of 3 with -5 becomes 0.
    total_ = std::max(0, total_ + amount);
    Notify();
    totalListeners_.Invoke(total_);
}

bool PlacementRules::GetUnitSetPermission() {
    // A refusal changes nothing and informs nobody. Test and deduction happen in this one call, so
    // true means the permission is already used up.
    if (total_ <= 0) return false;
    --total_;
    Notify();
    totalListeners_.Invoke(total_);
    return true;
}

} // namespace KV
