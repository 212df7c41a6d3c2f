#pragma once
#include "battle/map/IMapDataHost.h"

namespace KV {

// The map service's view of the player model and the running battle: the current
// save, the current battle model's map texts and the manager's units and limits.
class BattleMapHost : public IMapDataHost {
public:
    SaveObject* CurSaveObject() override;
    void SetTileList(const std::string& text) override;
    void SetMapPreUnits(const std::string& text) override;
    void SetPlayerDeployArea(const std::string& text) override;
    void SetMapLinked(bool linked) override;
    std::int32_t CurBattleType() override;
    std::optional<std::int32_t> CurNodeRewardGroup() override;
    bool HasBattleManager() override;
    std::vector<MapUnitPlacement> ActiveUnitPlacements() override;
    std::vector<MapUnitPlacement> BuildingPlacements() override;
    MapModifyLimits ModifyLimits() override;
    void LocationIndex(const glm::vec3& position, int& x, int& z) override;
    glm::vec3 LocationPosition(int x, int z) override;
};

} // namespace KV
