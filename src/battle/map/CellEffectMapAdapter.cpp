/*
 * Translates between combat's cell-effect contract and the tile map's own types: shapes and sides
 * are converted, units are cast to their map interface, and baskets are reduced to small views. It
 * keeps nothing but a reference to the map, which must outlive it. In area requests the caller's
 * condition and callback are wrapped, so that each cell the map passes to them goes through ViewOf
 * first.
 */
#include "battle/map/CellEffectMapAdapter.h"

#include "contracts/ICombatUnit.h"
#include "contracts/IMapEffectUnit.h"
#include "battle/map/UnitTileMapManager.h"
#include "engine/core/Log.h"

namespace KV {

namespace {
// Every shape other than Square is treated as a circle.
UnitTileMapManager::Shape ShapeOf(CellAreaShape shape) {
    return shape == CellAreaShape::Square ? UnitTileMapManager::Shape::Square : UnitTileMapManager::Shape::Circle;
}
} // namespace

// Packs the effects present into a mask, bit t for type number t: a cell with types 1 and 4 gets 2
// + 16 = 18.
ICellEffectMap::CellView CellEffectMapAdapter::ViewOf(int x, int y, const MapCellBasket& cell) {
    CellView view{x, y, 0};
    for (std::size_t t = 0; t < MapCellEffectTypeCount; ++t)
        if (cell.Has(static_cast<MapCellEffectType>(t))) view.states |= 1u << t;
    return view;
}

// Area cells that the map has no basket for are listed too, with a false flag, so the caller can
// tell them from existing ones.
std::vector<ICellEffectMap::CellRef> CellEffectMapAdapter::GetCellStates(const glm::vec3& center, float radius,
                                                                         CellAreaShape shape,
                                                                         const glm::vec3& angleDir,
                                                                         float angle) const {
    std::vector<CellRef> cells;
    for (const glm::ivec2& c : map_.AreaCellsOf(center, radius, ShapeOf(shape), angleDir, angle))
        cells.push_back(CellRef{c.x, c.y, map_.GetCell(c.x, c.y).has_value()});
    return cells;
}

void CellEffectMapAdapter::SetCellState(const ICombatUnit& unit, MapCellEffectType effect, float time,
                                        std::int32_t value, Combater identity, std::int32_t targetCamp) {
    // The cast is checked at run time because a combat unit need not implement the map interface;
    // one that does not leaves the map unchanged.
    const auto* mapUnit = dynamic_cast<const IMapEffectUnit*>(&unit);
    if (!mapUnit) {
        engine::log::Warning("Cell effect map: unit {} has no place on the map; its cells keep their states",
                             unit.UniqueID());
        return;
    }
    map_.SetCellState(mapUnit, effect, time, value, static_cast<std::int32_t>(identity), targetCamp);
}

void CellEffectMapAdapter::SetCellState(const glm::vec3& center, float radius, float angle,
                                        const glm::vec3& angleDir, MapCellEffectType effect, float time,
                                        std::int32_t value, Combater identity, std::int32_t targetCamp,
                                        CellAreaShape shape, const CellCondition& condition,
                                        const CellCallback& callback) {
    // The wrapper stays empty when the caller gave no condition, since a wrapper around an empty
    // function would itself look set. Both wrappers capture the caller's functions by reference
    // and are valid only during this call.
    UnitTileMapManager::Condition onCondition;
    if (condition)
        onCondition = [&condition](int x, int y, const MapCellBasket& cell) { return condition(ViewOf(x, y, cell)); };
    UnitTileMapManager::Callback onCallback;
    if (callback) onCallback = [&callback](int x, int y, const MapCellBasket& cell) { callback(ViewOf(x, y, cell)); };
    map_.SetCellState(center, radius, angle, angleDir, effect, time, value, static_cast<std::int32_t>(identity),
                      targetCamp, onCondition, onCallback, ShapeOf(shape));
}

bool CellEffectMapAdapter::HasCellState(std::int32_t x, std::int32_t y, MapCellEffectType effect) const {
    return map_.HasCellState(x, y, effect);
}

} // namespace KV
