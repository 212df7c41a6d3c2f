#pragma once
#include "contracts/ICellEffectMap.h"

namespace KV {

class MapCellBasket;
class UnitTileMapManager;

// The cell-effect map as combat asks for it: the skills' requests go to the fight's
// UnitTileMapManager. Conditions and callbacks get a view of the cell that the map
// took under its lock.
class CellEffectMapAdapter : public ICellEffectMap {
public:
    explicit CellEffectMapAdapter(UnitTileMapManager& map) : map_(map) {}

    std::vector<CellRef> GetCellStates(const glm::vec3& center, float radius, CellAreaShape shape,
                                       const glm::vec3& angleDir, float angle) const override;
    void SetCellState(const ICombatUnit& unit, MapCellEffectType effect, float time, std::int32_t value,
                      Combater identity, std::int32_t targetCamp) override;
    void SetCellState(const glm::vec3& center, float radius, float angle, const glm::vec3& angleDir,
                      MapCellEffectType effect, float time, std::int32_t value, Combater identity,
                      std::int32_t targetCamp, CellAreaShape shape, const CellCondition& condition,
                      const CellCallback& callback) override;
    bool HasCellState(std::int32_t x, std::int32_t y, MapCellEffectType effect) const override;

    static CellView ViewOf(int x, int y, const MapCellBasket& cell);

private:
    UnitTileMapManager& map_;
};

} // namespace KV
