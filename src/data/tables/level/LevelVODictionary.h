#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/tables/framework/AConfigTable.h"
#include "data/tables/framework/FileOrderMap.h"
#include "data/tables/level/LevelVO.h"

namespace KV {

// The level steps of every level group ("/Level.json"). The file holds attribute
// values as running totals; once loaded, each row holds the step from the row
// before it in its group. Lookups hand out the shared records.
class LevelVODictionary : public TConfigTable<LevelVODictionary> {
public:
    void OnInit() override;
    void Init(const std::string& path);

    // The first row of the group and level; an empty row (Card 0) when none.
    const LevelVO& GetLevelVOByGroupIdAndLevel(std::int32_t group, std::int32_t level) const;
    // The row of the group with the highest level above 0, or none.
    const LevelVO* GetMaxLevel(std::int32_t group) const;
    // The group's rows in file order; none when it has none.
    std::optional<std::vector<const LevelVO*>> GetLevels(std::int32_t group) const;
    // The attribute's total at `level` along the unit's level group; `next` gets
    // the step the following level adds (0 when there is none).
    std::int32_t GetUnitAddAttrValueWithLevel(std::int32_t attribute, std::int32_t level, std::int32_t unitId,
                                              std::int32_t& next) const;
    std::vector<const LevelVO*> GetAllLevelInfos() const;

    // Turns the running totals of rows 1..N into steps (rows by ID, walking down).
    // False, with the reason, when the IDs leave a gap or a row holds more values
    // than the row before it in its group.
    static bool ToSteps(std::vector<LevelVO>& rows, std::string& reason);

    FileOrderMap<LevelVO> m_MapLevelVO;
};

} // namespace KV
