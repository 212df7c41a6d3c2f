#pragma once
#include "contracts/BattleRoleTypes.h"

namespace KV {

// The battle's grid: geometry, build availability, path rescans, the closed rows and
// the cell-effect map. Main thread only.
class IBattleGrid : public BattleRoleTypes {
public:
    virtual ~IBattleGrid() = default;

    virtual UnitTileMapManager* UnitEffectMapManager() const = 0;
    virtual std::int32_t upBorderCeiling() const = 0;
    virtual std::int32_t bottomModifyForbiddenBorder() const = 0;
    virtual std::int32_t upUnControlArea() const = 0;
    // Cell kind 1, 2 or 3; none when no cells are found.
    virtual std::optional<std::vector<Cell>> GetRandomEmptyLocations(std::int32_t firstColumn, std::int32_t lastColumn,
                                                                     std::int32_t firstRow, std::int32_t lastRow,
                                                                     std::int32_t kind, std::int32_t count) = 0;
    virtual void ClearAllUnitBlock() = 0;
    // Column and row of a world position; -1000, -1000 when no map is loaded.
    virtual void LocationIndex(const glm::vec3& position, std::int32_t& x, std::int32_t& z) const = 0;
    virtual float SnapMapX(float x) const = 0;
    virtual float SnapMapZ(float z) const = 0;
    virtual glm::vec3 LocationPosition(std::int32_t x, std::int32_t z) const = 0;
    virtual glm::vec3 LocationPositionGridCenter(std::int32_t x, std::int32_t z, std::int32_t type) const = 0;
    virtual bool InInBattle(const glm::vec3& position) const = 0;
    virtual glm::vec3 SnapMapGrid(const glm::vec3& position) const = 0;
    virtual bool IsBuildAvailableWithDeny(const glm::vec3& position, const Shape& shape) const = 0;
    virtual bool IsBuildAvailableWithNoDeny(const glm::vec3& position, const Shape& shape) const = 0;
    // Whether the monsters keep a way from their birth points to the player's end with
    // one more building of that footprint anchored at the position.
    virtual bool LeavesMonstersAWay(const glm::vec3& position, const Shape& shape) const = 0;
    virtual void SetUnitBuildAvailable(bool available, std::int32_t x, std::int32_t z, IUnit* unit) = 0;
    virtual void ReBuildUnitBuildAvailableWeightMap() = 0;
    virtual void SetAllUnitBuildAvailableFalse() = 0;
    virtual void SetAllUnitBuildAvailableTrue(std::int32_t x, std::int32_t z, std::int32_t width,
                                              std::int32_t depth) = 0;
    virtual void ReBuildDynamicBuildAvailableWeight() = 0;
    virtual bool IsBuildAvailableInEnemyBaseDelayAreaWeightMapWithNoDelay(const glm::vec3& position,
                                                                          const Shape& shape) const = 0;
    virtual bool IsBuildAvailableInEnemyBaseDelayAreaWeightMap(const glm::vec3& position, const Shape& shape) const = 0;
    virtual void InitSetObjs() = 0;
    virtual void ReScanMapSetMapAndRePath(std::function<void()> action) = 0;
    virtual void SetMonsterPreviewGOPath() = 0;
    virtual void ClearMonsterPreviewGOPath() = 0;
    virtual bool isInScanningMap() const = 0;
    virtual void ReScanMapEffectPlusTowers() = 0;
    virtual void ReBuildMapEffectPlusValue() = 0;
};

} // namespace KV
