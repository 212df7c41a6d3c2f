#pragma once
#include <type_traits>

#include "contracts/IBattleGrid.h"

namespace KV::doubles {

// The grid role of a battle that does nothing, for the grid: every cell at the origin,
// no place available, monsters always find a way. It answers over any base that carries
// the role (the role itself, or a whole manager); a fake of the role derives from
// NullBattleGrid and overrides what its test looks at.
template <typename Base>
class NullGridOver : public Base {
    static_assert(std::is_base_of_v<IBattleGrid, Base>);

public:
    using Shape = BattleRoleTypes::Shape;
    using Cell = BattleRoleTypes::Cell;

    UnitTileMapManager* UnitEffectMapManager() const override { return {}; }
    std::int32_t upBorderCeiling() const override { return {}; }
    std::int32_t bottomModifyForbiddenBorder() const override { return {}; }
    std::int32_t upUnControlArea() const override { return {}; }
    std::optional<std::vector<Cell>> GetRandomEmptyLocations(std::int32_t /*firstColumn*/, std::int32_t /*lastColumn*/,
                                                             std::int32_t /*firstRow*/, std::int32_t /*lastRow*/,
                                                             std::int32_t /*kind*/, std::int32_t /*count*/) override {
        return {};
    }
    void ClearAllUnitBlock() override {}
    void LocationIndex(const glm::vec3& /*position*/, std::int32_t& /*x*/, std::int32_t& /*z*/) const override {}
    float SnapMapX(float /*x*/) const override { return {}; }
    float SnapMapZ(float /*z*/) const override { return {}; }
    glm::vec3 LocationPosition(std::int32_t /*x*/, std::int32_t /*z*/) const override { return {}; }
    glm::vec3 LocationPositionGridCenter(std::int32_t /*x*/, std::int32_t /*z*/, std::int32_t /*type*/) const override {
        return {};
    }
    bool InInBattle(const glm::vec3& /*position*/) const override { return {}; }
    glm::vec3 SnapMapGrid(const glm::vec3& /*position*/) const override { return {}; }
    bool IsBuildAvailableWithDeny(const glm::vec3& /*position*/, const Shape& /*shape*/) const override { return {}; }
    bool LeavesMonstersAWay(const glm::vec3& /*position*/, const Shape& /*shape*/) const override { return true; }
    bool IsBuildAvailableWithNoDeny(const glm::vec3& /*position*/, const Shape& /*shape*/) const override { return {}; }
    void SetUnitBuildAvailable(bool /*available*/, std::int32_t /*x*/, std::int32_t /*z*/, IUnit* /*unit*/) override {}
    void ReBuildUnitBuildAvailableWeightMap() override {}
    void SetAllUnitBuildAvailableFalse() override {}
    void SetAllUnitBuildAvailableTrue(std::int32_t /*x*/, std::int32_t /*z*/, std::int32_t /*width*/,
                                      std::int32_t /*depth*/) override {}
    void ReBuildDynamicBuildAvailableWeight() override {}
    bool IsBuildAvailableInEnemyBaseDelayAreaWeightMapWithNoDelay(const glm::vec3& /*position*/,
                                                                  const Shape& /*shape*/) const override {
        return {};
    }
    bool IsBuildAvailableInEnemyBaseDelayAreaWeightMap(const glm::vec3& /*position*/,
                                                       const Shape& /*shape*/) const override {
        return {};
    }
    void InitSetObjs() override {}
    void ReScanMapSetMapAndRePath(std::function<void()> /*action*/) override {}
    void SetMonsterPreviewGOPath() override {}
    void ClearMonsterPreviewGOPath() override {}
    bool isInScanningMap() const override { return {}; }
    void ReScanMapEffectPlusTowers() override {}
    void ReBuildMapEffectPlusValue() override {}
};

using NullBattleGrid = NullGridOver<IBattleGrid>;

} // namespace KV::doubles
