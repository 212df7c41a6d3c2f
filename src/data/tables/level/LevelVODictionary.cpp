/*
 * Loads the level rows, checks them and turns their running totals into steps before publishing
 * them. ToSteps does the check and the conversion on a local list, so a refused file does not
 * replace m_MapLevelVO. The queries then scan the stored rows, and GetUnitAddAttrValueWithLevel
 * adds the steps up again to get a total. Returned row pointers lead into the stored rows, which a
 * new load replaces.
 */
#include "data/tables/level/LevelVODictionary.h"

#include <algorithm>
#include <map>

#include "core/hub/SingletonHub.h"
#include "data/tables/unit/UnitVODictionary.h"

namespace KV {

void LevelVODictionary::OnInit() {
    ASingleton::OnInit();
    Init("/Level.json");
}

void LevelVODictionary::Init(const std::string& path) {
    LoadFile<LevelVO>(path, [this, path](const auto&) {
        std::vector<LevelVO> rows = ConfigLoader<LevelVO>::data().Data;
        std::string reason;
        if (!ToSteps(rows, reason)) {
            RefuseFile(path, reason);
            return;
        }
        m_MapLevelVO = FileOrderMap<LevelVO>(std::move(rows));
        SetIsLoad(true);
    });
}

bool LevelVODictionary::ToSteps(std::vector<LevelVO>& rows, std::string& reason) {
    const auto n = static_cast<std::int32_t>(rows.size());
    // With n rows, finding 1 to n proves the IDs unique too: IDs 1, 2, 2 make n 3, and 3 is
    // missing. The pointers hold while rows keeps its size.
    std::map<std::int32_t, LevelVO*> byId;
    for (LevelVO& row : rows) byId[row.ID] = &row;
    for (std::int32_t id = 1; id <= n; ++id) {
        if (!byId.count(id)) {
            reason = "the IDs must run from 1 to " + std::to_string(n) + " without a gap; ID " + std::to_string(id) +
                     " is missing";
            return false;
        }
    }
    // Checks all rows before the next loop changes one, so a refusal leaves rows untouched and
    // below.Value[i] stays in range there.
    for (std::int32_t k = n; k >= 2; --k) {
        LevelVO& row = *byId[k];
        const LevelVO& below = *byId[k - 1];
        if (row.LevelGroup != below.LevelGroup) continue;
        if (row.Value.size() > below.Value.size()) {
            reason = "row " + std::to_string(k) + " holds more values than row " + std::to_string(k - 1) +
                     " of its level group " + std::to_string(row.LevelGroup);
            return false;
        }
    }
    // Must walk down, so that below still holds its total: 10, 25, 45 becomes 10, 15, 20, while
    // walking up would give 30 for the last. The first row of a run of one group keeps its total.
    for (std::int32_t k = n; k >= 2; --k) {
        LevelVO& row = *byId[k];
        const LevelVO& below = *byId[k - 1];
        if (row.LevelGroup != below.LevelGroup) continue;
        for (std::size_t i = 0; i < row.Value.size(); ++i) row.Value[i] -= below.Value[i];
    }
    return true;
}

const LevelVO& LevelVODictionary::GetLevelVOByGroupIdAndLevel(std::int32_t group, std::int32_t level) const {
    // Static, so the returned reference outlives the call.
    static const LevelVO empty{};
    for (const LevelVO& vo : m_MapLevelVO)
        if (vo.LevelGroup == group && vo.Level == level) return vo;
    return empty;
}

const LevelVO* LevelVODictionary::GetMaxLevel(std::int32_t group) const {
    const LevelVO* best = nullptr;
    for (const LevelVO& vo : m_MapLevelVO)
        if (vo.LevelGroup == group && vo.Level > 0 && (!best || vo.Level > best->Level)) best = &vo;
    return best;
}

std::optional<std::vector<const LevelVO*>> LevelVODictionary::GetLevels(std::int32_t group) const {
    std::vector<const LevelVO*> rows;
    for (const LevelVO& vo : m_MapLevelVO)
        if (vo.LevelGroup == group) rows.push_back(&vo);
    if (rows.empty()) return std::nullopt;
    return rows;
}

std::int32_t LevelVODictionary::GetUnitAddAttrValueWithLevel(std::int32_t attribute, std::int32_t level,
                                                             std::int32_t unitId, std::int32_t& next) const {
    const std::int32_t group = Singleton<UnitVODictionary>::Dock().GetUnitVOByID(unitId).LevelGroup;
    next = 0;
    std::int32_t sum = 0;
    for (const LevelVO& vo : m_MapLevelVO) {
        // Level + 1 is let through to fill next: with steps 10, 15, 20 and level 2 the sum is 25
        // and next is 20.
        if (vo.LevelGroup != group || vo.Level > level + 1) continue;
        auto at = std::find(vo.AttributeID.begin(), vo.AttributeID.end(), attribute);
        if (at == vo.AttributeID.end()) continue;
        const auto i = static_cast<std::size_t>(at - vo.AttributeID.begin());
        if (i >= vo.Value.size()) continue;
        if (vo.Level == level + 1) next = vo.Value[i];
        else sum += vo.Value[i];
    }
    return sum;
}

std::vector<const LevelVO*> LevelVODictionary::GetAllLevelInfos() const {
    std::vector<const LevelVO*> rows;
    for (const LevelVO& vo : m_MapLevelVO) rows.push_back(&vo);
    return rows;
}

} // namespace KV
