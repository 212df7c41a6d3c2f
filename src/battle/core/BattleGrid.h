#pragma once
#include <glm/vec3.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/map/IntGrid.h"
#include "contracts/IBattleManager.h"
#include "data/tables/map/DeployAreaItem.h"

namespace KV {

// The battlefield's geometry and where the player may build: cells are [column, row],
// columns 1.0 wide along world x and rows 1.5 deep along world z from the map origin.
// Two availability maps (1 free, 15 blocked): a static one from the view map, the
// terrain pieces and the placed units, and a dynamic one around enemy bases; border
// rows closed at the bottom and the top; and the player deploy areas of the battle.
class BattleGrid {
public:
    using Shape = IBattleManager::Shape;
    static constexpr std::int32_t FreeCell = 1;
    static constexpr std::int32_t BlockedCell = 15;
    static constexpr std::int32_t Columns = 14;
    static constexpr std::int32_t Rows = 24;
    // The origin the battle always uses.
    static constexpr glm::vec3 DefaultOrigin{-7.f, 0.f, -18.f};

    // A block of cells [x0, x1) x [z0, z1) closed around one enemy base.
    struct DenyArea {
        std::uint64_t baseId = 0;
        std::int32_t x0 = 0, z0 = 0, x1 = 0, z1 = 0;
    };
    // A unit standing on the field: where it is and its footprint.
    struct PlacedUnit {
        glm::vec3 position{0.f};
        Shape shape;
    };

    // The map origin, or none while the battle scene has no map start.
    void SetOrigin(std::optional<glm::vec3> origin) { origin_ = origin; }
    const std::optional<glm::vec3>& Origin() const { return origin_; }
    // The current view map (14 x 24); none before the first view refresh.
    void SetMap(std::optional<IntGrid> map) { map_ = std::move(map); }
    const IntGrid* Map() const { return map_ ? &*map_ : nullptr; }
    // Forgets the origin, the view map and both availability maps.
    void Release();

    // Cell of a world position; -1000, -1000 without a map or an origin. No range check.
    void LocationIndex(const glm::vec3& position, std::int32_t& x, std::int32_t& z) const;
    // World position of the cell's low corner lifted by 0.01 on x and z; the zero
    // vector (and an error line) without an origin.
    glm::vec3 LocationPosition(std::int32_t x, std::int32_t z) const;
    // Centre of a footprint: type 1 one cell, 2 and 3 a 2 x 2 block; else the zero vector.
    glm::vec3 LocationPositionGridCenter(std::int32_t x, std::int32_t z, std::int32_t type) const;
    float SnapMapX(float x) const;
    float SnapMapZ(float z) const;
    glm::vec3 SnapMapGrid(const glm::vec3& position) const;
    bool InInBattle(const glm::vec3& position) const;

    // Whether a footprint anchored at the position may be built: WithDeny keeps to the
    // deploy areas and below the closed top rows, WithNoDeny ignores the areas and the
    // uncontrolled rows. The enemy-base tests read the dynamic map (all free before
    // its first rebuild).
    bool IsBuildAvailableWithDeny(const glm::vec3& position, const Shape& shape) const;
    bool IsBuildAvailableWithNoDeny(const glm::vec3& position, const Shape& shape) const;
    bool IsBuildAvailableInEnemyBaseDelayAreaWeightMap(const glm::vec3& position, const Shape& shape) const;
    bool IsBuildAvailableInEnemyBaseDelayAreaWeightMapWithNoDelay(const glm::vec3& position, const Shape& shape) const;

    // Marks the footprint anchored at the cell free or blocked in the static map;
    // nothing when the footprint does not fit on the map there.
    void SetUnitBuildAvailable(bool available, std::int32_t x, std::int32_t z, const Shape& shape);
    // The static map anew: free where the view map is plain ground (1 or 9999),
    // then every terrain-plus piece (but type 4) and every placed unit blocked.
    void ReBuildUnitBuildAvailableWeightMap(const std::map<IBattleManager::EvaPairPtr, std::int32_t>& evaPlus,
                                            const std::vector<IntGrid>& pieceShapes,
                                            const std::vector<PlacedUnit>& units);
    // The dynamic map anew: each enemy base closes itself and `denyCells` cells
    // around it; the areas closed, for their markers (none when `denyCells` <= 0).
    std::vector<DenyArea> ReBuildDynamicBuildAvailableWeight(
        const std::vector<std::pair<std::uint64_t, glm::vec3>>& enemyBases, std::int32_t denyCells);
    void SetAllUnitBuildAvailableFalse();
    void SetAllUnitBuildAvailableTrue(std::int32_t x, std::int32_t z, std::int32_t width, std::int32_t depth);
    const IntGrid* StaticMap() const { return static_ ? &*static_ : nullptr; }
    const IntGrid* DynamicMap() const { return dynamic_ ? &*dynamic_ : nullptr; }

    // Reads the deploy-area text ("BA|x>y>w>l|..."); an empty text means the battle
    // has no deploy areas (logged), and placement is then not held to areas.
    void AnalyzeDeployArea(const std::string& text);
    // None when the battle has no deploy areas.
    const std::optional<std::vector<DeployAreaItem>>& DeployAreas() const { return areas_; }
    const DeployAreaItem* FirstDeployArea() const;
    void ClearDeployArea() { areas_.reset(); }

    std::int32_t upBorderCeiling = 0;
    std::int32_t bottomModifyForbiddenBorder = 0;
    std::int32_t upUnControlArea = 0;

private:
    enum class Test { WithDeny, WithNoDeny, EnemyBase, EnemyBaseNoDelay };
    bool Available(const glm::vec3& position, const Shape& shape, Test test) const;
    bool InDeployArea(std::int32_t x, std::int32_t z) const;

    std::optional<glm::vec3> origin_;
    std::optional<IntGrid> map_;
    std::optional<IntGrid> static_;
    std::optional<IntGrid> dynamic_;
    std::optional<std::vector<DeployAreaItem>> areas_;
};

} // namespace KV
