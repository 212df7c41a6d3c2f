/*
 * Holds lists of edit row ids and applies the fitting rows to a record passed in by reference. The
 * Modify methods for the single record types run their adjustment, if one is set, and then pass a
 * kind number and a row function to the shared Modify template, which picks the rows. Changes to
 * the per-unit lists are written to the save at once, while changes to the tag lists stay in
 * memory until CodeMagicTagVOModifiesAndSave is called. The two Analysis methods fill the lists
 * from the save.
 */
#include "battle/core/ConfigModifiers.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <iterator>

#include "contracts/SaveText.h"
#include "core/hub/SingletonHub.h"
#include "data/store/SaveObject.h"
#include "data/tables/modify/ModifyVODictionary.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "engine/core/Log.h"

namespace KV {
namespace {

const ModifyVODictionary& Edits() { return Singleton<ModifyVODictionary>::Dock(); }

// Erases the first match only, so a group pushed twice has to be removed twice.
void RemoveOne(std::vector<std::int32_t>& list, std::int32_t id) {
    auto it = std::find(list.begin(), list.end(), id);
    if (it != list.end()) list.erase(it);
}

// Each kind owns a block of a thousand Phrase values: kind 2 takes 2000 to 2999. A group may
// therefore mix kinds, and each record type picks out its own rows. An unknown row id fits no
// kind.
bool InKind(std::int32_t rowId, std::int32_t kind) {
    const ModifyVO* row = Edits().GetModifyByID(rowId);
    return row && row->Phrase >= kind * 1000 && row->Phrase <= kind * 1000 + 999;
}

} // namespace

ConfigModifiers::ConfigModifiers(SaveAccess save) : save_(std::move(save)) {}

void ConfigModifiers::PushIdVOModifies(std::int32_t unitId, std::int32_t editId) {
    const std::vector<ModifyVO>* rows = Edits().GetModifyByGroup(editId);
    // Returning before the lookup below keeps an empty list from being created for the unit id.
    if (!rows || rows->empty()) return;
    std::vector<std::int32_t>& list = idModifies_[unitId];
    for (const ModifyVO& row : *rows) list.push_back(row.ID);
    CodeIdVOModifiesAndSave();
}

void ConfigModifiers::RemoveIdVOModifies(std::int32_t unitId, std::int32_t editId) {
    engine::log::Info("remove VO Modify modifyid {0}", editId);
    auto it = idModifies_.find(unitId);
    if (it == idModifies_.end()) return;
    if (const std::vector<ModifyVO>* rows = Edits().GetModifyByGroup(editId))
        for (const ModifyVO& row : *rows) RemoveOne(it->second, row.ID);
    // Written at once, so that a restart does not bring the removed rows back.
    CodeIdVOModifiesAndSave();
}

void ConfigModifiers::AnalysisIdVOModifies() {
    // The map is not cleared first: a stored entry replaces the list under its key, and other keys
    // already held stay.
    for (SaveText::KeyList& entry : SaveText::ReadKeyLists(save_.object().IDVOModifies, "BM"))
        idModifies_[entry.key] = std::move(entry.values);
}

void ConfigModifiers::CodeIdVOModifiesAndSave() {
    save_.Store(&SaveObject::IDVOModifies, SaveText::WriteKeyLists("BM", idModifies_, true));
}

void ConfigModifiers::PushMagicTagVOModifies(std::int32_t magicTag, std::int32_t side, std::int32_t editId) {
    const std::vector<ModifyVO>* rows = Edits().GetModifyByGroup(editId);
    if (!rows) return;
    // The map entries are created inside the loop, so an empty group leaves no empty tag or side
    // behind.
    for (const ModifyVO& row : *rows) tagModifies_[magicTag][side].push_back(row.ID);
}

void ConfigModifiers::RemoveMagicTagVOModifies(std::int32_t magicTag, std::int32_t side, std::int32_t editId) {
    auto tag = tagModifies_.find(magicTag);
    if (tag == tagModifies_.end()) return;
    auto list = tag->second.find(side);
    if (list == tag->second.end()) return;
    if (const std::vector<ModifyVO>* rows = Edits().GetModifyByGroup(editId))
        for (const ModifyVO& row : *rows) RemoveOne(list->second, row.ID);
    // The side goes first, because the tag can only be found empty after that.
    if (list->second.empty()) tag->second.erase(list);
    if (tag->second.empty()) tagModifies_.erase(tag);
}

void ConfigModifiers::AnalysisMagicTagVOModifies() {
    const std::string& text = save_.object().MagicTagVOModifies;
    for (std::string_view entry : SaveText::Entries(text)) {
        const std::size_t colon = entry.find(':');
        std::vector<std::int32_t> head, rows;
        // An entry such as "4,1:1001,1002" reads as tag 4, side 1 and rows 1001 and 1002. The head
        // must hold exactly two numbers.
        if (colon == std::string_view::npos || !SaveText::ReadInts(entry.substr(0, colon), ',', head) ||
            head.size() != 2 || !SaveText::ReadInts(entry.substr(colon + 1), ',', rows)) {
            SaveText::LogSkipped("BM", entry);
            continue;
        }
        tagModifies_[head[0]][head[1]] = std::move(rows);
    }
}

void ConfigModifiers::CodeMagicTagVOModifiesAndSave() {
    // With no tags held the text is empty rather than a bare "BM".
    std::string text = tagModifies_.empty() ? "" : "BM";
    for (const auto& [tag, sides] : tagModifies_) {
        for (const auto& [side, rows] : sides) {
            fmt::format_to(std::back_inserter(text), "|{},{}:{}", tag, side, fmt::join(rows, ","));
        }
    }
    save_.Store(&SaveObject::MagicTagVOModifies, std::move(text));
}

template <typename VO, typename Apply>
void ConfigModifiers::Modify(std::int32_t unitId, Combater side, VO& vo, std::int32_t kind, Apply apply) {
    // The set belongs to the object and serves one call at a time, so `apply` must not lead back
    // into Modify on the same object: the inner call would clear the rows noted by the outer one.
    effectPoss_.clear();
    // The configured tag, not one an earlier edit changed; read in place, as this runs on every attack.
    const auto& units = Singleton<UnitVODictionary>::Dock().m_MapUnitVO;
    const auto record = units.find(unitId);
    // A unit id without a record gets tag 0, which matches no magic tag, but the rows of its own
    // list still apply.
    const std::int32_t magicTag = record == units.end() ? 0 : record->second.MagicTag;
    const auto sideValue = static_cast<std::int32_t>(side);
    for (const auto& [tag, sides] : tagModifies_) {
        // Tags are bit masks, and one shared bit is enough: a unit tag of 6 matches lists under 2
        // and 4, but not 1.
        if ((tag & magicTag) <= 0) continue;
        for (const auto& [listSide, rows] : sides) {
            if (listSide != sideValue || (sideValue != 1 && sideValue != 2)) continue;
            for (std::int32_t row : rows) {
                // A row held under several matching tags is applied once, at its first place in
                // map order.
                if (effectPoss_.count(row) || !InKind(row, kind)) continue;
                apply(vo, row);
                effectPoss_.insert(row);
            }
        }
    }
    auto own = idModifies_.find(unitId);
    if (own == idModifies_.end()) return;
    for (std::int32_t row : own->second)
        if (!effectPoss_.count(row) && InKind(row, kind)) apply(vo, row);
}

void ConfigModifiers::ModifyUnitVO(std::int32_t unitId, Combater side, UnitVO& vo) {
    Modify(unitId, side, vo, 1, [](UnitVO& r, std::int32_t row) { Edits().ModifyUnitVO(r, row); });
}
void ConfigModifiers::ModifyBulletVO(std::int32_t unitId, Combater side, BulletVO& vo) {
    // An unset adjustment must be tested for, as calling an empty std::function throws.
    if (adjustBullet) adjustBullet(unitId, vo);
    Modify(unitId, side, vo, 2, [](BulletVO& r, std::int32_t row) { Edits().ModifyBulletVO(r, row); });
}
void ConfigModifiers::ModifySkillVO(std::int32_t unitId, Combater side, SkillVO& vo) {
    if (adjustSkill) adjustSkill(unitId, vo);
    Modify(unitId, side, vo, 3, [](SkillVO& r, std::int32_t row) { Edits().ModifySkillVO(r, row); });
}
void ConfigModifiers::ModifyBuffVO(std::int32_t unitId, Combater side, BuffVO& vo) {
    if (adjustBuff) adjustBuff(unitId, vo);
    Modify(unitId, side, vo, 4, [](BuffVO& r, std::int32_t row) { Edits().ModifyBuffVO(r, row); });
}
void ConfigModifiers::ModifyBuffTriggerVO(std::int32_t unitId, Combater side, BuffTriggerVO& vo) {
    if (adjustBuffTrigger) adjustBuffTrigger(unitId, vo);
    Modify(unitId, side, vo, 5, [](BuffTriggerVO& r, std::int32_t row) { Edits().ModifyBuffTriggerVO(r, row); });
}
void ConfigModifiers::ModifyUnitSkillVO(std::int32_t unitId, Combater side, UnitSkillVO& vo) {
    // The adjustment changes `vo` in place, so the rows that follow work on the adjusted values,
    // not the configured ones.
    if (adjustUnitSkill) adjustUnitSkill(unitId, vo);
    Modify(unitId, side, vo, 6, [](UnitSkillVO& r, std::int32_t row) { Edits().ModifyUnitSkillVO(r, row); });
}

} // namespace KV
